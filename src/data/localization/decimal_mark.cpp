/*
 * Turns the point of a formatted number into a comma when the current language's line in
 * FOR_EACH_LANGUAGE gives ',' as its mark.
 */
#include "data/localization/decimal_mark.h"

#include "data/localization/localization_mgr.h"

#include <algorithm>

namespace {

#define LANGUAGE_MARK(folder, column, mark, ...) mark,
// Indexed by LanguageName, whose values follow the same list.
constexpr char kDecimalMarks[] = {FOR_EACH_LANGUAGE(LANGUAGE_MARK)};
#undef LANGUAGE_MARK

bool WritesDecimalComma(LanguageName language)
{
    return kDecimalMarks[static_cast<size_t>(language)] == ',';
}

} // namespace

std::string WithDecimalMark(std::string number)
{
    if (WritesDecimalComma(LocalizationMgr::GetCurrentLanguageType()))
        std::ranges::replace(number, '.', ',');
    return number;
}
