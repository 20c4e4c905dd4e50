/*
 * Turns coloured text into measured clusters and breaks them into lines greedily. The constructor
 * measures everything once, in shares of the font size, so BreakLines can run again for other
 * widths without asking the fonts. EndOfLine picks where each line stops, and BreakLines then
 * trims and measures it. Hyphenation points are worked out at the first need and kept with the
 * paragraph.
 */
#include "engine/text/paragraph.h"

#include "engine/platform/platform.h"
#include "engine/text/hyphenator.h"
#include "engine/text/markup.h"
#include "engine/text/typeface.h"
#include "engine/text/unicode.h"

#include <algorithm>

namespace {

/// For each character, whether a line may start with it.
std::vector<bool> FindLineStarts(std::u32string_view text)
{
    std::vector<bool> starts(text.size());
    for (size_t i = 1; i < text.size(); ++i)
        starts[i] = MayBreakBetween(text[i - 1], text[i]);

    // MayBreakBetween finds no breaks between Thai letters, so each Thai run goes to the platform
    // whole, and the starts it gives count from the run's beginning.
    for (auto run = text.begin(); (run = std::find_if(run, text.end(), IsThai)) != text.end();) {
        const auto end = std::find_if_not(run, text.end(), IsThai);
        for (const size_t start : Platform::Get().fonts->ThaiWordStarts({run, end}))
            starts.at(static_cast<size_t>(run - text.begin()) + start) = true;
        run = end;
    }
    return starts;
}

} // namespace

Paragraph::Paragraph(const ColoredText& text)
{
    Typeface& typeface = Typeface::Get();
    const std::u32string_view characters = text.characters;
    const std::vector<bool> starts = FindLineStarts(characters);
    if (std::ranges::any_of(characters, IsHyphenatedLetter))
        hyphen = &typeface.Find(U"-");
    for (size_t first = 0, end = 1; first < characters.size(); first = end++) {
        while (end < characters.size() && JoinsCluster(characters[end]))
            ++end;
        Cluster& cluster = typeface.Find(characters.substr(first, end - first));
        if (!items.empty())
            items.back().advance += typeface.Kerning(*items.back().cluster, cluster);
        items.push_back({&cluster, characters[first], text.colors[first], cluster.advance, starts[first]});
    }
}

bool Paragraph::MayHyphenateBefore(size_t item) const
{
    if (!hyphens) {
        hyphens.emplace(items.size());
        const auto isLetter = [](const Item& each) { return IsHyphenatedLetter(each.character); };
        for (auto word = items.begin(); (word = std::find_if(word, items.end(), isLetter)) != items.end();) {
            const auto end = std::find_if_not(word, items.end(), isLetter);
            std::u32string letters;
            for (auto letter = word; letter != end; ++letter)
                letters += letter->character;
            // Each item gave one letter, the first of its cluster, so a point in the word is also
            // an offset in items.
            for (const size_t point : Hyphenator::Get().Points(letters))
                (*hyphens)[static_cast<size_t>(word - items.begin()) + point] = true;
            word = end;
        }
    }
    return (*hyphens)[item];
}

std::vector<Paragraph::Line> Paragraph::BreakLines(float width, bool splitWords) const
{
    std::vector<Line> lines;
    for (size_t first = 0; first < items.size();) {
        Line line = EndOfLine(first, width, splitWords);
        const size_t next = line.end;
        while (line.end > first &&
               (items[line.end - 1].character == '\n' || IsBreakingSpace(items[line.end - 1].character)))
            --line.end;
        line.width = line.hyphen ? hyphen->advance : 0;
        for (size_t i = first; i < line.end; ++i)
            line.width += items[i].advance;
        lines.push_back(line);
        first = next;
    }
    return lines;
}

Paragraph::Line Paragraph::EndOfLine(size_t first, float width, bool splitWords) const
{
    size_t lastBreak = first;
    float pen = 0;
    // A word that its language does not let break sticks out, up to where the line may end.
    bool sticksOut = false;
    for (size_t i = first; i < items.size(); ++i) {
        if (items[i].character == '\n')
            return {first, i + 1, 0};
        if (items[i].mayStartLine)
            lastBreak = i;
        pen += items[i].advance;
        // A space may pass the width, as BreakLines trims it if the line ends there.
        if (pen <= width || IsBreakingSpace(items[i].character))
            continue;
        if (splitWords && !sticksOut)
            if (const std::optional<size_t> end =
                    LastHyphenFitting(std::max(first, lastBreak), i, pen, width))
                return {first, *end, 0, true};
        if (lastBreak > first)
            return {first, lastBreak, 0};
        // Needs i > first so that each line takes at least one item, or BreakLines would not
        // advance. Between two letters there is no cut: the word runs on to the next allowed
        // start.
        if (splitWords && i > first && !sticksOut) {
            if (!IsHyphenatedLetter(items[i - 1].character) || !IsHyphenatedLetter(items[i].character))
                return {first, i, 0};
            sticksOut = true;
        }
    }
    return {first, items.size(), 0};
}

/// Where a line that holds `pen` up to `overflowing` may end in a hyphen, within the word that began at
/// `start`.
std::optional<size_t> Paragraph::LastHyphenFitting(size_t start, size_t overflowing, float pen,
                                                   float width) const
{
    // Runs from `overflowing` down to start + 1, leaving at least one item before the hyphen; with
    // start 0 and overflowing 3 it tries 3, 2 and 1. `pen` sheds each item in turn and so holds
    // the width before `end`.
    for (size_t end = overflowing + 1; end-- > start + 1;) {
        pen -= items[end].advance;
        // `hyphen` is read second: a point lies within a run of letters, and any such letter made
        // the constructor set it.
        if (MayHyphenateBefore(end) && pen + hyphen->advance <= width)
            return end;
    }
    return std::nullopt;
}
