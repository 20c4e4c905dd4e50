#include "data/localization/decimal_mark.h"

#include "data/localization/localization_mgr.h"

#include <algorithm>

namespace {

bool WritesDecimalComma(LanguageName language)
{
    switch (language) {
    case LanguageName::c_vietnamese:
    case LanguageName::c_indonesia:
    case LanguageName::c_spanish:
    case LanguageName::c_portuguese:
    case LanguageName::c_french:
    case LanguageName::c_russian:
    case LanguageName::c_german:
        return true;
    default:
        return false;
    }
}

} // namespace

std::string WithDecimalMark(std::string number)
{
    if (WritesDecimalComma(LocalizationMgr::GetCurrentLanguageType()))
        std::ranges::replace(number, '.', ',');
    return number;
}
