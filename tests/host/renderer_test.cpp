/*
 * Draws lists of sprites into an offscreen screen of 64 by 64 pixels and checks the pixels, the
 * number of batches and the logged errors. The fixture keeps one DrawList: a test adds to it,
 * Render captures it into `shot` and begins the next frame, and At reads `shot` with y going up.
 * Tests about where textures live skip the drawing and call Place on a SpriteCache of their own,
 * often with a small page, so that it fills up quickly. The last test is apart from these and
 * checks the arithmetic of Letterbox.
 */
#include "engine/core/log.h"
#include "host/letterbox.h"
#include "host/offscreen.h"
#include "host/png.h"
#include "support/temp_folder.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using Rgb = std::array<int, 3>;
using Rgba = std::array<uint8_t, 4>;

constexpr int kSide = 64;
constexpr Rgba kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255},
    kWhite{255, 255, 255, 255};
// The list is begun with the size of the offscreen screen, so one unit is one pixel, and a rect's
// edges can be read as pixel columns and rows.
constexpr Rect kScreen{{}, {kSide, kSide}};

/// Repeats `pixels`, row by row from the top.
Sprite Picture(int width, int height, const std::vector<Rgba>& pixels)
{
    Sprite sprite{.size = {static_cast<float>(width), static_cast<float>(height)}, .bitmap = {width, height}};
    // Fewer colours than pixels are cycled through, so one colour fills the picture. `pixels` must
    // not be empty, as the remainder would divide by zero.
    for (int i = 0; i < width * height; ++i)
        for (const uint8_t byte : pixels[i % pixels.size()])
            sprite.bitmap.rgba.push_back(byte);
    return sprite;
}

// Two levels either way leave room for the rounding of blending and filtering: an expected 128
// takes 126 to 130.
MATCHER_P3(IsColor, r, g, b, "")
{
    return std::abs(arg[0] - r) <= 2 && std::abs(arg[1] - g) <= 2 && std::abs(arg[2] - b) <= 2;
}

struct RendererTest : testing::Test {
    RendererTest() { list.Begin(kScreen.Size()); }

    void Render()
    {
        shot = screen.Capture(list);
        // The list has to be begun again, or the next frame would still hold this one's quads.
        // `shot` keeps its pixels until the next Render.
        list.Begin(kScreen.Size());
    }

    /// From the lower left corner.
    Rgb At(int x, int y) const
    {
        // The bitmap starts with the top row, so y is turned round: At(0, 63) reads byte 0, and
        // At(63, 0) the last pixel, at byte 16380.
        const uint8_t* pixel = &shot.rgba[4 * ((kSide - 1 - y) * kSide + x)];
        return {pixel[0], pixel[1], pixel[2]};
    }

    Offscreen screen{kSide, kSide};
    DrawList list;
    Bitmap shot;
};

} // namespace

TEST_F(RendererTest, DrawsUprightTintedAndClipped)
{
    // From the top, the rows are red and green, then blue and white. A flip on either axis would
    // put another colour into the corners read below.
    const Sprite corners = Picture(2, 2, {kRed, kGreen, kBlue, kWhite});
    const Sprite white = Picture(1, 1, {kWhite});
    list.AddRect(corners, kScreen, {});
    list.PushClip({{0, 0}, {4, 4}});
    list.AddRect(white, kScreen, {}, Color::red.WithAlpha(0.5f));
    Render();

    EXPECT_THAT(At(0, 63), IsColor(255, 0, 0));
    EXPECT_THAT(At(63, 63), IsColor(0, 255, 0));
    // Half red over blue is 127.5 in both channels. Pixel 3 is the last within the clip, which
    // ends at 4, so the two neighbours checked next keep the plain blue.
    EXPECT_THAT(At(3, 3), IsColor(128, 0, 127));
    EXPECT_THAT(At(4, 3), IsColor(0, 0, 255));
    EXPECT_THAT(At(3, 4), IsColor(0, 0, 255));
    // Both sprites could go in one batch, but the clip changes between them.
    EXPECT_EQ(screen.Batches(), 2);
}

