#pragma once

#include "engine/draw/scene_painter.h"
#include "engine/platform/platform.h"
#include "engine/scene/scene.h"

/// The whole simulation. The host makes one, posts input, and calls Frame, and Draw when it wants a picture.
/// Only one exists at a time; its destruction leaves nothing behind for the next.
class Engine {
public:
    struct Options {
        /// The first folder that has a resource wins.
        std::vector<std::string> resourceFolders;
        uint64_t seed = 0;
        /// Only the bake's own check opens a folder that it has not passed yet.
        bool takesHalfBaked = false;
    };

    /// What `platform` points at must outlive the engine.
    Engine(const Platform& platform, const Options& options);
    Engine(const Engine&) = delete;
    ~Engine();

    void Frame(float seconds);
    void Draw(DrawList& list);

private:
    void RunGame();
    void RunCover();
    void RunPhysicsSteps();

    Platform platform;
    Scene scene;
    ScenePainter painter;
    /// Game time that the physics steps have yet to cover.
    double physicsDebt = 0;
};
