#pragma once

#include "engine/core/engine_local.h"
#include "engine/scene/component.h"
#include "engine/tasks/task.h"

#include <string_view>

class MainGameLogic;

/// Starts the game behind the loading screen. Singletons set themselves up on first use; the sequence here
/// fixes the order in which that happens.
class AppInit final : public Component {
public:
    /// A new GUID for each launch.
    static inline EngineLocal<std::string> AppOpenID;
    static inline bool IsDestroy = false;

    static void DebugInfo(std::string_view content);

    void Describe(Fields& fields) override;

private:
    void Created() override;
    void Started() override;
    void Destroyed() override { IsDestroy = true; }

    Task<> StartOrFail();
    Task<> StartUp();

    int targetFrameRate = 60;
    Ref<MainGameLogic> mainGameLogic;
};
