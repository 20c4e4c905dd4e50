#pragma once

#include "engine/core/color.h"

#include <vector>

struct Cluster;
struct ColoredText;

/// A text as a row of measured clusters, and its lines. Lengths are shares of the font size.
class Paragraph {
public:
    struct Item {
        Cluster* cluster;
        char32_t character;
        std::optional<Color> color;
        /// With the kerning towards the next.
        float advance;
        bool mayStartLine;
    };

    struct Line {
        size_t first, end;
        /// With the hyphen.
        float width;
        /// It ends inside a word, which goes on in the next line.
        bool hyphen = false;
    };

    Paragraph() = default;
    explicit Paragraph(const ColoredText& text);

    const std::vector<Item>& Items() const { return items; }
    Cluster& Hyphen() const { return *hyphen; }
    /// A word wider than `width` sticks out, unless `splitWords` is set.
    std::vector<Line> BreakLines(float width, bool splitWords) const;

private:
    Line EndOfLine(size_t first, float width, bool splitWords) const;
    Line SplitWord(size_t first, size_t overflowing, float width) const;

    std::vector<Item> items;
    Cluster* hyphen = nullptr;
};
