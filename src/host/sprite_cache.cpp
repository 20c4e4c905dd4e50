#include "host/sprite_cache.h"

#include "engine/core/log.h"
#include "host/bitmap_margin.h"
#include "host/png.h"

#include <cstring>

namespace {

constexpr int kMargin = 1;
/// A sprite that would take more of a page than one part in this many gets its own texture.
constexpr int kLargeShare = 40;
constexpr int64_t kIdleFramesBeforeEviction = 300;
constexpr int64_t kLeastFramesBetweenStartOvers = 300;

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

const std::vector<SpriteCache::Placement>& SpriteCache::Place(const std::vector<Quad>& quads)
{
    ++frame;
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

size_t SpriteCache::TextureCount() const
{
    return sharedPages.size() +
           std::ranges::count_if(entries, [](const auto& item) { return item.second.ownPage != nullptr; });
}

void SpriteCache::PlaceAll(const std::vector<Quad>& quads)
{
    placements.clear();
    for (const Quad& quad : quads) {
        Entry& entry = entries[uint64_t{quad.sprite->id} << 8 | static_cast<uint8_t>(quad.variant)];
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
    Bitmap pixels = sprite.file.empty() ? WithMargin(sprite.bitmap, kMargin) : LoadPng(sprite.file, kMargin);
    Recolor(pixels, variant, IsPremultiplied());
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
