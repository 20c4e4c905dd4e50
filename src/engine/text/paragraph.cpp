#include "engine/text/paragraph.h"

#include "engine/platform/platform.h"
#include "engine/text/markup.h"
#include "engine/text/typeface.h"
#include "engine/text/unicode.h"

#include <algorithm>
#include <optional>

namespace {

/// For each character, whether a line may start with it.
std::vector<bool> FindLineStarts(std::u32string_view text)
{
    std::vector<bool> starts(text.size());
    for (size_t i = 1; i < text.size(); ++i)
        starts[i] = MayBreakBetween(text[i - 1], text[i]);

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
    for (size_t i = first; i < items.size(); ++i) {
        if (items[i].character == '\n')
            return {first, i + 1, 0};
        if (items[i].mayStartLine)
            lastBreak = i;
        pen += items[i].advance;
        if (pen <= width || IsBreakingSpace(items[i].character))
            continue;
        if (lastBreak > first)
            return {first, lastBreak, 0};
        if (splitWords && i > first)
            return SplitWord(first, i, width);
    }
    return {first, items.size(), 0};
}

/// A word of letters is broken with a hyphen, and where there is room, not after its first letter nor before
/// its last. Anything else, such as a long number, is broken where it stops fitting.
Paragraph::Line Paragraph::SplitWord(size_t first, size_t overflowing, float width) const
{
    const auto letters = [&](size_t from, size_t to) {
        return to <= items.size() &&
               std::all_of(items.begin() + static_cast<ptrdiff_t>(from),
                           items.begin() + static_cast<ptrdiff_t>(to),
                           [](const Item& item) { return IsHyphenatedLetter(item.character); });
    };
    if (!letters(overflowing - 1, overflowing + 1))
        return {first, overflowing, 0};

    std::optional<size_t> cramped;
    float pen = 0;
    for (size_t i = first; i < overflowing; ++i)
        pen += items[i].advance;
    for (size_t end = overflowing; end > first; pen -= items[--end].advance) {
        if (pen + hyphen->advance > width || !letters(end - 1, end + 1))
            continue;
        if (end >= first + 2 && letters(end - 2, end + 2))
            return {first, end, 0, true};
        cramped = cramped.value_or(end);
    }
    if (cramped)
        return {first, *cramped, 0, true};
    return {first, overflowing, 0};
}
