/*
 * Passes the particle system's stop on to callBack, which must be set by then.
 */
#include "battle/effects/simple_particle.h"

#include "engine/particles/particle_system.h"
#include "engine/scene/fields.h"

REGISTER_COMPONENT(SimpleParticle);

void SimpleParticle::Created()
{
    ps = PartOf<ParticleSystem>(*node);
    ps->onStopped.Add({this, [this] { callBack(); }});
}
