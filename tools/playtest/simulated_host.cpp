/*
 * Sets up what the game needs to run without a window: a data folder, the stores and services in
 * it, a simulated device and, for shots, an offscreen renderer. The playtest takes the platform
 * and the engine options from here when it makes the app.
 */
#include "playtest/simulated_host.h"

#include "engine/core/numbers.h"
#include "engine/platform/screen.h"
#include "host/letterbox.h"
#include "host/offscreen.h"
#include "host/paths.h"
#include "host/png.h"

#include <filesystem>

namespace fs = std::filesystem;

SimulatedHost::DataFolder::DataFolder(const std::string& wanted) : path(wanted), isTemporary(wanted.empty())
{
    if (!isTemporary)
        return;
    // mkdtemp overwrites the X's in place, so path then holds the real name.
    path = fs::temp_directory_path() / "stackwagon-XXXXXX";
    if (!mkdtemp(path.data()))
        throw std::runtime_error("cannot make " + path);
}

SimulatedHost::DataFolder::~DataFolder()
{
    // With an error code remove_all does not throw for a file it cannot delete, which would end
    // the program in a destructor.
    if (std::error_code ignored; isTemporary)
        fs::remove_all(path, ignored);
}

// Members are made in the header's order: the folder before the stores that open files in it, and
// the notices before the saves that report to them. They go in reverse, so the folder is removed
// last of these.
SimulatedHost::SimulatedHost(const PlayOptions& options)
    : options(options), dataFolder(options.dataFolder), device(options.now, options.language, options.seed),
      saves(dataFolder.path,
            [this](const std::string& message) {
                // Goes to stderr, as stdout carries the script's answers.
                std::fprintf(stderr, "%s\n", notices.emplace_back(message).c_str());
            }),
      preferences(dataFolder.path), services(dataFolder.path, device, AdPace::Scripted)
{
    services.ads.SetMode(options.ads);
    Screen::SetHeight(Letterbox(options.size).screenSize.y);
}

SimulatedHost::~SimulatedHost() = default;

Engine::Options SimulatedHost::EngineOptions() const
{
    if (options.resourceFolder.empty())
        return {{ShippedResourceFolder()}, options.seed};
    return {{options.resourceFolder, ShippedResourceFolder()}, options.seed};
}

void SimulatedHost::SaveShot(const DrawList& picture, const std::string& pngFile)
{
    if (!offscreen) {
        // Later shots reuse this size; the host's copy of the options does not change.
        const Vector2 size = Letterbox(options.size).area.Size();
        offscreen = std::make_unique<Offscreen>(ToInt(std::round(size.x)), ToInt(std::round(size.y)));
    }
    SavePng(offscreen->Capture(picture), pngFile);
}

int SimulatedHost::Batches() const
{
    return offscreen ? offscreen->Batches() : 0;
}
