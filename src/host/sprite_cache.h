#pragma once

#include "engine/draw/draw_list.h"
#include "host/pictures_ahead.h"
#include "host/texture_page.h"

#include <list>
#include <span>
#include <unordered_map>

/// Puts sprites into textures as they are first drawn.
///
/// Small sprites of every atlas share a page, so that a crowd draws in one batch whatever its order. When the
/// page is full it starts over with what is on screen; only if that would keep happening is a page added. A
/// large sprite has a texture to itself, which goes soon after the sprite was last drawn; a screenful goes in
/// the first frame that does not draw it, before anything new is loaded, so that a backdrop and the scene
/// that follows it are never held at once.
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
    const std::vector<Placement>& Place(std::span<const Quad> quads);
    /// The quads before it lie behind an opaque picture over the whole of `screen`, and show nothing: the
    /// loading screen covers a scene that is being built, which need not be loaded yet. A picture is known to
    /// be opaque from the frame after its first.
    size_t FirstShown(std::span<const Quad> quads, const Rect& screen, const std::vector<Rect>& clips) const;

    /// Whether textures hold colours multiplied by their alpha, which filter without fringes. Only SDL's
    /// software renderer cannot blend those, and it does not filter.
    bool IsPremultiplied() const { return blendMode != SDL_BLENDMODE_BLEND; }
    size_t TextureCount() const;
    /// Where to look first for a picture's pixels.
    void TakeFrom(PicturesAhead pictures) { ahead = std::move(pictures); }

    /// Of the copies of its edge that frame each picture, so that filtering never reaches a neighbour.
    static constexpr int kMargin = 1;

private:
    struct Entry {
        Placement placement;
        SDL_Rect room{};
        std::unique_ptr<TexturePage> ownPage;
        std::optional<uint32_t> revision;
        int64_t lastFrame = 0;
        bool isOpaque = false;
    };

    void DropScreenfulsNotIn(std::span<const Quad> quads);
    void PlaceAll(std::span<const Quad> quads);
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
    PicturesAhead ahead;
    int64_t frame = 0;
    int64_t lastStartOver = 0;
};
