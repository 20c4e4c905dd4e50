#include "host/png.h"

#include "host/sdl_handle.h"

#include <SDL_image.h>

Bitmap LoadPng(const std::string& file)
{
    const std::string failure = "cannot read " + file;
    auto surface = Own(IMG_Load(file.c_str()), failure);
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface = Own(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0), failure);
    const auto* pixels = static_cast<const uint8_t*>(surface->pixels);
    return {surface->w, surface->h, {pixels, pixels + surface->pitch * surface->h}};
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
