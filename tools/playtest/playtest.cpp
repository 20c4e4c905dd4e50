/*
 * Drives the game frame by frame on a clock derived from the number of frames run. Host() and
 * Started() make the simulated platform and the app on first use; Put works only before the app
 * exists. Boot, Wait, Tap and Touch all pass time through Step, which throws once the device has
 * recorded a failure. Quit drops app and host but keeps the options for the next launch.
 */
#include "playtest/playtest.h"

#include "app/app.h"
#include "engine/core/log.h"
#include "playtest/selector.h"
#include "playtest/simulated_host.h"

#include <fmt/core.h>

namespace {

constexpr int kMostStartUpFrames = 3600;
constexpr int kTapHeldFrames = 2;
constexpr int kFramesAfterTap = 30;

} // namespace

Playtest::Playtest(PlayOptions options) : options(std::move(options)) {}

// Defined here because the header only declares App and SimulatedHost. Members go in reverse
// order, so the app is gone before the host whose saves it uses.
Playtest::~Playtest() = default;

SimulatedHost& Playtest::Host()
{
    if (!host)
        host = std::make_unique<SimulatedHost>(options);
    return *host;
}

App& Playtest::Started()
{
    if (!app) {
        // A later launch with the same seed must not hand out the ids that the save already holds.
        for (const auto& [key, json] : Host().saves.Committed())
            host->device.Stir(json);
        app = std::make_unique<App>(host->GetPlatform(), host->saves, host->EngineOptions());
    }
    return *app;
}

void Playtest::Put(const std::string& key, const std::string& json)
{
    if (app)
        throw std::runtime_error("put must come before boot");
    Host().saves.Write(key, json);
    host->saves.Commit();
    // Reading the committed record back is how a failed write shows up here.
    if (CommittedRecord(key) != json)
        throw std::runtime_error("the record could not be written");
}

void Playtest::Boot()
{
    // Asking Started() in the condition launches the game even when no frame turns out to be
    // needed. After 3600 frames without an end, the first logged error is reported if there is
    // one.
    for (int frame = 0; !Started().IsLoaded(); ++frame) {
        if (frame == kMostStartUpFrames) {
            const auto errors = Log::Errors();
            throw std::runtime_error(errors.empty() ? "start-up does not end" : errors.front());
        }
        Step();
    }
    // Step reports a failure only when it runs; this also catches one when the loop has not
    // turned.
    if (host->device.failure)
        throw std::runtime_error(*host->device.failure);
}

void Playtest::Quit()
{
    // The app goes first, as it works on the host's platform and saves. A temporary data folder
    // goes with the host, so its records do not reach the next launch.
    app.reset();
    host.reset();
    framesRun = 0;
}

void Playtest::Step(int frames)
{
    Started();
    SimulatedDevice& device = host->device;
    // A failure ends the loop early. It stays recorded, so later steps run no frame and throw
    // again until Quit.
    for (int frame = 0; frame < frames && !device.failure; ++frame) {
        // Whole seconds: at 60 frames a second, frames 1 to 59 see 0 and frame 60 sees 1. The
        // count rises first, so a frame sees the time at its own end.
        device.secondsPassed = ++framesRun / options.fps;
        app->Frame(1.f / static_cast<float>(options.fps));
    }
    if (device.failure)
        throw std::runtime_error(*device.failure);
}

int Playtest::Wait(std::string_view selector, int mostFrames)
{
    // Parsed before the game starts, so a malformed selector costs no launch.
    const Selector wanted(selector);
    Started();
    int frames = 0;
    for (; wanted.Matches().empty(); ++frames) {
        // The selector is tried before each step and once after the last: a limit of 5 means up to
        // 5 frames and 6 looks, and 0 means one look.
        if (frames == mostFrames)
            throw std::runtime_error(fmt::format("nothing matches {} after {} frames", selector, frames));
        Step();
    }
    return frames;
}

std::vector<SeenObject> Playtest::Find(std::string_view selector) const
{
    const Selector wanted(selector);
    std::vector<SeenObject> objects;
    // Before the start nothing matches, but a malformed selector has already thrown.
    if (app)
        for (const Node* node : wanted.Matches())
            objects.emplace_back(*node);
    return objects;
}

SeenObject Playtest::Get(std::string_view selector) const
{
    const std::vector<SeenObject> objects = Find(selector);
    if (objects.empty())
        throw std::runtime_error(fmt::format("nothing matches {}", selector));
    return objects.front();
}

void Playtest::Tap(std::string_view selector)
{
    // Read once, so the finger lifts where it came down even if the object has moved meanwhile. A
    // tap takes 32 frames in all.
    const Vector2 center = Get(selector).screen;
    Input::PostTouch(0, TouchPhase::Began, center);
    Step(kTapHeldFrames);
    Input::PostTouch(0, TouchPhase::Ended, center);
    Step(kFramesAfterTap);
}

void Playtest::Touch(TouchPhase phase, Vector2 screenPoint)
{
    Started();
    Input::PostTouch(0, phase, screenPoint);
    Step();
}

void Playtest::SetAds(AdMode mode)
{
    // Kept in the options too, so that a host made later, even after Quit, begins with this mode.
    options.ads = mode;
    if (host)
        host->services.ads.SetMode(mode);
}

std::optional<std::string> Playtest::CommittedRecord(const std::string& key)
{
    const auto& records = Host().saves.Committed();
    return records.contains(key) ? std::optional(records.at(key)) : std::nullopt;
}

void Playtest::Draw(DrawList& picture)
{
    Started().Draw(picture);
}

int Playtest::Shot(const std::string& pngFile)
{
    DrawList picture;
    Draw(picture);
    // Draw has started the game, so the host exists from here on.
    host->SaveShot(picture, pngFile);
    return host->Batches();
}

Playtest::Statistics Playtest::Stats() const
{
    // Starts nothing: without a host or an app, their numbers stay 0 and their errors are left
    // out.
    Statistics stats{framesRun};
    if (host)
        stats.errors = host->notices;
    if (app) {
        stats.objects = Scene::Get().NodesAlive();
        stats.created = Scene::Get().NodesEverCreated();
        std::ranges::move(Log::Errors(), std::back_inserter(stats.errors));
    }
    return stats;
}
