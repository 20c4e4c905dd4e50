/*
 * Turns calendar fields into a count of seconds since the first day of year 1 and back, with
 * std::chrono doing the calendar. Parse leans on both other functions: it builds a date with From
 * and accepts it only if ToString gives the text back.
 */
#include "engine/core/date_time.h"

#include "engine/core/numbers.h"

#include <algorithm>
#include <chrono>
#include <fmt/core.h>

namespace {
constexpr std::chrono::sys_days kFirstDay = std::chrono::year{1} / 1 / 1;
}

DateTime DateTime::From(int year, int month, int day, int hour, int minute, int second)
{
    // A day past the month's end runs on into the next month: 30 February 2023 becomes 2 March.
    const std::chrono::sys_days date = std::chrono::year{year} / month / day;
    return {(date - kFirstDay).count() * kSecondsPerDay + hour * 3600 + minute * 60 + second};
}

std::optional<DateTime> DateTime::Parse(std::string_view text)
{
    if (text.size() != 19)
        return std::nullopt;
    // A field that is not a number counts as 0 here; the comparison with the printed form then
    // rejects it.
    const auto number = [text](size_t start, size_t digits) {
        return TryParseInt(text.substr(start, digits)).value_or(0);
    };
    const DateTime parsed =
        From(number(0, 4), number(5, 2), number(8, 2), number(11, 2), number(14, 2), number(17, 2));
    // Only a real date in the right form prints back as it was written.
    if (parsed.seconds < 0 || parsed.ToString() != text)
        return std::nullopt;
    return parsed;
}

std::string DateTime::ToString() const
{
    // Within the four-digit years that Parse reads, though a clock may run past them.
    static const int64_t kLastSecond = From(9999, 12, 31, 23, 59, 59).seconds;
    const DateTime shown{std::clamp(seconds, int64_t{0}, kLastSecond)};
    const std::chrono::year_month_day date = kFirstDay + std::chrono::days{shown.Day()};
    const int64_t time = shown.seconds % kSecondsPerDay;
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", int{date.year()}, unsigned{date.month()},
                       unsigned{date.day()}, time / 3600, time / 60 % 60, time % 60);
}
