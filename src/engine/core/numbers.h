#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

constexpr int Saturate(int64_t value)
{
    return static_cast<int>(
        std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

constexpr int SaturatingAdd(int a, int b)
{
    return Saturate(int64_t{a} + b);
}

constexpr int SaturatingSubtract(int a, int b)
{
    return Saturate(int64_t{a} - b);
}

constexpr int SaturatingMultiply(int a, int b)
{
    return Saturate(int64_t{a} * b);
}

/// The one way from float to int: drops the fraction, saturates, and maps NaN to 0.
constexpr int ToInt(double value)
{
    return value != value ? 0 : Saturate(static_cast<int64_t>(std::clamp(value, -1e10, 1e10)));
}

// Number texts ignore the C locale. Blanks around a number are allowed, anything else is not.
std::optional<int> TryParseInt(std::string_view text);
std::optional<float> TryParseFloat(std::string_view text);
/// Throws std::invalid_argument.
int ParseInt(std::string_view text);
/// Throws std::invalid_argument.
float ParseFloat(std::string_view text);
/// The shortest text that reads back as the same float: "0.4", "2".
std::string FloatText(float value);
