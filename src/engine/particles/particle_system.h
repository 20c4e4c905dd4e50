#pragma once

#include "engine/animation/animated.h"
#include "engine/core/random.h"
#include "engine/core/signal.h"
#include "engine/draw/renderer.h"

/// Throws sprites (docs/content.md). It draws on a random stream of its own, so effects never change a run.
class ParticleSystem final : public Renderer, private Animated {
public:
    struct Range {
        float least = 0;
        float most = 0;
    };

    /// It has finished emitting, and its last particle and those of the systems below it are gone.
    Signal<> onStopped;

    // These reach the systems below it too.
    /// Does nothing while it is emitting.
    void Play();
    /// Ends the emission; the particles in the air live on.
    void Stop();
    void Clear();

    bool IsEmitting() const { return isEmitting; }
    bool IsAlive() const;
    size_t ParticleCount() const { return particles.size(); }

    void Draw(DrawList& list, const Affine& worldToScreen) override;
    void Describe(Fields& fields) override;

private:
    struct Particle {
        Vector2 position, velocity;
        float age, lifetime, size, rotation, spin;
    };

    void Created() override;
    void Enabled() override;
    void Disabled() override;
    void Advance(float seconds) override;
    void Begin();
    void Emit(float seconds);
    void Spawn();

    const Sprite* sprite = nullptr;
    float duration = 0, delay = 0, rate = 0;
    int burst = 0;
    bool loop = false, playOnEnable = true, faceMotion = false, local = false;
    Range lifetime{0.5f, 0.5f}, speed, size{1, 1}, rotation, spin;
    float direction = 0, spread = 360, radius = 0, gravity = 0, drag = 0;
    std::vector<float> sizes{1};
    std::vector<Color> colors{Color::white};

    /// Itself and the systems below it.
    std::vector<Ref<ParticleSystem>> family;
    std::vector<Particle> particles;
    Random random;
    float clock = 0;
    float owed = 0;
    bool isEmitting = false;
    bool hasBurst = false;
};

void Read(JsonValue json, ParticleSystem::Range& range);
