/*
 * Lays out one text and draws it, shrinking it where it has to fit a rectangle. A change of source
 * or style through the setters empties the setting; Shaped then rebuilds the paragraph when next
 * asked, and Fitted picks font size and lines for the last room it was given. FittedFontSize,
 * Overflows and Draw go through Fitted, so they agree for the same room, while NaturalSize sets
 * lines at the full size and keeps nothing of them. SetLines breaks in shares of the font size and
 * gives its size in pixels.
 */
#include "engine/text/text_block.h"

#include "engine/draw/draw_list.h"
#include "engine/scene/fields.h"
#include "engine/text/markup.h"
#include "engine/text/paragraph.h"
#include "engine/text/typeface.h"
#include "engine/text/unicode.h"

namespace {

// In shares of the font size.
constexpr float kLineHeight = 1.2f;
/// Centres capitals and digits in their line.
constexpr float kBaselineDepth = 0.96f;
/// What of the first and the last line is empty, and so may lie outside the rectangle.
constexpr float kSpareHeight = 0.2f;
/// What an outline adds to either end of a line.
constexpr float kOutlineMargin = 0.07f;

constexpr float kTolerancePixels = 0.5f;
constexpr float kUnbounded = 1e9f;

struct Lines {
    std::vector<Paragraph::Line> lines;
    float fontSize = 0;
    Vector2 size;

    bool FitsInto(Vector2 room) const
    {
        // At size 40 one line is 48 high, of which 8 are spare, so it fits a room of height 40.
        return size.x <= room.x + kTolerancePixels &&
               size.y - kSpareHeight * fontSize <= room.y + kTolerancePixels;
    }
};

float MarginOf(const TextStyle& style)
{
    return style.outline ? kOutlineMargin : 0;
}

Lines SetLines(const Paragraph& paragraph, const TextStyle& style, float fontSize, float width,
               bool splitWords)
{
    const float margins = 2 * MarginOf(style);
    // Half the tolerance goes in here and the whole of it into FitsInto, so a line that just fills
    // the room is not refused through rounding. Without wrapping, only a newline ends a line.
    const float room = style.wrap ? (width + kTolerancePixels / 2) / fontSize - margins : kUnbounded;
    Lines set{paragraph.BreakLines(room, splitWords), fontSize};
    if (style.wrap && style.balance && set.lines.size() > 1) {
        // The narrowest room that needs no more lines, to a hundredth of a letter.
        float wide = room, narrow = 0;
        while (wide - narrow > 0.01f) {
            const float middle = (wide + narrow) / 2;
            (paragraph.BreakLines(middle, splitWords).size() == set.lines.size() ? wide : narrow) = middle;
        }
        // The last room tried may have been too narrow, but `wide` has given the original number
        // of lines throughout.
        set.lines = paragraph.BreakLines(wide, splitWords);
    }
    for (const Paragraph::Line& line : set.lines) {
        set.size.x = std::max(set.size.x, (line.width + margins) * fontSize);
        // The first line counts without the spacing: at size 40 and spacing 1.5, two lines take 48
        // + 72 = 120.
        set.size.y += kLineHeight * fontSize * (set.size.y > 0 ? style.lineSpacing : 1);
    }
    return set;
}

/// A side of no length sets no bound.
Vector2 Bounds(Vector2 room)
{
    return {room.x == 0 ? kUnbounded : room.x, room.y == 0 ? kUnbounded : room.y};
}

/// Dims as well, or a white text would not change.
Color Grayed(Color color)
{
    const float level = 0.8f * (0.3f * color.r + 0.59f * color.g + 0.11f * color.b);
    return {level, level, level, color.a};
}

} // namespace

struct TextBlock::Setting {
    std::optional<Paragraph> paragraph;
    /// What `fitted` was made for.
    std::optional<Vector2> room;
    Lines fitted;
};

TextBlock::TextBlock() : setting(std::make_unique<Setting>()) {}

TextBlock::~TextBlock() = default;

bool TextBlock::SetSource(std::string_view text)
{
    if (text == source)
        return false;
    source = text;
    *setting = {};
    ReportMissingGlyphs();
    return true;
}

void TextBlock::SetStyle(const TextStyle& newStyle)
{
    // The new style is stored either way; the layout is dropped only if it differs.
    if (std::exchange(style, newStyle) != newStyle)
        *setting = {};
}

void TextBlock::ReportMissingGlyphs() const
{
    if (std::ranges::all_of(source, [](unsigned char byte) { return byte < 0x80; }))
        return;
    for (const char32_t character : DecodeUtf8(source))
        Typeface::Get().ReportIfMissing(character);
}

std::string TextBlock::PlainText() const
{
    return EncodeUtf8(ColoredText::Parse(source, style.markup).characters);
}

