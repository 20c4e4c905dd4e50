#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// A reading of the local wall clock, to the second.
struct DateTime {
    static constexpr int64_t kSecondsPerDay = 24 * 60 * 60;

    /// Since 0001-01-01T00:00:00, which is also the value of a date never set.
    int64_t seconds = 0;

    static DateTime From(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    /// Reads "YYYY-MM-DDTHH:MM:SS".
    static std::optional<DateTime> Parse(std::string_view text);
    /// What Parse reads: a time past 9999 gives the last second of that year.
    std::string ToString() const;

    /// Equal for two readings of one calendar day.
    int64_t Day() const { return seconds / kSecondsPerDay; }
    DateTime AddSeconds(int64_t amount) const { return {seconds + amount}; }

    int64_t operator-(DateTime earlier) const { return seconds - earlier.seconds; }
    auto operator<=>(const DateTime&) const = default;
};