TEST_F(RendererTest, SpritesAndTheirVariantsShareABatch)
{
    const Sprite red = Picture(4, 4, {kRed}), blue = Picture(8, 2, {kBlue});
    list.AddRect(blue, kScreen, {});
    list.AddRect(red, {{0, 0}, {8, 8}}, {}, {}, {.gray = true});
    list.AddRect(red, {{8, 0}, {16, 8}}, {}, {}, {.flash = 0.5f});
    Render();

    // Gray weighs red by 0.299, and 0.299 * 255 is 76. A flash of 0.5 goes halfway to white, which
    // lifts green and blue from 0 to 128.
    EXPECT_THAT(At(4, 4), IsColor(76, 76, 76));
    EXPECT_THAT(At(12, 4), IsColor(255, 128, 128));
    EXPECT_EQ(screen.Batches(), 1);
}

TEST_F(RendererTest, LeavesNoFringesAndNoSeams)
{
    // Red lies beneath everything, so that a gap between the tiles shows as missing green and
    // blue. The ghost's clear pixel is black: if filtering mixed its colour in, the white beside
    // it would turn gray.
    const Sprite neighbour = Picture(3, 3, {kRed}), ghost = Picture(2, 1, {kWhite, {0, 0, 0, 0}});
    Sprite tile = Picture(3, 3, {kWhite});
    tile.lowBorder = tile.highBorder = {1, 1};
    list.AddRect(neighbour, kScreen, {});
    // The two white parts meet at 20.3, within a pixel, where the coverage of both has to add up
    // to a whole one.
    list.AddSliced(tile, {{0, 0}, {20.3f, kSide}}, {});
    list.AddRect(tile, {{20.3f, 0}, {kSide, kSide}}, {});
    list.AddRect(ghost, kScreen, {});
    Render();

    EXPECT_GE(std::ranges::min(shot.rgba), 253);
}

TEST_F(RendererTest, FollowsAPictureThatChanges)
{
    Sprite video = Picture(2, 2, {kRed});
    // The steps are a new picture of the same size, one far larger and one small again, so the
    // place held for the old picture fits at one step and not at the next.
    for (const auto& [side, color] : {std::pair{2, kRed}, {2, kGreen}, {700, kBlue}, {3, kRed}}) {
        video.bitmap = Picture(side, side, {color}).bitmap;
        // The Sprite object stays the same one throughout, so the revision has to go up together
        // with the bitmap.
        ++video.revision;
        list.AddRect(video, kScreen, {});
        Render();
        EXPECT_THAT(At(63, 0), IsColor(color[0], color[1], color[2]));
    }
}

TEST_F(RendererTest, AFrameMayNeedMoreThanOnePage)
{
    std::vector<Sprite> sprites;
    for (uint8_t x = 0; x < kSide; ++x)
        sprites.push_back(Picture(210, 210, {{static_cast<uint8_t>(4 * x), 0, 0, 255}}));
    // Sprite x goes into the strip of pixel column x. Its red is 4 * x, at most 252, so a column's
    // colour tells which sprite was drawn there, whichever page it came from.
    for (float x = 0; const Sprite& sprite : sprites)
        list.AddRect(sprite, {{0, 0}, {1, kSide}}, Affine::From({x++, 0}));
    Render();

    EXPECT_EQ(screen.Batches(), 2);
    for (int x = 0; x < kSide; ++x)
        EXPECT_THAT(At(x, 9), IsColor(4 * x, 0, 0));
}

TEST_F(RendererTest, TexturesDoNotPileUpAsSpritesComeAndGo)
{
    SpriteCache cache(screen.Sdl(), {128, 128});
    const Sprite constant = Picture(16, 16, {kRed});
    // The 200 rounds make 400 sprites that die with their round. A cache that held on to a texture
    // for each large one would soon pass the limit of 3.
    for (int landscape = 0; landscape < 200; ++landscape) {
        const Sprite small = Picture(16, 16, {kGreen}), large = Picture(100, 100, {kBlue});
        for (int frame = 0; frame < 300; ++frame) {
            const auto& placements = cache.Place(std::vector<Quad>{{&constant}, {&small}, {&large}});
            // The small picture of every round has to find room beside the constant one, which is
            // possible only if the places of earlier ones are used again.
            ASSERT_EQ(placements[0].texture, placements[1].texture);
            ASSERT_LE(cache.TextureCount(), 3u);
        }
    }
}

