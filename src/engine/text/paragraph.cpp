#include "engine/text/paragraph.h"

#include "engine/platform/platform.h"
#include "engine/text/markup.h"
#include "engine/text/typeface.h"
#include "engine/text/unicode.h"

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
        const size_t next = EndOfLine(first, width, splitWords);
        Line line{first, next, 0};
        while (line.end > first &&
               (items[line.end - 1].character == '\n' || IsBreakingSpace(items[line.end - 1].character)))
            --line.end;
        for (size_t i = first; i < line.end; ++i)
            line.width += items[i].advance;
        lines.push_back(line);
        first = next;
    }
    return lines;
}

size_t Paragraph::EndOfLine(size_t first, float width, bool splitWords) const
{
    size_t lastBreak = first;
    float pen = 0;
    for (size_t i = first; i < items.size(); ++i) {
        if (items[i].character == '\n')
            return i + 1;
        if (items[i].mayStartLine)
            lastBreak = i;
        pen += items[i].advance;
        if (pen <= width || IsBreakingSpace(items[i].character))
            continue;
        if (lastBreak > first)
            return lastBreak;
        if (splitWords && i > first)
            return i;
    }
    return items.size();
}
