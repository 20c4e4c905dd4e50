/*
 * Finds or makes room in textures for the sprites of a frame, and tells for each quad where its
 * picture lies. Place counts frames, frees what may go, and has PlaceAll load what is new or
 * changed. PlaceAll may refuse, asking for a start-over; Place then empties the shared page and
 * runs it again with refusal ruled out. An entry's revision tells whether its pixels are current,
 * and its last frame how long it has been idle.
 */
#include "host/sprite_cache.h"

#include "engine/core/log.h"
#include "host/bitmap_margin.h"
#include "host/png.h"

#include <bit>
#include <cstring>

namespace {

/// A sprite that would take more of a page than one part in this many is placed after the small ones.
constexpr int kLargeShare = 40;
/// Of a page, what large sprites leave free for small ones still to come.
constexpr int kReservedShare = 8;
/// Of a page, what sprites no longer drawn may hold before it starts over.
constexpr int kIdleShare = 4;
constexpr int64_t kIdleFramesBeforeStartOver = 120;
// Both the least idle time and the interval between checks, so an unused texture goes after 300 to
// 599 frames.
constexpr int64_t kIdleFramesBeforeEviction = 300;
constexpr int64_t kLeastFramesBetweenStartOvers = 300;
/// Pixels of a texture that holds a screenful (4 MiB); the loading screen's backdrop holds 1.9 million.
constexpr int kScreenful = 1024 * 1024;

uint64_t KeyOf(const Quad& quad)
{
    // Each variant has pixels of its own, hence an entry of its own: sprite 5 in variant 1 has key
    // 1281.
    return uint64_t{quad.sprite->id} << 8 | static_cast<uint8_t>(quad.variant);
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
        // Bit 1 stands for right and bit 0 for above, so the lower left is 0 and the upper right
        // 3.
        regions[i] = int{isRight} << 1 | int{isAbove};
    }
    unsigned seen = 0;
    for (size_t i = 0; i < 4; ++i) {
        seen |= 1u << regions[i];
        // Neighbouring corners must differ in one bit: 0, 1, 3, 2 goes round the screen, while 0,
        // 3, 1, 2 crosses it and leaves gaps.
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
    // Setting the mode is only a test of whether the renderer takes it; the next line undoes it.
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
        // Comes after recolouring, so that a silhouette's white is multiplied too. Adding 127
        // rounds to the nearest: 200 at alpha 127 gives 100, not 99.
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
    // With the default page, 524,288 idle pixels are enough. As both counts begin at 0, frame 360
    // is the first that can pass.
    if (frame - lastStartOver >= kLeastFramesBetweenStartOvers && frame % kIdleFramesBeforeStartOver == 0 &&
        IdleRoom(kIdleFramesBeforeStartOver) >= int64_t{pageSize.x} * pageSize.y / kIdleShare)
        StartOver(false);
    keepLargeOut &= frame - lastStartOver < kLeastFramesBetweenStartOvers;
    if (!PlaceAll(quads, true)) {
        // Say it started over at frame 1000 and small sprites run out of room at 1100. If large
        // ones hold some of it, it starts over again and keeps them out until 1400; if not,
        // FindRoom adds a page and this is not reached.
        StartOver(frame - lastStartOver < kLeastFramesBetweenStartOvers);
        PlaceAll(quads, false);
    }
    // Only textures of their own can go singly; room in a shared page comes back with a
    // start-over.
    if (frame % kIdleFramesBeforeEviction == 0)
        std::erase_if(entries, [this](const auto& item) {
            return item.second.ownPage && frame - item.second.lastFrame >= kIdleFramesBeforeEviction;
        });
    return placements;
}

size_t SpriteCache::FirstShown(std::span<const Quad> quads, const Rect& screen,
                               const std::vector<Rect>& clips) const
{
    // Goes from the topmost quad down, so the result hides as many as possible: a backdrop at 7
    // spares quads 0 to 6.
    for (size_t i = quads.size(); i-- > 0;) {
        const Quad& quad = quads[i];
        const Rect& clip = clips[quad.clip];
        const bool isClipped = clip.min.x > screen.min.x || clip.min.y > screen.min.y ||
                               clip.max.x < screen.max.x || clip.max.y < screen.max.y;
        if (quad.color.a < 1 || isClipped || !Covers(quad, screen))
            continue;
        // An entry of another revision says nothing about the picture as it is now.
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
    // What this frame still draws leaves the list; the rest is erased.
    for (const Quad& quad : quads)
        std::erase(screenfuls, KeyOf(quad));
    for (const uint64_t key : screenfuls)
        entries.erase(key);
    if (!sharedPages.empty() && !screenfuls.empty())
        DrawNothingWith(sharedPages.front().Texture());
}

void SpriteCache::DrawNothingWith(SDL_Texture* texture)
{
    // A driver may hold a deleted texture until another is drawn with: so it does here, before the next
    // screen's pictures are loaded. A single point of clear colour draws no pixel.
    const SDL_Vertex point{};
    const std::array vertices{point, point, point};
    SDL_RenderGeometry(renderer, texture, vertices.data(), 3, nullptr, 0);
    // SDL batches draws, so without a flush this one could still be waiting when the next texture
    // is made.
    SDL_RenderFlush(renderer);
}

bool SpriteCache::PlaceAll(std::span<const Quad> quads, bool mayStartOver)
{
    shown.clear();
    // The map keeps its elements where they are as it grows, so these pointers stay good while
    // more entries are added.
    for (const Quad& quad : quads)
        shown.push_back(&entries[KeyOf(quad)]);
    MoveOneIntoPage(quads);
    const auto place = [&](size_t i) {
        const Quad& quad = quads[i];
        Entry& entry = *shown[i];
        // Set before loading, so that a sprite that fails to load is not tried again each frame
        // until its revision changes.
        entry.revision = quad.sprite->revision;
        bool isPlaced = true;
        Guarded([&] { isPlaced = Upload(entry, *quad.sprite, quad.variant, mayStartOver); });
        // An entry with its own texture outlives the start-over, and would be skipped in the
        // second pass if it still looked current.
        if (!isPlaced)
            entry.revision.reset();
        return isPlaced;
    };
    // Small pictures first, so that a large one takes only the room they leave.
    large.clear();
    for (size_t i = 0; i < quads.size(); ++i) {
        if (shown[i]->revision == quads[i].sprite->revision)
            continue;
        if (IsLarge(PixelsOf(*quads[i].sprite)))
            large.push_back(i);
        else if (!place(i))
            return false;
    }
    // A large picture drawn by two quads is listed twice; the first loads it, and the check skips
    // the second.
    for (const size_t i : large)
        if (shown[i]->revision != quads[i].sprite->revision && !place(i))
            return false;
    // Copied only once all are loaded, since loading may still move an entry.
    placements.clear();
    for (Entry* entry : shown) {
        entry->lastFrame = frame;
        placements.push_back(entry->placement);
    }
    return true;
}

bool SpriteCache::Upload(Entry& entry, const Sprite& sprite, SpriteVariant variant, bool mayStartOver)
{
    // Nothing to load counts as placed, and a new entry keeps its null texture.
    if (sprite.file.empty() && sprite.bitmap.rgba.empty())
        return true;
    if (!sprite.file.empty())
        RefuseLargerThan(sprite.file, largestTexture.x - 2 * kMargin, largestTexture.y - 2 * kMargin);
    Bitmap pixels;
    if (sprite.file.empty())
        pixels = WithMargin(sprite.bitmap, kMargin);
    else if (auto decoded = ahead.Take(sprite.file, kMargin))
        pixels = std::move(*decoded);
    else
        pixels = LoadPng(sprite.file, kMargin);
    entry.isOpaque = IsOpaque(pixels);
    // Opaque colours stay as they are when multiplied by their alpha.
    if (variant != SpriteVariant::Plain || !entry.isOpaque)
        Recolor(pixels, variant, IsPremultiplied());
    // A picture that changes but keeps its size is written over the old one, and takes no more of
    // the page.
    if ((entry.room.w != pixels.width || entry.room.h != pixels.height) &&
        !FindRoom(entry, pixels.width, pixels.height, mayStartOver))
        return false;
    SDL_UpdateTexture(entry.placement.texture, &entry.room, pixels.rgba.data(), pixels.width * 4);
    return true;
}

bool SpriteCache::FindRoom(Entry& entry, int width, int height, bool mayStartOver)
{
    SDL_Rect room{0, 0, width, height};
    const bool isLarge = IsLarge({width, height});
    TexturePage* page = nullptr;
    // A large picture must leave the reserve free: on the default page, one of 500 by 400 needs
    // 200,000 + 262,144 free pixels. A small one needs only a place that fits.
    if (!isLarge || (MayShare(width, height) && !keepLargeOut))
        page = SharedPageWithRoom(room, isLarge ? int64_t{width} * height + ReservedRoom() : 0);
    // Room that large pictures took is won back at once, for they need not share.
    if (!page && !isLarge && mayStartOver && !sharedPages.empty() &&
        (frame - lastStartOver >= kLeastFramesBetweenStartOvers || pagesHoldLarge))
        return false;
    if (!page && isLarge) {
        Assign(entry, std::make_unique<TexturePage>(renderer, width, height, blendMode), room);
        return true;
    }
    // Only small pictures get this far, and none is wider or higher than a page, so an empty one
    // has room and Reserve can be dereferenced.
    if (!page) {
        page = &sharedPages.emplace_back(renderer, pageSize.x, pageSize.y, blendMode);
        room = *page->Reserve(width, height);
    }
    Assign(entry, *page, room);
    pagesHoldLarge |= isLarge;
    return true;
}

void SpriteCache::Assign(Entry& entry, const TexturePage& page, const SDL_Rect& room)
{
    // Texture rows run downwards.
    const auto coordinates = [size = page.Size()](int x, int y) {
        return Vector2{static_cast<float>(x) / size.x, static_cast<float>(y) / size.y};
    };
    // The origin is the lower left, so the height is negative. A room of 34 by 34 at (100, 200)
    // starts at pixel (101, 233) and spans 32 by -32.
    entry.placement = {page.Texture(), coordinates(room.x + kMargin, room.y + room.h - kMargin),
                       coordinates(room.w - 2 * kMargin, 2 * kMargin - room.h)};
    entry.room = room;
    entry.ownPage = nullptr;
}

void SpriteCache::Assign(Entry& entry, std::unique_ptr<TexturePage> ownPage, const SDL_Rect& room)
{
    Assign(entry, *ownPage, room);
    // Must come after the other Assign, which clears ownPage.
    entry.ownPage = std::move(ownPage);
}

void SpriteCache::MoveOneIntoPage(std::span<const Quad> quads)
{
    if (keepLargeOut || sharedPages.empty())
        return;
    for (size_t i = 0; i < quads.size(); ++i) {
        const Quad& quad = quads[i];
        Entry& entry = *shown[i];
        // A picture out of date is passed over, as PlaceAll is about to load it anyway.
        if (!entry.ownPage || entry.staysOwn || entry.revision != quad.sprite->revision ||
            !MayShare(entry.room.w, entry.room.h))
            continue;
        SDL_Rect room{0, 0, entry.room.w, entry.room.h};
        TexturePage* page = SharedPageWithRoom(room, int64_t{room.w} * room.h + ReservedRoom());
        // Remembered until the next start-over, so that a picture that found no room is not tried
        // in every frame.
        entry.staysOwn = page == nullptr;
        if (!page)
            return;
        // Its own texture goes once another is drawn with.
        Assign(entry, *page, room);
        pagesHoldLarge = true;
        bool isLoaded = false;
        // The room already has the picture's size, so Upload writes into it without looking for
        // another. If that fails the room holds no picture, and the placement is cleared.
        Guarded([&] { isLoaded = Upload(entry, *quad.sprite, quad.variant, false); });
        if (!isLoaded)
            entry.placement = {};
        return;
    }
}

TexturePage* SpriteCache::SharedPageWithRoom(SDL_Rect& room, int64_t leastFreeRoom)
{
    for (TexturePage& page : sharedPages) {
        // Enough free pixels do not mean that the rectangle fits, so Reserve decides.
        if (page.FreeRoom() < leastFreeRoom)
            continue;
        if (const auto reserved = page.Reserve(room.w, room.h)) {
            room = *reserved;
            return &page;
        }
    }
    return nullptr;
}

int64_t SpriteCache::ReservedRoom() const
{
    return int64_t{pageSize.x} * pageSize.y / kReservedShare;
}

bool SpriteCache::MayShare(int width, int height) const
{
    return width * height < kScreenful && width <= pageSize.x && height <= pageSize.y;
}

bool SpriteCache::IsLarge(SDL_Point pixels) const
{
    // On the default page the limit is 52,428 pixels: 228 by 228 is small, 230 by 230 large. A
    // strip longer than the page is large whatever its area.
    return int64_t{pixels.x} * pixels.y > int64_t{pageSize.x} * pageSize.y / kLargeShare ||
           pixels.x > pageSize.x || pixels.y > pageSize.y;
}

SDL_Point SpriteCache::PixelsOf(const Sprite& sprite)
{
    // A file whose size cannot be read counts as empty, hence small, and is left for Upload to
    // deal with.
    const SDL_Point inner = sprite.file.empty() ? SDL_Point{sprite.bitmap.width, sprite.bitmap.height}
                                                : PngSize(sprite.file).value_or(SDL_Point{});
    return {inner.x + 2 * kMargin, inner.y + 2 * kMargin};
}

int64_t SpriteCache::IdleRoom(int64_t idleFrames) const
{
    int64_t room = 0;
    // Textures of their own are left out, since starting over would not free them.
    for (const auto& [key, entry] : entries)
        if (!entry.ownPage && frame - entry.lastFrame > idleFrames)
            room += int64_t{entry.room.w} * entry.room.h;
    return room;
}

void SpriteCache::StartOver(bool keepsLargeOut)
{
    // Leaves pointers in shown and textures in placements that may no longer hold, so PlaceAll
    // must run before either is used.
    std::erase_if(entries, [](const auto& item) { return !item.second.ownPage; });
    for (auto& [key, entry] : entries)
        entry.staysOwn = false;
    // The first page is emptied in place: a new one would be filled while the driver still held the old.
    if (!sharedPages.empty()) {
        sharedPages.erase(std::next(sharedPages.begin()), sharedPages.end());
        sharedPages.front().Empty();
    }
    lastStartOver = frame;
    pagesHoldLarge = false;
    keepLargeOut = keepsLargeOut;
}
