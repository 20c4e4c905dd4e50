/*
 * Throws an object with a force and blows it up when its stopwatch runs out. SetData ties it to
 * its row, its creator and the fuse, so it must precede Trigger; Boom then deals the blast and
 * recycles the object.
 */
#include "battle/projectiles/throwing_obj_base.h"

#include "battle/effects/particle_manager.h"
#include "battle/projectiles/blast.h"
#include "data/tables/battle_rows.h"
#include "framework/sound/sound_manager.h"

REGISTER_COMPONENT(ThrowingObjBase);
REGISTER_COMPONENT(grenade);

void ThrowingObjBase::SetData(const cfg::ThrowingObjData& data, IThrowingObjCreater* creater)
{
    if (std::exchange(isSetData, true))
        return;
    throwingObjData = &data;
    throwingObjCreater = creater;
    boomWatch.time = data.BoomTime;
    boomWatch.onFinish = {this, &ThrowingObjBase::Boom};
    rb->SetMass(data.Mass);
    OnSetData(data, creater);
}

void ThrowingObjBase::Trigger(int attack, float speedMul_X)
{
    const cfg::ThrowingObjData& row = *throwingObjData;
    ATK = attack;
    // The multiplier changes only the sideways force: a ForceX of 100 with 1.5 gives 150, while
    // ForceY stays as it is.
    AddForce({row.ForceX * speedMul_X, row.ForceY}, row.GravityScale);
    boomWatch.Restart();
    if (!row.Audio.empty())
        SoundManager::Instance().PlaySound2D(row.Audio, 1, false);
}

void ThrowingObjBase::AddForce(Vector2 v, float gravityScale)
{
    rb->AddForce(v);
    rb->SetGravityScale(gravityScale);
}

void ThrowingObjBase::Boom()
{
    const cfg::ThrowingObjData& row = *throwingObjData;
    ParticleManager::PlayAt(row.Particle, node->Position());
    // Detonate needs an active source, so recycling has to wait until after it.
    Blast{row.BoomR, layerMask, ATK}.Detonate(*node, raycastHit2Ds, onHPTrigger);
    Recycle();
    SoundManager::Instance().StopSound(row.Audio, false);
}

void ThrowingObjBase::Recycle()
{
    // The fuse is put out first, so it cannot go off for an object that is back in its pool.
    boomWatch.Stop();
    throwingObjCreater->Recycle(this);
    OnRecycle();
}

void ThrowingObjBase::Describe(Fields& fields)
{
    fields.Own("rb", rb);
    fields("layerMask", layerMask);
}
