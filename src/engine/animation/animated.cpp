#include "engine/animation/animated.h"

#include "engine/core/engine_local.h"
#include "engine/core/log.h"

namespace {
/// One that stops leaves a hole, so that the list can change while it is walked.
EngineLocal<std::vector<Animated*>> advancing;
} // namespace

void Animated::AdvanceAll(float seconds)
{
    std::vector<Animated*>& list = *advancing;
    std::erase(list, nullptr);
    const size_t count = list.size();
    for (size_t i = 0; i < count; ++i)
        list[i]->listIndex = static_cast<int>(i);
    for (size_t i = 0; i < count; ++i)
        if (Animated* animated = list[i])
            Guarded([&] { animated->Advance(seconds); });
}

void Animated::StartAdvancing()
{
    if (listIndex >= 0)
        return;
    listIndex = static_cast<int>(advancing->size());
    advancing->push_back(this);
}

void Animated::StopAdvancing()
{
    if (listIndex >= 0)
        (*advancing)[std::exchange(listIndex, -1)] = nullptr;
}