TEST_F(RendererTest, ALargePictureLooksAlikeInTheSharedPageAndOnItsOwnFlashIncluded)
{
    // Large enough to be placed after the small pictures, small enough to fit the page beside them.
    const Sprite large =
        Picture(260, 260, {kRed, {0, 128, 255, 200}, kWhite, {40, 200, 0, 90}, kBlue, {0, 0, 0, 0}});
    const auto drawLarge = [&](Offscreen& target) {
        // Offsets that are no whole pixels make the filter mix neighbours. The flashed copy lies
        // exactly 32 to the right of the plain one, which lets the end of the test compare them
        // pixel by pixel, and the turned one stays above those rows.
        list.AddRect(large, {{0, 0}, {30, 30}}, Affine::From({1.3f, 1.6f}));
        list.AddRect(large, {{0, 0}, {30, 30}}, Affine::From({33.3f, 1.6f}), {}, {.flash = 0.6f});
        list.AddRect(large, {{-12, -10}, {12, 10}}, Affine::From({31.7f, 47.2f}, 17));
        const Bitmap picture = target.Capture(list);
        list.Begin(kScreen.Size());
        return picture;
    };
    // A large picture adds no page: a small one makes it.
    const Sprite small = Picture(4, 4, {kGreen});
    list.AddRect(small, kScreen, {});
    Render();
    const Bitmap fromThePage = drawLarge(screen);
    EXPECT_EQ(screen.Sprites().TextureCount(), 1u);

    // Small pictures that leave too little room take the page first.
    Offscreen crowded(kSide, kSide);
    std::vector<Sprite> smalls;
    for (int i = 0; i < 50; ++i)
        smalls.push_back(Picture(200, 200, {kGreen}));
    for (const Sprite& filler : smalls)
        list.AddRect(filler, kScreen, {});
    crowded.Capture(list);
    list.Begin(kScreen.Size());
    const Bitmap fromItsOwn = drawLarge(crowded);
    // Without this the comparison could pass for the wrong reason, with the picture read from a
    // shared page both times.
    ASSERT_EQ(crowded.Sprites().TextureCount(), 3u);

    // Texture coordinates in a wider texture round otherwise, which moves a filter's weight by a step now
    // and then: a level in a few pixels. A picture misplaced in the page would differ everywhere.
    size_t differing = 0;
    for (size_t i = 0; i < fromThePage.rgba.size(); ++i) {
        ASSERT_LE(std::abs(fromThePage.rgba[i] - fromItsOwn.rgba[i]), 1) << "byte " << i;
        differing += fromThePage.rgba[i] != fromItsOwn.rgba[i];
    }
    // The picture has 16384 bytes, so at most 163 of them may be off by that one level.
    EXPECT_LE(differing, fromThePage.rgba.size() / 100);
    // At reads from `shot`, so the picture to be examined is put there.
    shot = fromThePage;
    // A flash moves channels towards white and so lowers none. Of the 3072 channels compared, more
    // than 1000 have to rise, or a flash that does nothing would pass.
    int brighter = 0;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const Rgb plain = At(x, y), flashed = At(x + 32, y);
            for (size_t channel = 0; channel < 3; ++channel) {
                ASSERT_GE(flashed[channel], plain[channel]);
                brighter += flashed[channel] > plain[channel];
            }
        }
    }
    EXPECT_GT(brighter, 1000) << "the flash shows";
}

TEST_F(RendererTest, SmallPicturesWinBackAtOnceTheRoomThatALargeOneTook)
{
    SpriteCache cache(screen.Sdl(), {256, 256});
    const Sprite large = Picture(100, 100, {kBlue}), small = Picture(30, 30, {kRed});
    const auto& first = cache.Place(std::vector<Quad>{{&large}, {&small}});
    // The pointer is read out before the next Place, because `first` is a reference to what the
    // cache returned and may change with that call.
    const SDL_Texture* page = first[0].texture;
    ASSERT_EQ(first[1].texture, page);
    ASSERT_EQ(cache.TextureCount(), 1u);

    std::vector<Sprite> smalls;
    // These 59 cover 53,100 of the page's 65,536 pixels. The large picture would add 10,000, which
    // packs too tightly, so it has to move out for them.
    for (int i = 0; i < 59; ++i)
        smalls.push_back(Picture(30, 30, {kGreen}));
    std::vector<Quad> quads{{&large}};
    // The quads point at the sprites, so their addresses are taken once the vector has stopped
    // growing.
    for (const Sprite& sprite : smalls)
        quads.push_back({&sprite});
    const auto& placements = cache.Place(quads);
    EXPECT_EQ(cache.TextureCount(), 2u);
    EXPECT_NE(placements[0].texture, page);
    for (size_t i = 1; i < placements.size(); ++i)
        ASSERT_EQ(placements[i].texture, page) << "no second page";
}

