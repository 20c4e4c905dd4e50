/*
 * Runs the desktop game from the command line to the exit status. The arguments are checked first,
 * then the window opens, and Play builds the platform's parts and the App and loops over events,
 * simulation, drawing and pacing until the window closes. Errors travel up as exceptions: once
 * there is a window it shows them, and before that they go to stderr.
 */
#include "app/app.h"
#include "engine/platform/foreground.h"
#include "engine/platform/screen.h"
#include "engine/resources/resources.h"
#include "host/command_line.h"
#include "host/desktop_device.h"
#include "host/event_pump.h"
#include "host/fonts.h"
#include "host/frame_pacer.h"
#include "host/heap.h"
#include "host/hyphenation.h"
#include "host/mixer_audio.h"
#include "host/paths.h"
#include "host/services/local_services.h"
#include "host/sqlite_preferences.h"
#include "host/sqlite_save_store.h"
#include "host/video_module.h"
#include "host/window.h"

#include <fmt/core.h>
#include <random>
#include <utility>

namespace {

constexpr const char* kTitle = "Stackwagon";
// Tells wrong arguments apart from EXIT_FAILURE, which stands for a game that could not run.
constexpr int kUsageError = 2;
constexpr const char* kUsage = R"(Usage: stackwagon [--data-dir DIR]

  --data-dir DIR  keep the save and the settings in DIR (default: ~/.local/share/Stackwagon)
  --help          show this text
  --version       show the version
)";

/// Returns when the player closes the window; throws when the game cannot go on.
void Play(Window& window, const std::string& dataFolder)
{
    // App keeps a reference to this store and is given pointers to the parts below, so all of them
    // are declared before it and destroyed after it.
    SqliteSaveStore saves(dataFolder, [&](const std::string& message) { window.Tell(message); });
    SqlitePreferences preferences(dataFolder);
    DesktopDevice device;
    MixerAudio audio;
    SystemFonts fonts;
    SystemHyphenation hyphenation;
    VideoModule video;
    LocalServices services(dataFolder, device, AdPace::RealTime);

    App app(services.AddedTo({&device, &saves, &preferences, &audio, &fonts, &hyphenation, &video}), saves,
            {{ShippedResourceFolder()}, std::random_device()()});
    EventPump events(window);
    FramePacer pacer;
    DrawList picture;
    bool hasIcon = false;
    while (events.Pump()) {
        // Set before the wait below, so that the game already counts as hidden while the loop
        // sleeps.
        Foreground::SetHidden(window.IsMinimized());
        if (window.IsMinimized()) {
            // A minimized game is neither stepped nor drawn; waiting for an event keeps the loop
            // from spinning meanwhile.
            events.WaitForEvent();
            continue;
        }
        // Comes after the events and before the frame, so that a resize already counts for the
        // frame about to be simulated.
        Screen::SetHeight(window.ScreenHeight());
        app.Frame(pacer.BeginFrame());
        // Start-up fails inside a coroutine and leaves its message with the device. Throwing it
        // here, before anything is drawn, ends the loop and lets Run show it.
        if (device.Failure())
            throw std::runtime_error(*device.Failure());
        app.Draw(picture);
        window.Present(picture);
        // Reading the icon can wait until the window shows its first frame.
        if (!std::exchange(hasIcon, true))
            if (const Sprite* icon = Resources::GetSprite("Loading/icon"))
                window.SetIcon(icon->file);
        // The rate is read anew each time, as AppInit sets it only after the device exists.
        pacer.WaitForNextFrame(device.TargetFrameRate());
    }
}

int Run(const CommandLine& commandLine)
{
    // Decoding the loading screen's two largest pictures is most of the first frame's work, and can be done
    // while the window opens.
    const std::string loading = ShippedResourceFolder() + "/Atlas/Loading/";
    // Outside the try block on purpose: if the window cannot open there is nothing to show a
    // message in, so main prints the error.
    Window window(kTitle, {loading + "backdrop.png", loading + "logo.png"});
    try {
        // App instantiates the first scene before the loop sets the height for the first time, so
        // it is needed here too.
        Screen::SetHeight(window.ScreenHeight());
        const auto dataFolder = commandLine.Option("--data-dir");
        Play(window, dataFolder ? *dataFolder : DefaultDataFolder());
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        // The window is still open here, because it was created outside the try block.
        window.Tell(error.what());
        return EXIT_FAILURE;
    }
}

} // namespace

int main(int count, char** arguments)
{
    ReturnLargeBlocksAtOnce();
    try {
        const CommandLine commandLine(count, arguments, {"--data-dir"});
        // Checked ahead of the help and version flags, so a stray operand beside --help is still a
        // usage error.
        if (!commandLine.operands.empty())
            throw std::invalid_argument("unexpected argument " + commandLine.operands.front());
        if (commandLine.wantsHelp)
            fmt::print("{}", kUsage);
        else if (commandLine.wantsVersion)
            fmt::print("{} {}\n", kTitle, STACKWAGON_VERSION);
        else
            return Run(commandLine);
        return EXIT_SUCCESS;
    } catch (const std::invalid_argument& error) {
        // This handler must precede the general one, which would otherwise catch
        // std::invalid_argument as well and lose the usage text.
        fmt::print(stderr, "stackwagon: {}\n{}", error.what(), kUsage);
        return kUsageError;
    } catch (const std::exception& error) {
        fmt::print(stderr, "stackwagon: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
