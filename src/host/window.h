#pragma once

#include "host/batch_renderer.h"

/// The game's window on the desktop.
class Window {
public:
    /// Throws std::runtime_error, as when there is no display. The pictures in `firstFiles` are decoded while
    /// the window opens.
    explicit Window(const char* title, const std::vector<std::string>& firstFiles = {});

    void SetIcon(const std::string& pngFile);
    /// On stderr and in a message box, which waits for the player.
    void Tell(const std::string& message);
    void Present(const DrawList& list);

    bool IsMinimized() const;
    /// In the units of mouse events, which on a dense display are larger than pixels.
    Vector2 Size() const;
    /// The height of the game's screen that suits the window's shape.
    float ScreenHeight() const;

private:
    PicturesAhead firstPictures;
    SdlSubsystem video;
    SdlHandle<SDL_Window> window;
    SdlHandle<SDL_Renderer> renderer;
    BatchRenderer batchRenderer;
};
