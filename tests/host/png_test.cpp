/*
 * Writes small PNG files into a temporary folder and checks what LoadPng, PicturesAhead and
 * IsOpaque make of them. SaveSample is the reference for decoding: it saves a surface through
 * SDL_image and returns the RGBA bytes that loading has to give back. The test of pictures decoded
 * ahead compares with LoadPng itself, so it relies on the first test for the bytes being right.
 */
#include "host/bitmap_margin.h"
#include "host/pictures_ahead.h"
#include "host/png.h"
#include "host/sdl_handle.h"
#include "support/temp_folder.h"

#include <SDL_image.h>
#include <cstring>
#include <gmock/gmock.h>

namespace {

// The sides differ, so that swapped axes show. Three pixels of RGB24 are 9 bytes, which SDL pads
// to a pitch of 12, so a loader that takes rows as packed fails too.
constexpr int kWidth = 3, kHeight = 2;

/// Writes a picture of every pixel different, in `format`, and gives the RGBA bytes that it holds.
std::vector<uint8_t> SaveSample(const std::string& file, SDL_PixelFormatEnum format)
{
    const auto surface = Own(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, format), "surface");
    std::vector<uint8_t> expected;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            // Both channels of position stay within a byte: the last pixel, x 2 and y 1, gets r
            // 87, g 93, b 140 and a 210.
            const auto r = static_cast<uint8_t>(40 * x + 7), g = static_cast<uint8_t>(90 * y + 3),
                       b = static_cast<uint8_t>(200 - 30 * x), a = static_cast<uint8_t>(60 + 50 * (x + y));
            const bool isOpaque = !SDL_ISPIXELFORMAT_ALPHA(format);
            const Uint32 pixel = SDL_MapRGBA(surface->format, r, g, b, a);
            // Rows are found by the pitch, since they may be padded. For RGB24 three of the
            // pixel's four bytes are copied; the fourth would run into the next pixel, or past the
            // last row.
            std::memcpy(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch +
                            x * surface->format->BytesPerPixel,
                        &pixel, surface->format->BytesPerPixel);
            // RGB24 has no place for alpha, so the file loses it and decoding has to fill in 255.
            expected.insert(expected.end(), {r, g, b, isOpaque ? uint8_t{255} : a});
        }
    }
    if (IMG_SavePNG(surface.get(), file.c_str()) != 0)
        ThrowSdlError(file);
    return expected;
}

} // namespace

TEST(PngTest, DecodesOpaqueAndTranslucentPicturesWithTheirEdgeRepeated)
{
    const TempFolder folder;
    for (const auto format : {SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_RGB24}) {
        const std::string file = folder.Path() + "/sample.png";
        const std::vector<uint8_t> expected = SaveSample(file, format);
        EXPECT_EQ(LoadPng(file).rgba, expected);

        const int margin = 2;
        const Bitmap framed = LoadPng(file, margin);
        ASSERT_EQ(framed.width, kWidth + 2 * margin);
        ASSERT_EQ(framed.height, kHeight + 2 * margin);
        for (int y = 0; y < framed.height; ++y) {
            for (int x = 0; x < framed.width; ++x) {
                // With a margin of 2 the seven framed columns come from columns 0, 0, 0, 1, 2, 2,
                // 2 of the picture.
                const int fromX = std::clamp(x - margin, 0, kWidth - 1),
                          fromY = std::clamp(y - margin, 0, kHeight - 1);
                const auto at = [](const std::vector<uint8_t>& rgba, int width, int px, int py) {
                    return std::vector(rgba.begin() + 4 * (py * width + px),
                                       rgba.begin() + 4 * (py * width + px + 1));
                };
                ASSERT_EQ(at(framed.rgba, framed.width, x, y), at(expected, kWidth, fromX, fromY))
                    << SDL_GetPixelFormatName(format) << " at " << x << ", " << y;
            }
        }
    }
}

TEST(PngTest, AFileThatIsNotAPictureIsNamed)
{
    const TempFolder folder;
    folder.Write("notes.png", "not a picture");
    EXPECT_THAT([&] { LoadPng(folder.Path() + "/notes.png", 1); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("notes.png")));
    EXPECT_THAT([&] { LoadPng(folder.Path() + "/missing.png"); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("missing.png")));
}

TEST(PngTest, APictureDecodedAheadIsTakenOnceAsLoadPngWouldGiveIt)
{
    const TempFolder folder;
    const std::string file = folder.Path() + "/first.png", missing = folder.Path() + "/missing.png";
    SaveSample(file, SDL_PIXELFORMAT_RGBA32);
    PicturesAhead ahead({file, missing}, 1);

    // A margin other than the one decoded with gives nothing, and leaves the picture there for the
    // next call.
    EXPECT_EQ(ahead.Take(file, 2), std::nullopt);
    const std::optional<Bitmap> taken = ahead.Take(file, 1);
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->rgba, LoadPng(file, 1).rgba);
    EXPECT_EQ(ahead.Take(file, 1), std::nullopt);
    // The constructor did not throw for the missing file: the failure is kept until that file is
    // taken.
    EXPECT_THAT([&] { ahead.Take(missing, 1); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("missing.png")));
}

TEST(PngTest, APictureIsOpaqueOnlyWhenEachOfItsPixelsIs)
{
    // Odd counts of pixels leave one beside the words that the rest is read in.
    for (const auto& [width, height] : {std::pair{1, 1}, {3, 1}, {4, 4}, {5, 3}}) {
        Bitmap picture{width, height};
        for (int i = 0; i < width * height; ++i)
            picture.rgba.insert(picture.rgba.end(), {0, 128, 254, 255});
        EXPECT_TRUE(IsOpaque(picture));
        // One pixel at a time gets 254, the alpha nearest to opaque, and is put back afterwards,
        // so that no other pixel can give the answer.
        for (size_t alpha = 3; alpha < picture.rgba.size(); alpha += 4) {
            SCOPED_TRACE(testing::Message() << width << "x" << height << ", pixel " << alpha / 4);
            picture.rgba[alpha] = 254;
            EXPECT_FALSE(IsOpaque(picture));
            picture.rgba[alpha] = 255;
        }
    }
}
