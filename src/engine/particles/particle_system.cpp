/*
 * Emits, moves and draws the particles of an effect, which may span a tree of systems. Play begins
 * the whole family; Advance then ages and moves the particles, drops the dead and lets Emit spawn
 * new ones, until nothing in the family is alive. Each system keeps its own clock, particles and
 * random stream.
 */
#include "engine/particles/particle_system.h"

#include "engine/core/engine_local.h"
#include "engine/scene/fields.h"

REGISTER_COMPONENT(ParticleSystem);

namespace {

constexpr size_t kMostParticles = 512;

EngineLocal<Random> seeds;

/// `values` lie evenly over 0..1.
template<class T>
T Sample(const std::vector<T>& values, float t, T whenEmpty)
{
    if (values.size() < 2)
        return values.empty() ? whenEmpty : values.front();
    const float at = Clamp01(t) * static_cast<float>(values.size() - 1);
    // The cap keeps before + 1 in range at t = 1: three values give at = 2, before = 1 and a
    // weight of 1, so the last value.
    const size_t before = std::min(static_cast<size_t>(at), values.size() - 2);
    return Lerp(values[before], values[before + 1], at - static_cast<float>(before));
}

} // namespace

void Read(JsonValue json, ParticleSystem::Range& range)
{
    Vector2 ends;
    Read(json, ends);
    range = {ends.x, ends.y};
}

void ParticleSystem::Play()
{
    for (const Ref<ParticleSystem>& system : family)
        if (system && system->IsLive() && !system->isEmitting)
            system->Begin();
}

void ParticleSystem::Stop()
{
    for (const Ref<ParticleSystem>& system : family)
        if (system)
            system->isEmitting = false;
}

void ParticleSystem::Clear()
{
    for (const Ref<ParticleSystem>& system : family)
        if (system)
            system->particles.clear();
}

bool ParticleSystem::IsAlive() const
{
    return std::ranges::any_of(family, [](const Ref<ParticleSystem>& system) {
        return system && (system->isEmitting || !system->particles.empty());
    });
}

void ParticleSystem::Created()
{
    random = Random(seeds->Bits());
    for (ParticleSystem* system : node->GetAllInTree<ParticleSystem>(true))
        family.emplace_back(system);
}

void ParticleSystem::Enabled()
{
    // A system below another waits with it.
    const ParticleSystem* above = node->Parent() ? node->Parent()->Get<ParticleSystem>() : nullptr;
    if (playOnEnable && (!above || above->isEmitting))
        Begin();
}

void ParticleSystem::Disabled()
{
    StopAdvancing();
    particles.clear();
    isEmitting = false;
}

/// Nothing is emitted before the frame's animation, by when whoever took the effect has placed it.
void ParticleSystem::Begin()
{
    StartAdvancing();
    clock = -delay;
    owed = 0;
    isEmitting = true;
    hasBurst = false;
}

void ParticleSystem::Advance(float seconds)
{
    // Exponential, so that drag does not hang on the frame rate: two steps of 0.5 s keep the same
    // share of speed as one of 1 s.
    const float kept = std::exp(-drag * seconds);
    for (Particle& particle : particles) {
        particle.age += seconds;
        particle.velocity = particle.velocity * kept - Vector2{0, gravity * seconds};
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    // Before Emit, so that the dead make room under kMostParticles and a new particle is not aged
    // in its first frame.
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (isEmitting)
        Emit(seconds);
    if (!IsAlive()) {
        // Stopped first: a listener that calls Play starts the advancing again, which the reverse
        // order would undo.
        StopAdvancing();
        onStopped();
    }
}

void ParticleSystem::Emit(float seconds)
{
    clock += seconds;
    if (clock < 0)
        return;
    if (!std::exchange(hasBurst, true))
        owed += static_cast<float>(burst);
    // The fraction is carried over: a rate of 30 over 0.05 s owes 1.5, so one particle now and 0.5
    // towards the next.
    for (owed += rate * seconds; owed >= 1 && particles.size() < kMostParticles; --owed)
        Spawn();
    // Whole particles still owed here were held back by the cap; they are dropped rather than made
    // up for later.
    owed = std::fmod(owed, 1.f);

    if (clock < duration)
        return;
    // With no duration, a system that does not loop gives its burst in one frame and ends; one
    // that loops goes on at its rate but does not burst again.
    isEmitting = loop;
    if (loop && duration > 0) {
        clock = std::fmod(clock, duration);
        hasBurst = false;
    }
}

void ParticleSystem::Spawn()
{
    const auto draw = [this](Range range) { return random.Float(range.least, range.most); };
    // The root spreads positions evenly over the disc; a plain draw would crowd them at its
    // centre.
    const float distance = radius * std::sqrt(random.Float());
    const Vector2 position = Vector2::FromAngle(random.Float(0, 360)) * distance;
    const Vector2 heading = Vector2::FromAngle(direction + spread * random.Float(-0.5f, 0.5f));
    // Braces evaluate from left to right, so the order of these draws, and with it the random
    // sequence, is fixed.
    Particle particle{position,   heading * draw(speed), 0,         draw(lifetime),
                      draw(size), draw(rotation),        draw(spin)};
    if (!local) {
        const Affine& toWorld = node->LocalToWorld();
        particle.position = toWorld.Point(particle.position);
        particle.velocity = toWorld.Direction(particle.velocity);
        particle.size *= toWorld.right.Length();
        // With faceMotion, Draw takes the angle from the velocity, which is in world space
        // already.
        particle.rotation += faceMotion ? 0 : node->Rotation();
    }
    particles.push_back(particle);
}

void ParticleSystem::Draw(DrawList& list, const Affine& worldToScreen)
{
    if (!sprite || particles.empty())
        return;
    // Particles left in the world do not share their emitter's lag.
    const Affine toScreen = worldToScreen * (local ? node->LocalToWorld() : Affine::From(-node->DrawLag()));
    for (const Particle& particle : particles) {
        const float life = particle.lifetime > 0 ? particle.age / particle.lifetime : 1;
        const float scale = particle.size * Sample(sizes, life, 1.f) / kPixelsPerUnit;
        const float angle = particle.rotation + (faceMotion ? particle.velocity.Angle() : 0);
        list.AddRect(*sprite, sprite->Bounds(),
                     toScreen * Affine::From(particle.position, angle, {scale, scale}),
                     color * Sample(colors, life, Color::white));
    }
}

void ParticleSystem::Describe(Fields& fields)
{
    Renderer::Describe(fields);
    fields("sprite", sprite);
    fields("duration", duration);
    fields("loop", loop);
    fields("delay", delay);
    fields("playOnEnable", playOnEnable);
    fields("burst", burst);
    fields("rate", rate);
    fields("lifetime", lifetime);
    fields("speed", speed);
    fields("size", size);
    fields("rotation", rotation);
    fields("spin", spin);
    fields("direction", direction);
    fields("spread", spread);
    fields("radius", radius);
    fields("gravity", gravity);
    fields("drag", drag);
    fields("sizes", sizes);
    fields("colors", colors);
    fields("faceMotion", faceMotion);
    fields("local", local);
}
