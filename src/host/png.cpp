#include "host/png.h"

#include "host/bitmap_margin.h"
#include "host/sdl_handle.h"

#include <SDL_image.h>

#include <array>
#include <fstream>
#include <png.h>

Bitmap LoadPng(const std::string& file, int margin)
{
    // libpng's own reader, not SDL_image's: that one decodes into a surface of its own, which then has to be
    // converted to RGBA and copied, three copies of a picture that each cost as much as the decoding.
    png_image image{.version = PNG_IMAGE_VERSION};
    const auto fail = [&]() -> Bitmap {
        const std::string message = image.message;
        png_image_free(&image);
        throw std::runtime_error("cannot read " + file + ": " + message);
    };
    if (!png_image_begin_read_from_file(&image, file.c_str()))
        return fail();
    image.format = PNG_FORMAT_RGBA;
    Bitmap bitmap = FramedBlank(static_cast<int>(image.width), static_cast<int>(image.height), margin);
    if (!png_image_finish_read(&image, nullptr, InnerRow(bitmap, margin, 0), bitmap.width * 4, nullptr))
        return fail();
    RepeatEdges(bitmap, margin);
    return bitmap;
}

std::optional<SDL_Point> PngSize(const std::string& file)
{
    // The signature, then the first chunk, which is the header: length, "IHDR", width and height big-endian.
    constexpr std::string_view kStart("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    std::array<unsigned char, 24> start{};
    std::ifstream(file, std::ios::binary).read(reinterpret_cast<char*>(start.data()), start.size());
    if (std::string_view(reinterpret_cast<const char*>(start.data()), kStart.size()) != kStart)
        return std::nullopt;
    const auto side = [&](int at) {
        const uint32_t value = uint32_t{start[at]} << 24 | uint32_t{start[at + 1]} << 16 |
                               uint32_t{start[at + 2]} << 8 | start[at + 3];
        return static_cast<int>(std::min<uint32_t>(value, INT32_MAX));
    };
    return SDL_Point{side(16), side(20)};
}

void RefuseLargerThan(const std::string& file, int width, int height)
{
    const auto claimed = PngSize(file);
    if (claimed && (claimed->x > width || claimed->y > height))
        throw std::runtime_error(file + ": a picture of " + std::to_string(claimed->x) + "x" +
                                 std::to_string(claimed->y) + " pixels, more than the renderer holds (" +
                                 std::to_string(width) + "x" + std::to_string(height) + ")");
}

void SavePng(const Bitmap& bitmap, const std::string& file)
{
    const std::string failure = "cannot write " + file;
    const auto surface =
        Own(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(bitmap.rgba.data()), bitmap.width,
                                               bitmap.height, 32, bitmap.width * 4, SDL_PIXELFORMAT_RGBA32),
            failure);
    if (IMG_SavePNG(surface.get(), file.c_str()) != 0)
        ThrowSdlError(failure);
}
