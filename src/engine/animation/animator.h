#pragma once

#include "engine/animation/animated.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/tweens/curve.h"

#include <map>

class Animator;

/// A component that follows one state of the animator on its node.
class AnimatorBehaviour : public Component {
public:
    std::string state;

    virtual void StateEntered(Animator&) {}
    /// `normalizedTime` is 1 after one length of the state, 2 after two.
    virtual void StateUpdated(Animator&, float /*normalizedTime*/) {}
    virtual void StateExited(Animator&) {}

    void Describe(Fields& fields) override;
};

/// A small state machine whose states move, turn and scale its node along curves. It begins in its first
/// state each time it is enabled.
///
///     "states": [{"name": "Idle", "length": 1, "loop": true, "scale": [[0, 1], [0.5, 1.1], [1, 1]],
///                 "on": {"Press": "Pressed"}},
///                {"name": "Pressed", "length": 0.2, "next": "Idle"}]
class Animator final : public Component, private Animated {
public:
    struct State {
        std::string name;
        float length = 1;
        bool loop = false;
        /// Over the seconds of the state, relative to how the node stood. An empty one changes nothing.
        Curve x, y, rotation, scale;
        /// From the name of a trigger, or of a parameter that is not 0, to the state it leads to.
        std::map<std::string, std::string> on;
        /// Follows when a state that does not loop is over.
        std::string next;
    };

    std::vector<State> states;
    float speed = 1;

    /// An unknown name is logged.
    void Play(std::string_view stateName);
    /// Stays set until a state takes it.
    void SetTrigger(const std::string& name) { triggers[name] = true; }
    void ResetTrigger(const std::string& name) { triggers[name] = false; }
    void SetParameter(const std::string& name, float value) { parameters[name] = value; }
    float Parameter(const std::string& name) const;

    std::string_view CurrentState() const;
    float NormalizedTime() const;

    void Describe(Fields& fields) override;

private:
    void Created() override;
    void Enabled() override;
    void Disabled() override;
    void Advance(float seconds) override;
    void Pose();
    template<class F>
    void TellBehaviours(F tell);

    const State* current = nullptr;
    float time = 0;
    std::map<std::string, bool> triggers;
    std::map<std::string, float> parameters;
    Vector2 restPosition, restScale;
    float restRotation = 0;
};

void Read(JsonValue json, Animator::State& state);
