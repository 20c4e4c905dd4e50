#pragma once

#include "framework/core/coroutine_controller.h"

namespace QuellanSdk {

/// The game's, except that stopping it also lifts a pause.
class CoroutineInfo final : public Game::CoroutineInfo {
public:
    using FinishedDelegate = Callback<>;
    using Game::CoroutineInfo::CoroutineInfo;

    void Stop() override
    {
        Game::CoroutineInfo::Stop();
        Unpause();
    }
};

/// Its Instance is the game's own controller.
struct CoroutineController : Game::CoroutineController {
    CoroutineController() = delete;

    static std::shared_ptr<CoroutineInfo> CreateCoroutine(Task<> routine)
    {
        return std::make_shared<CoroutineInfo>(std::move(routine));
    }
};

} // namespace QuellanSdk
