/*
 * Turns numbers, durations and qualities into display text, and colour text into colours and back.
 * The functions keep no state of their own. Number formats end in WithDecimalMark, while
 * TimeToText takes its wording from LocalizationMgr.
 */
#include "ui/widgets/kq_tool.h"

#include "data/localization/decimal_mark.h"
#include "data/localization/localization_mgr.h"
#include "engine/core/numbers.h"
#include "ui/widgets/ui_helper.h"

#include <array>
#include <cmath>
#include <fmt/core.h>

namespace {

// Quality 1 is at index 0.
constexpr std::array commonColorList{"d2dce1", "59dd53", "78a6ef", "da5ae5",
                                     "eeec23", "f9cb2a", "ff4b4b", "ff2ca3"};

constexpr std::pair<std::string_view, std::string_view> kNamedColors[] = {
    {"aqua", "#00ffff"},   {"black", "#000000"},     {"blue", "#0000ff"},    {"brown", "#a52a2a"},
    {"cyan", "#00ffff"},   {"darkblue", "#00008b"},  {"fuchsia", "#ff00ff"}, {"green", "#008000"},
    {"grey", "#808080"},   {"lightblue", "#add8e6"}, {"lime", "#00ff00"},    {"magenta", "#ff00ff"},
    {"maroon", "#800000"}, {"navy", "#000080"},      {"olive", "#808000"},   {"orange", "#ffa500"},
    {"purple", "#800080"}, {"red", "#ff0000"},       {"silver", "#c0c0c0"},  {"teal", "#008080"},
    {"white", "#ffffff"},  {"yellow", "#ffff00"},    {"gray", "#808080"},
};

/// Halves round up, as a player would round them: 1250 is 1.3 thousand.
std::string WithOneDecimal(double n, double unit, char suffix)
{
    // Rounding comes before formatting, since `{:.1f}` alone would turn the exact tie 1.25 into
    // 1.2.
    return WithDecimalMark(fmt::format("{:.1f}{}", std::round(n * 10 / unit) / 10, suffix));
}

} // namespace

std::string KqTool::NumToStringK(float n)
{
    // The unit follows the rounded value, so that 999,999 reads 1.0M rather than 1000.0K.
    if (n >= 1e6f || std::round(n * 10 / 1e3) >= 10'000)
        return WithOneDecimal(n, 1e6, 'M');
    // 999,949 gives 9999 tenths and reads 999.9K, while 999,950 gives 10,000 and has already left
    // as 1.0M. Negative numbers take neither unit.
    if (n >= 1e3f)
        return WithOneDecimal(n, 1e3, 'K');
    return WithDecimalMark(FloatText(n));
}

std::string KqTool::NumToStringK(int n)
{
    return NumToStringK(static_cast<float>(n));
}

std::string KqTool::NumToStringProportion(int n)
{
    // Two decimals hold the whole input, so cutting zeros loses nothing: 1500 goes from 15.00 to
    // 15%, 1550 drops one zero, and 1505 stays 15.05%.
    std::string text = fmt::format("{:.2f}", n / 100.0);
    if (text.ends_with(".00"))
        text.resize(text.size() - 3);
    else if (text.ends_with('0'))
        text.pop_back();
    return WithDecimalMark(text + '%');
}

std::string KqTool::TimeToString(int64_t seconds)
{
    const int s = Saturate(seconds);
    // Each remainder drops what the larger units have taken: 90,061 seconds is 25 hours, which
    // leaves 1 after the day, and reads 1D1H1M1S.
    const int days = s / 86400, hours = s / 3600 % 24, minutes = s / 60 % 60, rest = s % 60;
    if (days > 0)
        return fmt::format("{0}D{1}H{2}M{3}S", days, hours, minutes, rest);
    if (hours > 0)
        return fmt::format("{0}H{1}M{2}S", hours, minutes, rest);
    if (minutes > 0)
        return fmt::format("{0}M{1}S", minutes, rest);
    return fmt::format("{0}S", rest);
}

std::string KqTool::TimeToText(int64_t seconds)
{
    // A time that has already passed reads as zero seconds.
    const int s = std::max(Saturate(seconds), 0);
    if (s >= 86400)
        return LocalizationMgr::Format("time_days", s / 86400, s / 3600 % 24);
    if (s >= 3600)
        return LocalizationMgr::Format("time_hours", s / 3600, s / 60 % 60);
    if (s >= 60)
        return LocalizationMgr::Format("time_minutes", s / 60, s % 60);
    return LocalizationMgr::Format("time_seconds", s);
}

bool KqTool::CompareDates(DateTime a, DateTime b)
{
    return a.Day() == b.Day();
}

Color KqTool::TryParseHtmlString(std::string_view text)
{
    std::string full(text);
    for (char& c : full)
        if (c >= 'A' && c <= 'Z')
            c += 'a' - 'A';
    // The hex form starts with `#`, so it cannot match a later name in the loop.
    for (const auto& [name, hex] : kNamedColors)
        if (full == name)
            full = hex;
    // Doubles the digits in place, stepping over each copy: `#abc` becomes `#aabc`, `#aabbc`, then
    // `#aabbcc`. The size is read anew on each pass, which is what ends the loop.
    if (full.size() == 4 || full.size() == 5)
        for (size_t i = 1; i < full.size(); i += 2)
            full.insert(i, 1, full[i]);
    return Color::Parse(full).value_or(Color::white);
}

std::string KqTool::TryParseHtmlString(Color color)
{
    return color.Hex();
}

const Sprite* KqTool::GetCommonSprite(int quality)
{
    return UIHelper::GetSprite("Main", fmt::format("ui_ty_zhuangbeipinzhi{}", quality));
}

std::string KqTool::GetCommonColorStr(int quality)
{
    // The clamp keeps the index between 0 and 7: quality 0 takes the first colour and 12 the last.
    return commonColorList[std::clamp<int>(quality, 1, commonColorList.size()) - 1];
}
