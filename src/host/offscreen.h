#pragma once

#include "host/batch_renderer.h"

/// The game's renderer without a window or a display, for screenshots.
class Offscreen {
public:
    Offscreen(int width, int height);

    Bitmap Capture(const DrawList& list);

    int Batches() const { return batchRenderer.Batches(); }
    SDL_Renderer* Sdl() const { return renderer.get(); }
    SpriteCache& Sprites() { return batchRenderer.Sprites(); }

private:
    SDL_Rect area;
    SdlSubsystem video;
    SdlHandle<SDL_Window> window;
    SdlHandle<SDL_Renderer> renderer;
    BatchRenderer batchRenderer;
};
