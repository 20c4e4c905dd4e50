#include "host/png.h"

#include "host/sdl_handle.h"

#include <SDL_image.h>

#include <array>
#include <fstream>

Bitmap LoadPng(const std::string& file)
{
    const std::string failure = "cannot read " + file;
    auto surface = Own(IMG_Load(file.c_str()), failure);
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface = Own(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0), failure);
    const auto* pixels = static_cast<const uint8_t*>(surface->pixels);
    return {surface->w, surface->h, {pixels, pixels + surface->pitch * surface->h}};
}

void RefuseLargerThan(const std::string& file, int width, int height)
{
    // The signature, then the first chunk, which is the header: length, "IHDR", width and height big-endian.
    constexpr std::string_view kStart("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    std::array<unsigned char, 24> start{};
    std::ifstream(file, std::ios::binary).read(reinterpret_cast<char*>(start.data()), start.size());
    if (std::string_view(reinterpret_cast<const char*>(start.data()), kStart.size()) != kStart)
        return;
    const auto side = [&](int at) {
        return uint32_t{start[at]} << 24 | uint32_t{start[at + 1]} << 16 | uint32_t{start[at + 2]} << 8 |
               start[at + 3];
    };
    const uint32_t claimedWidth = side(16), claimedHeight = side(20);
    if (claimedWidth > static_cast<uint32_t>(width) || claimedHeight > static_cast<uint32_t>(height))
        throw std::runtime_error(file + ": a picture of " + std::to_string(claimedWidth) + "x" +
                                 std::to_string(claimedHeight) + " pixels, more than the renderer holds (" +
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
