#include "host/sprite_cache.h"

#include "engine/core/log.h"
#include "host/bitmap_margin.h"
#include "host/png.h"

#include <bit>
#include <cstring>

namespace {

/// A sprite that would take more of a page than one part in this many gets its own texture.
constexpr int kLargeShare = 40;
constexpr int64_t kIdleFramesBeforeEviction = 300;
constexpr int64_t kLeastFramesBetweenStartOvers = 300;
/// Pixels of a texture that holds a screenful (4 MiB); the loading screen's backdrop holds 1.9 million.
constexpr int kScreenful = 1024 * 1024;

uint64_t KeyOf(const Quad& quad)
{
    return uint64_t{quad.sprite->id} << 8 | static_cast<uint8_t>(quad.variant);
}

bool IsOpaque(const Bitmap& bitmap)
{
    for (size_t alpha = 3; alpha < bitmap.rgba.size(); alpha += 4)
        if (bitmap.rgba[alpha] != 255)
            return false;
    return true;
}

/// Whether the quad's two triangles cover `screen`: so they do when its corners lie, in turn, beyond each of
/// the screen's four corners.
bool Covers(const Quad& quad, const Rect& screen)
{
    std::array<int, 4> regions{};
    for (size_t i = 0; i < 4; ++i) {
        const Vector2 corner = quad.corners[i];
        const bool isLeft = corner.x <= screen.min.x, isRight = corner.x >= screen.max.x;
        const bool isBelow = corner.y <= screen.min.y, isAbove = corner.y >= screen.max.y;
        if (!(isLeft || isRight) || !(isBelow || isAbove))
            return false;
        regions[i] = int{isRight} << 1 | int{isAbove};
    }
    unsigned seen = 0;
    for (size_t i = 0; i < 4; ++i) {
        seen |= 1u << regions[i];
        if (std::popcount(static_cast<unsigned>(regions[i] ^ regions[(i + 1) % 4])) != 1)
            return false;
    }
    return seen == 0b1111;
}

SDL_BlendMode BestBlendMode(SDL_Renderer* renderer)
{
    const SDL_BlendMode premultiplied = SDL_ComposeCustomBlendMode(
        SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
        SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    const bool isSupported = SDL_SetRenderDrawBlendMode(renderer, premultiplied) == 0;
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    return isSupported ? premultiplied : SDL_BLENDMODE_BLEND;
}

void Recolor(Bitmap& bitmap, SpriteVariant variant, bool premultiply)
{
    for (uint8_t *pixel = bitmap.rgba.data(), *end = pixel + bitmap.rgba.size(); pixel != end; pixel += 4) {
        if (variant == SpriteVariant::Gray)
            std::memset(pixel, (77 * pixel[0] + 150 * pixel[1] + 29 * pixel[2]) >> 8, 3);
        else if (variant == SpriteVariant::Silhouette)
            std::memset(pixel, 255, 3);
        if (premultiply && pixel[3] != 255)
            for (int channel = 0; channel < 3; ++channel)
                pixel[channel] = static_cast<uint8_t>((pixel[channel] * pixel[3] + 127) / 255);
    }
}

} // namespace

SpriteCache::SpriteCache(SDL_Renderer* renderer, SDL_Point pageSize)
    : renderer(renderer), pageSize(pageSize), blendMode(BestBlendMode(renderer))
{
    if (SDL_RendererInfo info; SDL_GetRendererInfo(renderer, &info) == 0 && info.max_texture_width > 0) {
        this->pageSize = {std::min(pageSize.x, info.max_texture_width),
                          std::min(pageSize.y, info.max_texture_height)};
        largestTexture = {info.max_texture_width, info.max_texture_height};
    }
}

const std::vector<SpriteCache::Placement>& SpriteCache::Place(std::span<const Quad> quads)
{
    ++frame;
    DropScreenfulsNotIn(quads);
    const size_t pagesBefore = std::max<size_t>(sharedPages.size(), 1);
    PlaceAll(quads);
    if (sharedPages.size() > pagesBefore && frame - lastStartOver >= kLeastFramesBetweenStartOvers) {
        StartOver();
        PlaceAll(quads);
    }
    if (frame % kIdleFramesBeforeEviction == 0)
        std::erase_if(entries, [this](const auto& item) {
            return item.second.ownPage && frame - item.second.lastFrame >= kIdleFramesBeforeEviction;
        });
    return placements;
}

size_t SpriteCache::FirstShown(std::span<const Quad> quads, const Rect& screen,
                               const std::vector<Rect>& clips) const
{
    for (size_t i = quads.size(); i-- > 0;) {
        const Quad& quad = quads[i];
        const Rect& clip = clips[quad.clip];
        const bool isClipped = clip.min.x > screen.min.x || clip.min.y > screen.min.y ||
                               clip.max.x < screen.max.x || clip.max.y < screen.max.y;
        if (quad.color.a < 1 || isClipped || !Covers(quad, screen))
            continue;
        const auto found = entries.find(KeyOf(quad));
        if (found != entries.end() && found->second.isOpaque &&
            found->second.revision == quad.sprite->revision)
            return i;
    }
    return 0;
}

size_t SpriteCache::TextureCount() const
{
    return sharedPages.size() +
           std::ranges::count_if(entries, [](const auto& item) { return item.second.ownPage != nullptr; });
}

void SpriteCache::DropScreenfulsNotIn(std::span<const Quad> quads)
{
    std::vector<uint64_t> screenfuls;
    for (const auto& [key, entry] : entries)
        if (entry.ownPage && entry.room.w * entry.room.h >= kScreenful)
            screenfuls.push_back(key);
    if (screenfuls.empty())
        return;
    for (const Quad& quad : quads)
        std::erase(screenfuls, KeyOf(quad));
    for (const uint64_t key : screenfuls)
        entries.erase(key);
}

void SpriteCache::PlaceAll(std::span<const Quad> quads)
{
    placements.clear();
    for (const Quad& quad : quads) {
        Entry& entry = entries[KeyOf(quad)];
        if (entry.revision != quad.sprite->revision) {
            entry.revision = quad.sprite->revision;
            Guarded([&] { Upload(entry, *quad.sprite, quad.variant); });
        }
        entry.lastFrame = frame;
        placements.push_back(entry.placement);
    }
}

void SpriteCache::Upload(Entry& entry, const Sprite& sprite, SpriteVariant variant)
{
    if (sprite.file.empty() && sprite.bitmap.rgba.empty())
        return;
    if (!sprite.file.empty())
        RefuseLargerThan(sprite.file, largestTexture.x - 2 * kMargin, largestTexture.y - 2 * kMargin);
    Bitmap pixels;
    if (sprite.file.empty())
        pixels = WithMargin(sprite.bitmap, kMargin);
    else if (auto decoded = ahead.Take(sprite.file, kMargin))
        pixels = std::move(*decoded);
    else
        pixels = LoadPng(sprite.file, kMargin);
    Recolor(pixels, variant, IsPremultiplied());
    entry.isOpaque = IsOpaque(pixels);
    if (entry.room.w != pixels.width || entry.room.h != pixels.height)
        FindRoom(entry, pixels.width, pixels.height);
    SDL_UpdateTexture(entry.placement.texture, &entry.room, pixels.rgba.data(), pixels.width * 4);
}

void SpriteCache::FindRoom(Entry& entry, int width, int height)
{
    SDL_Rect room{0, 0, width, height};
    const bool isLarge =
        width * height > pageSize.x * pageSize.y / kLargeShare || width > pageSize.x || height > pageSize.y;
    auto ownPage = isLarge ? std::make_unique<TexturePage>(renderer, width, height, blendMode) : nullptr;
    const TexturePage& page = ownPage ? *ownPage : SharedPageFor(room);

    // Texture rows run downwards.
    const auto coordinates = [size = page.Size()](int x, int y) {
        return Vector2{static_cast<float>(x) / size.x, static_cast<float>(y) / size.y};
    };
    entry.placement = {page.Texture(), coordinates(room.x + kMargin, room.y + height - kMargin),
                       coordinates(width - 2 * kMargin, 2 * kMargin - height)};
    entry.room = room;
    entry.ownPage = std::move(ownPage);
}

TexturePage& SpriteCache::SharedPageFor(SDL_Rect& room)
{
    for (auto page = sharedPages.begin();; ++page) {
        if (page == sharedPages.end())
            page = sharedPages.emplace(page, renderer, pageSize.x, pageSize.y, blendMode);
        if (const auto reserved = page->Reserve(room.w, room.h)) {
            room = *reserved;
            return *page;
        }
    }
}

void SpriteCache::StartOver()
{
    std::erase_if(entries, [](const auto& item) { return !item.second.ownPage; });
    sharedPages.clear();
    lastStartOver = frame;
}
