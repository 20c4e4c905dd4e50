/*
 * Draws a list with the batch renderer into a window of SDL's offscreen driver and reads the
 * pixels back as RGBA.
 */
#include "host/offscreen.h"

namespace {

SdlSubsystem StartVideoWithoutDisplay()
{
    // Set before the video subsystem starts, which is when the driver is chosen. The override
    // priority beats a driver named in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    return SdlSubsystem(SDL_INIT_VIDEO);
}

} // namespace

Offscreen::Offscreen(int width, int height)
    : area{0, 0, width, height}, video(StartVideoWithoutDisplay()),
      window(Own(SDL_CreateWindow("", 0, 0, width, height, 0), "cannot draw off screen")),
      renderer(Own(SDL_CreateRenderer(window.get(), -1, 0), "cannot draw off screen")),
      batchRenderer(renderer.get())
{
}

Bitmap Offscreen::Capture(const DrawList& list)
{
    batchRenderer.Draw(list, area);
    Bitmap picture{area.w, area.h, std::vector<uint8_t>(size_t{4} * area.w * area.h)};
    if (SDL_RenderReadPixels(Sdl(), &area, SDL_PIXELFORMAT_RGBA32, picture.rgba.data(), area.w * 4) != 0)
        ThrowSdlError("cannot read the picture back");
    return picture;
}
