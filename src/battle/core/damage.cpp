/*
 * Defines two fixed hits without push or source, and the shared scratch hit.
 */
#include "battle/core/damage.h"

#include "engine/core/engine_local.h"

const Damage Damage::one{1, 0, nullptr};
const Damage Damage::max{9999, 0, nullptr};

Damage& Damage::GetTempDamage()
{
    static EngineLocal<Damage> tempDamage;
    return *tempDamage;
}