TEST_F(RendererTest, ALargePictureMovesIntoThePageOnceWhatIsNoLongerDrawnMakesRoom)
{
    SpriteCache cache(screen.Sdl(), {256, 256});
    const Sprite large = Picture(100, 100, {kBlue});
    std::vector<Sprite> smalls;
    for (int i = 0; i < 56; ++i)
        smalls.push_back(Picture(30, 30, {kGreen}));
    std::vector<Quad> menu;
    for (const Sprite& sprite : smalls)
        menu.push_back({&sprite});
    menu.push_back({&large});
    // The first quad is a small picture, so its texture is the shared page. The large one, drawn
    // last, found no room there and has the second texture.
    const SDL_Texture* page = cache.Place(menu)[0].texture;
    ASSERT_EQ(cache.TextureCount(), 2u);

    // With the large picture alone being drawn, the small ones fall out of use. The move may take
    // some frames, and 600 is the most that the test waits.
    for (int frame = 0; frame < 600 && cache.TextureCount() > 1; ++frame)
        cache.Place(std::vector<Quad>{{&large}});
    EXPECT_EQ(cache.TextureCount(), 1u);
    EXPECT_EQ(cache.Place(std::vector<Quad>{{&large}})[0].texture, page);
}

TEST_F(RendererTest, WhatAnOpaquePictureOverTheWholeScreenHidesIsNotLoaded)
{
    const Rect beyond{{-9, -9}, {kSide + 9, kSide + 9}}, short1{{0, 0}, {kSide, kSide - 1}};
    // The covers that hide are the exact screen, a larger rect and a mirrored one, which runs from
    // 64 back to 0. Each of the others lacks one condition: opaque pixels, full alpha, no clip,
    // the top row, or corners that stay covered when the rect is turned.
    const struct {
        bool isTranslucent;
        Rect rect;
        Affine place;
        float alpha;
        bool isClipped;
        bool hides;
    } cases[] = {
        {false, kScreen, {}, 1, false, true},
        {false, beyond, {}, 1, false, true},
        {false, kScreen, Affine::From({kSide, 0}, 0, {-1, 1}), 1, false, true},
        {true, kScreen, {}, 1, false, false},
        {false, kScreen, {}, 0.995f, false, false},
        {false, kScreen, {}, 1, true, false},
        {false, short1, {}, 1, false, false},
        {false, beyond, Affine::From({}, 10), 1, false, false},
    };
    for (int i = 0; const auto& test : cases) {
        SCOPED_TRACE(i++);
        const Sprite cover =
            Picture(8, 8, {kBlue, {0, 0, 255, static_cast<uint8_t>(test.isTranslucent ? 254 : 255)}});
        const auto draw = [&](const Sprite& behind) {
            list.AddRect(behind, kScreen, {});
            if (test.isClipped)
                list.PushClip(short1);
            list.AddRect(cover, test.rect, test.place, Color::white.WithAlpha(test.alpha));
            Render();
        };
        // The first frame loads all, since it has yet to learn that the cover is opaque.
        Log::ClearErrors();
        // Neither file exists, so an attempt to load one leaves an error, and the count of errors
        // tells what was loaded.
        const Sprite behind{.file = "/nowhere/behind.png"}, later{.file = "/nowhere/later.png"};
        draw(behind);
        EXPECT_EQ(Log::Errors().size(), 1u);
        draw(later);
        // The error about `behind` is still in the log. A second one means that `later` was tried
        // although it lay beneath the cover.
        EXPECT_EQ(Log::Errors().size(), test.hides ? 1u : 2u);
        EXPECT_THAT(At(32, 32), IsColor(0, 0, 255));
    }
}

TEST_F(RendererTest, AScreenfulGoesInTheFirstFrameThatDoesNotDrawIt)
{
    SpriteCache cache(screen.Sdl());
    const Sprite backdrop = Picture(1024, 1024, {kBlue}), scene = Picture(300, 300, {kRed});
    cache.Place(std::vector<Quad>{{&backdrop}, {&scene}});
    EXPECT_EQ(cache.TextureCount(), 2u);
    cache.Place(std::vector<Quad>{{&scene}});
    EXPECT_EQ(cache.TextureCount(), 1u);
    // A large picture that is not a screenful stays for a while, in case it is drawn again.
    cache.Place(std::vector<Quad>{{&backdrop}});
    // The backdrop is loaded anew, while the scene, no longer drawn, still has its texture.
    EXPECT_EQ(cache.TextureCount(), 2u);
}

