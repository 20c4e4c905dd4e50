/*
 * An RGBA colour in floats with a few named constants, opaque except for `clear`. Channels are
 * plain numbers with no clamping, so sums and products may leave 0..1.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>

struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    // Only declared here, because Color is still incomplete inside its own body; the values follow
    // the struct.
    static const Color white, black, red, green, blue, yellow, gray, clear;

    /// Reads "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> Parse(std::string_view text);
    /// Six upper-case digits, without "#" and without alpha.
    std::string Hex() const;

    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    bool operator==(const Color&) const = default;
    // The operators act on alpha like any other channel: red + green gives (1, 1, 0, 2), not
    // yellow.
    Color operator+(Color c) const { return {r + c.r, g + c.g, b + c.b, a + c.a}; }
    Color operator-(Color c) const { return {r - c.r, g - c.g, b - c.b, a - c.a}; }
    Color operator*(Color c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
    Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
};

inline constexpr Color Color::white{1, 1, 1, 1};
inline constexpr Color Color::black{0, 0, 0, 1};
inline constexpr Color Color::red{1, 0, 0, 1};
inline constexpr Color Color::green{0, 1, 0, 1};
inline constexpr Color Color::blue{0, 0, 1, 1};
inline constexpr Color Color::yellow{1, 1, 0, 1};
inline constexpr Color Color::gray{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color Color::clear{0, 0, 0, 0};
