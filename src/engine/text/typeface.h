#pragma once

#include "engine/draw/sprite.h"
#include "engine/platform/fonts.h"

#include <map>
#include <set>
#include <unordered_map>

/// A cluster's pictures at one size: white, with their pivots at the pen.
struct Glyph {
    float fontSize = 0;
    Sprite face, outline;

    bool IsBlank() const { return face.bitmap.rgba.empty(); }
};

/// A character with the marks that sit on it.
struct Cluster {
    std::u32string characters;
    /// In shares of the font size.
    float advance = 0;
    std::map<int, Glyph> glyphs;
};

/// Remembers what the platform's fonts have answered. Clusters are drawn at a few fixed sizes and scaled from
/// there, so however texts change, the pictures soon stop growing in number.
class Typeface {
public:
    /// How far the outline reaches beyond the face, in shares of the font size.
    static constexpr float kOutlineWidth = 0.12f;

    /// That of the running engine, in the style of the device's language.
    static Typeface& Get();
    Typeface();

    /// Good until the engine shuts down.
    Cluster& Find(std::u32string_view characters);
    float Kerning(const Cluster& left, const Cluster& right);
    const Glyph& GlyphOf(Cluster& cluster, float fontSize);
    /// Logs an error the first time that it meets a character without a glyph.
    void ReportIfMissing(char32_t character);

private:
    HanStyle style;
    std::unordered_map<std::u32string, Cluster> clusters;
    std::map<std::pair<char32_t, char32_t>, float> kernings;
    std::set<char32_t> checked;
};