Vector2 TextBlock::NaturalSize(float width) const
{
    return SetLines(*Shaped().paragraph, style, style.fontSize, Bounds({width, 0}).x, true).size;
}

float TextBlock::FittedFontSize(Vector2 room) const
{
    return Fitted(room).fitted.fontSize;
}

bool TextBlock::Overflows(Vector2 room) const
{
    return !source.empty() && !Fitted(room).fitted.FitsInto(Bounds(room));
}

TextBlock::Setting& TextBlock::Shaped() const
{
    if (!setting->paragraph)
        setting->paragraph.emplace(ColoredText::Parse(source, style.markup));
    return *setting;
}

/// Words are split only when shrinking has not helped, and then at the largest size that they fit at.
const TextBlock::Setting& TextBlock::Fitted(Vector2 room) const
{
    Setting& set = Shaped();
    // Remembers one room only, so asking for two in turn lays the text out each time. After a
    // reset `room` is empty and matches nothing.
    if (std::exchange(set.room, room) == room)
        return set;
    const Vector2 bounds = Bounds(room);
    const float least = std::max(1.f, std::min(style.minSize, style.fontSize));
    std::vector<float> sizes;
    // Steps by 1 up to size 64 and by 2 up to 128. From 40 with a least size of 28 it gives 40
    // down to 29, and 28 is added below.
    for (float size = style.fontSize; size > least; size -= std::ceil(size / 64))
        sizes.push_back(size);
    sizes.push_back(least);
    for (const bool splitWords : {false, true}) {
        for (const float size : sizes) {
            set.fitted = SetLines(*set.paragraph, style, size, bounds.x, splitWords);
            if (set.fitted.FitsInto(bounds))
                return set;
        }
    }
    // It overflows, at its least size.
    return set;
}

void TextBlock::Draw(DrawList& list, const Rect& area, const Affine& toScreen, Color color,
                     const Material& material) const
{
    const Setting& set = Fitted(area.Size());
    const float fontSize = set.fitted.fontSize;
    const Vector2 share = ShareOf(style.alignment);
    const Vector2 anchor = area.PointAt(share);
    const float margin = MarginOf(style);
    Typeface& typeface = Typeface::Get();

    const auto drawLayer = [&](Sprite Glyph::*layer, const auto& colorOf) {
        // y grows upwards. This is the block's top, less the way down to the first baseline: with
        // a share of 1 the top lies on the anchor, with 0 a full height above it.
        Vector2 pen{0, anchor.y + set.fitted.size.y * (1 - share.y) - kBaselineDepth * fontSize};
        for (const Paragraph::Line& line : set.fitted.lines) {
            pen.x = anchor.x + (margin - (line.width + 2 * margin) * share.x) * fontSize;
            const auto drawCluster = [&](Cluster& cluster, const Paragraph::Item& colored) {
                if (const Glyph& glyph = typeface.GlyphOf(cluster, fontSize); !glyph.IsBlank()) {
                    const Sprite& sprite = glyph.*layer;
                    // Glyphs come at fixed raster sizes, so the picture is scaled from its own
                    // size to the wanted one. The test for blank glyphs comes first, as one of
                    // those may have a size of 0.
                    const float scale = fontSize / glyph.fontSize;
                    const Rect box{pen + sprite.Bounds().min * scale, pen + sprite.Bounds().max * scale};
                    list.AddRect(sprite, box, toScreen, colorOf(colored));
                }
            };
            for (size_t i = line.first; i < line.end; ++i) {
                const Paragraph::Item& item = set.paragraph->Items()[i];
                drawCluster(*item.cluster, item);
                pen.x += item.advance * fontSize;
            }
            if (line.hyphen)
                drawCluster(set.paragraph->Hyphen(), set.paragraph->Items()[line.end - 1]);
            pen.y -= kLineHeight * style.lineSpacing * fontSize;
        }
    };

    // The outline also lies behind the face, so it fades faster: a fading text would turn muddy otherwise.
    const Color outline = style.outlineColor.WithAlpha(style.outlineColor.a * color.a * color.a);
    // All outlines go in before the first face, so that none comes on top of a neighbour's face.
    if (style.outline)
        drawLayer(&Glyph::outline, [&](const Paragraph::Item&) { return outline; });
    drawLayer(&Glyph::face, [&](const Paragraph::Item& item) {
        // A colour from markup replaces the block's but still fades with its alpha.
        const Color face = item.color ? item.color->WithAlpha(item.color->a * color.a) : color;
        return material.gray ? Grayed(face) : face;
    });
}

void TextBlock::Describe(Fields& fields)
{
    fields("text", source);
    style.Describe(fields);
}
