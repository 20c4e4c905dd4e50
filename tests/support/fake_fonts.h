#pragma once

#include "engine/platform/fonts.h"

#include <string>

/// Every cluster is a block half as wide as the font size, and every Thai word three characters long.
struct FakeFonts : Fonts {
    /// Characters it has no glyph for, and characters it draws blank although it has them.
    std::u32string missing, blank;
    int measured = 0, rasterized = 0;

    bool HasGlyph(char32_t character) override { return missing.find(character) == missing.npos; }
    float Kerning(char32_t, char32_t) override { return 0; }

    float Advance(std::u32string_view, HanStyle) override
    {
        ++measured;
        return 0.5f;
    }

    Coverage Rasterize(std::u32string_view cluster, HanStyle, int fontSize) override
    {
        ++rasterized;
        const bool isBlank = cluster == U" " || blank.find(cluster.front()) != blank.npos;
        const int side = isBlank ? 0 : fontSize / 2;
        return {side, side, 0, 0, std::vector<uint8_t>(static_cast<size_t>(side * side), 255)};
    }

    std::vector<size_t> ThaiWordStarts(std::u32string_view run) override
    {
        std::vector<size_t> starts;
        for (size_t start = 3; start < run.size(); start += 3)
            starts.push_back(start);
        return starts;
    }
};
