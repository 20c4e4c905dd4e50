/*
 * Splits marked-up source into decoded characters and one optional colour per character. The
 * parser walks the source from the front, keeps the colours of the open tags on a stack and gives
 * each stretch of plain text the innermost one. Tags leave no characters behind, so both vectors
 * of the result stay equally long.
 */
#include "engine/text/markup.h"

#include "engine/text/unicode.h"

namespace {

constexpr std::string_view kOpening = "<color=";
constexpr std::string_view kClosing = "</color>";

constexpr std::pair<std::string_view, Color> kNamedColors[] = {
    {"white", Color::white}, {"black", Color::black},   {"red", Color::red},   {"green", Color::green},
    {"blue", Color::blue},   {"yellow", Color::yellow}, {"gray", Color::gray},
};

/// The colour of the opening tag that `text` starts with.
std::optional<Color> OpenedColor(std::string_view text)
{
    const size_t end = text.find('>');
    if (!text.starts_with(kOpening) || end == text.npos)
        return std::nullopt;
    const std::string_view value = text.substr(kOpening.size(), end - kOpening.size());
    for (const auto& [name, color] : kNamedColors)
        if (value == name)
            return color;
    return Color::Parse(value);
}

} // namespace

ColoredText ColoredText::Parse(std::string_view source, bool readTags)
{
    ColoredText text;
    std::vector<Color> open;
    while (!source.empty()) {
        if (const auto color = readTags ? OpenedColor(source) : std::nullopt) {
            open.push_back(*color);
            source.remove_prefix(source.find('>') + 1);
        } else if (!open.empty() && source.starts_with(kClosing)) {
            open.pop_back();
            source.remove_prefix(kClosing.size());
        } else {
            // The search starts at 1 so that a '<' which opens no tag is taken as text and the
            // loop moves on: "a<b" is read as "a", then "<b".
            const std::string_view plain = source.substr(0, source.find('<', 1));
            text.characters += DecodeUtf8(plain);
            text.colors.resize(text.characters.size(), open.empty() ? std::optional<Color>() : open.back());
            source.remove_prefix(plain.size());
        }
    }
    return text;
}
