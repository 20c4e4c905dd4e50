#pragma once

#include "engine/draw/draw_list.h"
#include "host/pictures_ahead.h"
#include "host/texture_page.h"

#include <list>
#include <span>
#include <unordered_map>

/// Puts sprites into textures as they are first drawn.
///
/// Small sprites of every atlas share a page, so that a crowd draws in one batch whatever its order. Large
/// sprites take what room the small ones leave there, but for a share kept for small ones still to come;
/// one that does not fit has a texture to itself, which goes soon after the sprite was last drawn, and moves
/// to the page once room there allows, one a frame. When the page is full, or when sprites no longer drawn
/// hold a quarter of it, it starts over with what is on screen; only if that would keep happening is a page
/// added, but room that large sprites took is won back at once. A screenful always has a texture of its own,
/// and goes in the first frame that does not draw it, before anything new is loaded, so that a backdrop and
/// the scene that follows it are never held at once.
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
        /// Found no room in the page since the last start-over.
        bool staysOwn = false;
    };

    void DropScreenfulsNotIn(std::span<const Quad> quads);
    void DrawNothingWith(SDL_Texture* texture);
    /// False where it would rather start over, which it may only if `mayStartOver`; what it placed then holds
    /// no longer.
    bool PlaceAll(std::span<const Quad> quads, bool mayStartOver);
    bool Upload(Entry& entry, const Sprite& sprite, SpriteVariant variant, bool mayStartOver);
    bool FindRoom(Entry& entry, int width, int height, bool mayStartOver);
    void Assign(Entry& entry, const TexturePage& page, const SDL_Rect& room);
    void Assign(Entry& entry, std::unique_ptr<TexturePage> ownPage, const SDL_Rect& room);
    /// Null where no page has the room and, besides, at least `leastFreeRoom` pixels free.
    TexturePage* SharedPageWithRoom(SDL_Rect& room, int64_t leastFreeRoom);
    /// Loads into the page the first picture of the frame with a texture of its own that now fits there: one
    /// a frame, lest moving them all at once hold up a frame.
    void MoveOneIntoPage(std::span<const Quad> quads);
    /// What large pictures leave free in a page.
    int64_t ReservedRoom() const;
    /// Whether a picture of this size may take room in a page; a screenful never does.
    bool MayShare(int width, int height) const;
    bool IsLarge(SDL_Point pixels) const;
    /// With margins, before it is decoded.
    static SDL_Point PixelsOf(const Sprite& sprite);
    /// Pixels of pages held by sprites last drawn more than `idleFrames` ago.
    int64_t IdleRoom(int64_t idleFrames) const;
    void StartOver(bool keepsLargeOut);

    SDL_Renderer* renderer;
    SDL_Point pageSize;
    /// Where the renderer does not say, a size that every renderer of our platforms holds.
    SDL_Point largestTexture{8192, 8192};
    SDL_BlendMode blendMode;
    std::list<TexturePage> sharedPages;
    std::unordered_map<uint64_t, Entry> entries;
    std::vector<Placement> placements;
    /// The entry of each quad of the frame.
    std::vector<Entry*> shown;
    /// Of the frame's quads, those of large pictures still to load.
    std::vector<size_t> large;
    PicturesAhead ahead;
    int64_t frame = 0;
    int64_t lastStartOver = 0;
    bool pagesHoldLarge = false;
    bool keepLargeOut = false;
};
