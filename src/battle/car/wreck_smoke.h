#pragma once

#include "battle/effects/particle_manager.h"

/// What is left of a box or the rider.
inline void PlayWreckSmoke(Vector2 position)
{
    ParticleManager::PlayAt("车破坏烟雾", position);
}
