#pragma once

#include "engine/platform/input.h"
#include "playtest/play_options.h"
#include "playtest/seen_object.h"

#include <memory>

class App;
class DrawList;
class SimulatedHost;

/// Plays the real game as a player does, on a simulated clock. Whatever cannot be done throws.
/// The game starts with the first frame that is asked for.
class Playtest {
public:
    struct Statistics {
        int64_t frames = 0;
        size_t objects = 0;
        size_t created = 0;
        std::vector<std::string> errors;
    };

    /// They may change until the first call.
    PlayOptions options;

    explicit Playtest(PlayOptions options = {});
    ~Playtest();

    /// Writes a save record, before the game starts.
    void Put(const std::string& key, const std::string& json);
    /// Runs start-up until the loading screen is gone.
    void Boot();
    /// Shuts down in order. The next Boot is a new launch.
    void Quit();

    void Step(int frames = 1);
    /// Runs frames until the selector matches, and gives their number.
    int Wait(std::string_view selector, int mostFrames);
    std::vector<SeenObject> Find(std::string_view selector) const;
    /// The first match.
    SeenObject Get(std::string_view selector) const;
    /// Whatever lies on top at the first match's centre gets the touch.
    void Tap(std::string_view selector);
    /// Finger 0, for one frame.
    void Touch(TouchPhase phase, Vector2 screenPoint);
    void SetAds(AdMode mode);

    std::optional<std::string> CommittedRecord(const std::string& key);
    /// Lists what a frame would draw, without rendering it.
    void Draw(DrawList& picture);
    /// Gives the number of batches drawn.
    int Shot(const std::string& pngFile);
    Statistics Stats() const;

private:
    SimulatedHost& Host();
    App& Started();

    std::unique_ptr<SimulatedHost> host;
    std::unique_ptr<App> app;
    int64_t framesRun = 0;
};
