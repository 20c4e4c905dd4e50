#include "engine/platform/foreground.h"

#include "engine/core/engine_local.h"
#include "engine/core/log.h"
#include "engine/platform/platform.h"

namespace {

struct State {
    Signal<bool> onPauseChanged;
    Ref<Cover> cover;
    bool isHidden = false;
    bool isPaused = false;
};

EngineLocal<State> state;

void Refresh()
{
    const bool isPaused = state->isHidden || state->cover;
    if (std::exchange(state->isPaused, isPaused) == isPaused)
        return;
    Platform::Get().audio->SetSuspended(isPaused);
    Guarded([&] { state->onPauseChanged(isPaused); });
}

} // namespace

Signal<bool>& Foreground::OnPauseChanged()
{
    return state->onPauseChanged;
}

void Foreground::SetHidden(bool isHidden)
{
    state->isHidden = isHidden;
    Refresh();
    // The system may end a hidden game without a word, so what the game saved as it went must be on the disk.
    if (SaveStore* saves = Platform::Get().saves; isHidden && saves)
        saves->Flush();
}

void Foreground::SetCover(Cover* cover)
{
    state->cover = cover;
    Refresh();
}

Cover* Foreground::CurrentCover()
{
    return state->cover.Get();
}
