/*
 * Asks the platform's fonts for advances, kernings and pictures, and keeps the answers for later
 * calls. Find makes a cluster with its advance; GlyphOf fills in its pictures, per raster size,
 * when they are first wanted. A picture is white, with the shape in alpha, and the outline is the
 * same shape grown by a round pen. One Han style, settled from the device's language at
 * construction, goes into each request for an advance or a picture.
 */
#include "engine/text/typeface.h"

#include "engine/core/engine_local.h"
#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/platform/platform.h"
#include "engine/text/unicode.h"

#include <algorithm>
#include <fmt/core.h>

namespace {

// Must rise, as GlyphOf searches them by halves. Each is about a third larger than the last, so
// between 24 and 130 a picture is shrunk by about a quarter at most.
constexpr int kRasterSizes[] = {24, 32, 42, 56, 74, 98, 130};

EngineLocal<Typeface> typeface;

HanStyle StyleOf(std::string_view language)
{
    if (language.starts_with("ja"))
        return HanStyle::Japanese;
    if (language.starts_with("ko"))
        return HanStyle::Korean;
    // "zh-TW" is Traditional, but "zh-Hans-HK" stays Simplified, as the script named outweighs the
    // region.
    for (const std::string_view mark : {"Hant", "TW", "HK", "MO"})
        if (language.starts_with("zh") && language.find(mark) != language.npos)
            return language.find("Hans") == language.npos ? HanStyle::Traditional : HanStyle::Simplified;
    return HanStyle::Simplified;
}

/// Control characters and those of no width, which a font need not have.
bool IsInvisible(char32_t character)
{
    return character < ' ' || (character >= 0x200B && character <= 0x200F) || character == 0xFEFF;
}

/// A clear white picture with room for `coverage` and a margin all around.
Sprite BlankSprite(const Coverage& coverage, int margin)
{
    Sprite sprite;
    Bitmap& bitmap = sprite.bitmap;
    bitmap.width = coverage.width + 2 * margin;
    bitmap.height = coverage.height + 2 * margin;
    bitmap.rgba.assign(static_cast<size_t>(bitmap.width * bitmap.height) * 4, 255);
    for (size_t i = 3; i < bitmap.rgba.size(); i += 4)
        bitmap.rgba[i] = 0;
    sprite.size = {static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)};
    sprite.pivot = {static_cast<float>(margin - coverage.left), static_cast<float>(margin - coverage.bottom)};
    return sprite;
}

/// The shape grown by `radius` with a round pen. The edge lies as deep within a pixel as that is covered,
/// which carries the shape's smoothing over to the grown one.
Sprite Grown(const Coverage& coverage, float radius)
{
    const int reach = ToInt(std::ceil(radius));
    const int margin = reach + 1;
    Sprite sprite = BlankSprite(coverage, margin);
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            // How far the offset lies inside the radius, in 255ths of a pixel. At radius 3, offset
            // (2, 0) gives 255, which fills any touched pixel, and (3, 0) gives 0, which copies
            // the alpha as it is. At -255 or less nothing could show, so the loop is skipped.
            const int slack = ToInt((radius - std::hypot(dx, dy)) * 255);
            const uint8_t* from = coverage.alpha.data();
            for (int y = 0; y < coverage.height && slack > -255; ++y) {
                uint8_t* to =
                    &sprite.bitmap.rgba[((y + dy + margin) * sprite.bitmap.width + dx + margin) * 4 + 3];
                // The old value as lower bound keeps the strongest result of all offsets.
                for (int x = 0; x < coverage.width; ++x, ++from, to += 4)
                    if (*from > 0)
                        *to = static_cast<uint8_t>(std::clamp<int>(*from + slack, *to, 255));
            }
        }
    }
    return sprite;
}

} // namespace

Typeface& Typeface::Get()
{
    return *typeface;
}

Typeface::Typeface() : style(StyleOf(Platform::Get().device->Language())) {}

Cluster& Typeface::Find(std::u32string_view characters)
{
    // The map's elements keep their address when it grows, so paragraphs may hold pointers to
    // them.
    const auto [entry, isNew] = clusters.try_emplace(std::u32string(characters));
    Cluster& cluster = entry->second;
    // An invisible cluster keeps empty characters and no advance, by which Kerning and GlyphOf
    // know it.
    if (isNew && !IsInvisible(characters.front())) {
        cluster.characters = characters;
        cluster.advance = Platform::Get().fonts->Advance(characters, style);
    }
    return cluster;
}

float Typeface::Kerning(const Cluster& left, const Cluster& right)
{
    constexpr char32_t kEndOfAlphabets = 0x530;
    // Index 0 of an empty string reads as a null character, so an invisible cluster falls under
    // the test for blanks below.
    const char32_t first = left.characters[0], second = right.characters[0];
    if (std::min(first, second) <= ' ' || std::max(first, second) >= kEndOfAlphabets)
        return 0;
    const auto [entry, isNew] = kernings.try_emplace({first, second});
    if (isNew)
        entry->second = Platform::Get().fonts->Kerning(first, second);
    return entry->second;
}

const Glyph& Typeface::GlyphOf(Cluster& cluster, float fontSize)
{
    // Takes the next size up: 40 is drawn from 42. The last one is left out of the search, so that
    // anything above 130 ends on it and is scaled up.
    const int size = *std::lower_bound(kRasterSizes, std::end(kRasterSizes) - 1, ToInt(fontSize));
    const auto [entry, isNew] = cluster.glyphs.try_emplace(size);
    Glyph& glyph = entry->second;
    if (!isNew || cluster.characters.empty())
        return glyph;

    glyph.fontSize = static_cast<float>(size);
    if (const Coverage shape = Platform::Get().fonts->Rasterize(cluster.characters, style, size);
        shape.width > 0) {
        glyph.face = Grown(shape, 0);
        glyph.outline = Grown(shape, kOutlineWidth * glyph.fontSize);
    } else if (!std::ranges::all_of(cluster.characters, IsBlank)) {
        // A damaged font draws blank without a word.
        Log::Error(fmt::format("Cannot draw \"{}\" at size {}", EncodeUtf8(cluster.characters), size));
    }
    return glyph;
}

void Typeface::ReportIfMissing(char32_t character)
{
    if (!IsInvisible(character) && checked.insert(character).second &&
        !Platform::Get().fonts->HasGlyph(character))
        Log::Error(fmt::format("No glyph for U+{:04X} \"{}\"", static_cast<uint32_t>(character),
                               EncodeUtf8({&character, 1})));
}
