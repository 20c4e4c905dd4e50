#include "host/window.h"

#include "engine/core/numbers.h"
#include "engine/platform/screen.h"
#include "host/letterbox.h"

#include <SDL_image.h>
#include <csignal>

namespace {

constexpr const char* kNoDisplay = "no display to open a window on";
/// Of the desktop's height; the rest is for the title bar.
constexpr float kOpeningHeightShare = 0.9f;
constexpr SDL_Point kLeastSize{216, 384};
constexpr size_t kMessageColumns = 72;

bool IsSet(const char* variable)
{
    const char* value = SDL_getenv(variable);
    return value && *value;
}

/// Left to itself, SDL would fall back to a driver that shows nothing, and the game would run unseen.
SdlSubsystem StartVideo()
{
    const bool hasX11 = IsSet("DISPLAY");
    const bool hasWayland = IsSet("WAYLAND_DISPLAY");
    if (!hasX11 && !hasWayland && !IsSet("SDL_VIDEODRIVER"))
        throw std::runtime_error(kNoDisplay);
    SDL_SetHint(SDL_HINT_VIDEODRIVER, !hasWayland ? "x11" : hasX11 ? "x11,wayland" : "wayland");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    return SdlSubsystem(SDL_INIT_VIDEO);
}

SdlHandle<SDL_Window> OpenWindow(const char* title, const SdlSubsystem& video)
{
    if (!video)
        ThrowSdlError(kNoDisplay);
    SDL_Rect desktop{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(0, &desktop);
    const float scale =
        std::min({1.f, kOpeningHeightShare * desktop.h / Screen::kLeastHeight, desktop.w / Screen::kWidth});
    // A multiple of 9 by 16 leaves no sliver of a bar.
    const int unit = std::max(ToInt(Screen::kWidth * scale), kLeastSize.x) / 9;

    const auto open = [&](Uint32 flags) {
        return SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 9 * unit, 16 * unit,
                                flags | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    };
    // Asking for OpenGL now spares the renderer from closing the window and opening another.
    SDL_Window* window = open(SDL_WINDOW_OPENGL);
    return Own(window ? window : open(0), "cannot open a window");
}

/// SDL's message box breaks no lines by itself.
std::string Wrapped(std::string text)
{
    for (size_t i = 0, lineStart = 0, blank = 0; i < text.size(); ++i) {
        if (text[i] == '\n')
            lineStart = i + 1;
        else if (text[i] == ' ')
            blank = i;
        if (i >= lineStart + kMessageColumns && blank > lineStart) {
            text[blank] = '\n';
            lineStart = blank + 1;
        }
    }
    return text;
}

} // namespace

Window::Window(const char* title, const std::vector<std::string>& firstFiles)
    : firstPictures(firstFiles, SpriteCache::kMargin), video(StartVideo()), window(OpenWindow(title, video)),
      renderer(Own(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_PRESENTVSYNC), "cannot draw")),
      batchRenderer(renderer.get())
{
    batchRenderer.Sprites().TakeFrom(std::move(firstPictures));
    SDL_SetWindowMinimumSize(window.get(), kLeastSize.x, kLeastSize.y);
}

void Window::SetIcon(const std::string& pngFile)
{
    if (const SdlHandle<SDL_Surface> icon{IMG_Load(pngFile.c_str())})
        SDL_SetWindowIcon(window.get(), icon.get());
}

void Window::Tell(const std::string& message)
{
    // Not fmt::print, which throws when stderr is a file on the full disk that the message is about.
    std::fprintf(stderr, "stackwagon: %s\n", message.c_str());
    // SDL turns these signals into an event, which nobody reads while the box waits.
    const auto onInterrupt = std::signal(SIGINT, SIG_DFL);
    const auto onTerminate = std::signal(SIGTERM, SIG_DFL);
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, SDL_GetWindowTitle(window.get()), Wrapped(message).c_str(),
                             window.get());
    std::signal(SIGINT, onInterrupt);
    std::signal(SIGTERM, onTerminate);
}

void Window::Present(const DrawList& list)
{
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer.get(), &width, &height);
    const Rect area = Letterbox({static_cast<float>(width), static_cast<float>(height)}).area;
    const auto whole = [](float pixels) { return ToInt(std::round(pixels)); };
    batchRenderer.Draw(list,
                       {whole(area.min.x), whole(area.min.y), whole(area.Width()), whole(area.Height())});
    SDL_RenderPresent(renderer.get());
}

bool Window::IsMinimized() const
{
    return SDL_GetWindowFlags(window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
}

Vector2 Window::Size() const
{
    int width = 0, height = 0;
    SDL_GetWindowSize(window.get(), &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

float Window::ScreenHeight() const
{
    return Letterbox(Size()).screenSize.y;
}