TEST_F(RendererTest, TheFrameThatDropsAScreenfulLooksAsIfItHadNeverBeenThere)
{
    // The ghost is translucent and covers the lower half, so anything left over from the backdrop
    // would shine through it or stand above it.
    const Sprite backdrop = Picture(1024, 1024, {kBlue}), ghost = Picture(4, 4, {{255, 0, 0, 100}});
    const auto drawGhost = [&] { list.AddRect(ghost, {{0, 0}, {kSide, kSide / 2}}, {}); };
    list.AddRect(backdrop, kScreen, {});
    drawGhost();
    Render();
    drawGhost();
    Render();
    EXPECT_EQ(screen.Sprites().TextureCount(), 1u);

    Offscreen fresh(kSide, kSide);
    drawGhost();
    // A screen that never held the backdrop gives the reference, and the two have to agree byte
    // for byte.
    EXPECT_EQ(shot.rgba, fresh.Capture(list).rgba);
}

TEST_F(RendererTest, APictureDecodedAheadIsDrawnAndItsFaultIsReportedOnce)
{
    const TempFolder folder;
    const std::string file = folder.Path() + "/first.png", missing = folder.Path() + "/missing.png";
    SavePng(Picture(3, 3, {kGreen}).bitmap, file);
    // The margin has to be the cache's own, since a picture decoded with another one is not handed
    // out.
    screen.Sprites().TakeFrom(PicturesAhead({file, missing}, SpriteCache::kMargin));
    // The log is cleared after the handover, so the one error found below was reported while
    // drawing.
    Log::ClearErrors();
    const Sprite first{.file = file}, unreadable{.file = missing};
    for (int frame = 0; frame < 2; ++frame) {
        list.AddRect(first, kScreen, {});
        list.AddRect(unreadable, kScreen, {});
        Render();
    }
    EXPECT_THAT(At(0, 0), IsColor(0, 255, 0));
    EXPECT_THAT(At(63, 63), IsColor(0, 255, 0));
    EXPECT_THAT(Log::Errors(), ElementsAre(HasSubstr("missing.png")));
}

TEST_F(RendererTest, AnUnreadableSpriteIsReportedOnceAndSkipped)
{
    // A picture's header claims its size: this one would take 14 GB to decode.
    const TempFolder folder;
    // The length is given because the zero bytes would end a plain string early: 8 of signature, 8
    // of length and type, 13 of header data and 4 of checksum make 33.
    folder.Write("huge.png", std::string_view("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\xea\x60\0\0\xea\x60"
                                              "\x08\x06\0\0\0\0\0\0\0",
                                              33));
    const std::pair<std::string, const char*> cases[] = {
        {"/nowhere/wheel.png", "wheel.png"},
        {folder.Path() + "/huge.png",
         "huge.png: a picture of 60000x60000 pixels, more than the renderer holds"},
    };
    for (const auto& [file, report] : cases) {
        Log::ClearErrors();
        const Sprite unreadable{.file = file}, blue = Picture(1, 1, {kBlue});
        // The second frame would repeat the report if the failure were not remembered. The blue
        // beneath shows that the rest of the frame is still drawn.
        for (int frame = 0; frame < 2; ++frame) {
            list.AddRect(blue, kScreen, {});
            list.AddRect(unreadable, kScreen, {});
            Render();
        }
        EXPECT_THAT(At(9, 9), IsColor(0, 0, 255));
        EXPECT_THAT(Log::Errors(), ElementsAre(HasSubstr(report)));
    }
}

TEST(LetterboxTest, TheScreenGrowsWithTheWindowAndThenGetsBars)
{
    // Window y goes down and screen y up. A window of 540x1100 shows 2 units a pixel and is
    // filled. At 1000x960 the 1080 units need 540 pixels, which leaves bars of 230 at the sides.
    // At 540x1400 the height stops at 2400 units, or 1200 pixels, with bars of 100 above and
    // below, so the lower edge is at 1300.
    const struct {
        Vector2 window;
        float height;
        Vector2 lowerLeft;
    } cases[] = {
        {{540, 1100}, 2200, {0, 1100}}, {{1000, 960}, 1920, {230, 960}}, {{540, 1400}, 2400, {0, 1300}}};
    for (const auto& [window, height, lowerLeft] : cases) {
        const Letterbox box(window);
        EXPECT_EQ(box.screenSize.y, height);
        EXPECT_EQ(box.ToScreen(lowerLeft), Vector2{});
        EXPECT_EQ(box.ToScreen(window / 2), box.screenSize / 2);
    }
}
