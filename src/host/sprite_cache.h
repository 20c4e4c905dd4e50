#pragma once

#include "engine/draw/draw_list.h"
#include "host/texture_page.h"

#include <list>
#include <unordered_map>

/// Puts sprites into textures as they are first drawn.
///
/// Small sprites of every atlas share a page, so that a crowd draws in one batch whatever its order. When the
/// page is full it starts over with what is on screen; only if that would keep happening is a page added. A
/// large sprite has a texture to itself, which goes soon after the sprite was last drawn.
class SpriteCache {
public:
    struct Placement {
        /// Null for a sprite that could not be loaded.
        SDL_Texture* texture = nullptr;
        /// Texture coordinates of the sprite's lower left corner, and from there to its upper right.
        Vector2 origin, span;
    };

    /// `pageSize` shrinks to what the renderer allows.
    explicit SpriteCache(SDL_Renderer* renderer, SDL_Point pageSize = {2048, 1024});

    /// One placement for each quad, good until the next call.
    const std::vector<Placement>& Place(const std::vector<Quad>& quads);

    /// Whether textures hold colours multiplied by their alpha, which filter without fringes. Only SDL's
    /// software renderer cannot blend those, and it does not filter.
    bool IsPremultiplied() const { return blendMode != SDL_BLENDMODE_BLEND; }
    size_t TextureCount() const;

private:
    struct Entry {
        Placement placement;
        SDL_Rect room{};
        std::unique_ptr<TexturePage> ownPage;
        std::optional<uint32_t> revision;
        int64_t lastFrame = 0;
    };

    void PlaceAll(const std::vector<Quad>& quads);
    void Upload(Entry& entry, const Sprite& sprite, SpriteVariant variant);
    void FindRoom(Entry& entry, int width, int height);
    TexturePage& SharedPageFor(SDL_Rect& room);
    void StartOver();

    SDL_Renderer* renderer;
    SDL_Point pageSize;
    /// Where the renderer does not say, a size that every renderer of our platforms holds.
    SDL_Point largestTexture{8192, 8192};
    SDL_BlendMode blendMode;
    std::list<TexturePage> sharedPages;
    std::unordered_map<uint64_t, Entry> entries;
    std::vector<Placement> placements;
    int64_t frame = 0;
    int64_t lastStartOver = 0;
};
