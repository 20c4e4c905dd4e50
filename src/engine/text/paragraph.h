#pragma once

#include "engine/core/color.h"

#include <optional>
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
    /// With `splitWords`, a word breaks where its language lets it, and a row of other characters, such as a
    /// long number, where it stops fitting. A word wider than `width` sticks out otherwise.
    std::vector<Line> BreakLines(float width, bool splitWords) const;

private:
    /// Whether a line may end before the item with a hyphen.
    bool MayHyphenateBefore(size_t item) const;
    Line EndOfLine(size_t first, float width, bool splitWords) const;
    std::optional<size_t> LastHyphenFitting(size_t start, size_t overflowing, float pen, float width) const;

    std::vector<Item> items;
    Cluster* hyphen = nullptr;
    /// By item. Asked for on the first split only: reading a language's rules may take the platform a while.
    mutable std::optional<std::vector<bool>> hyphens;
};
