#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

/// Chinese, Japanese and Korean share characters, but draw many of them differently.
enum class HanStyle : uint8_t { Simplified, Traditional, Japanese, Korean };

/// How much of each pixel a shape covers, in rows from the top down.
struct Coverage {
    int width = 0;
    int height = 0;
    /// Its lower left corner, seen from the pen on the baseline with y up.
    int left = 0;
    int bottom = 0;
    std::vector<uint8_t> alpha;
};

/// The game's one bold typeface, in all its scripts. A *cluster* is a character with the marks that sit on
/// it. The engine remembers every answer.
class Fonts {
public:
    virtual ~Fonts() = default;

    virtual bool HasGlyph(char32_t character) = 0;
    /// How far the pen moves, in shares of the font size.
    virtual float Advance(std::u32string_view cluster, HanStyle style) = 0;
    /// What to add to the advance of `left` when `right` follows.
    virtual float Kerning(char32_t left, char32_t right) = 0;
    virtual Coverage Rasterize(std::u32string_view cluster, HanStyle style, int fontSize) = 0;
    /// Thai has no blanks between its words: the indices in `run` at which one starts, but for the first.
    virtual std::vector<size_t> ThaiWordStarts(std::u32string_view run) = 0;
};
