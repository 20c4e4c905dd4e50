#pragma once

#include "engine/core/signal.h"
#include "engine/scene/component.h"

class ParticleSystem;

/// A one-shot effect that says when it has played out.
class SimpleParticle final : public Component {
public:
    /// The pool it was taken from.
    std::string key;
    Callback<> callBack;
    Ref<ParticleSystem> ps;

private:
    void Created() override;
};
