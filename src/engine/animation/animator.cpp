/*
 * Runs a state machine that poses its node along the current state's curves and reports to the
 * AnimatorBehaviours on that node. Each Advance takes at most one transition from `on`, adds the
 * frame's time, poses the node, tells the behaviours and then follows `next` if the state is over.
 * Changes of state go through Play, which resets `time` along with `current`. `current` points
 * into `states`, so that vector must not change while a state is current.
 */
#include "engine/animation/animator.h"

#include "engine/core/log.h"
#include "engine/scene/fields.h"

#include <fmt/core.h>

REGISTER_COMPONENT(AnimatorBehaviour);
REGISTER_COMPONENT(Animator);

void AnimatorBehaviour::Describe(Fields& fields)
{
    fields("state", state);
}

template<class F>
void Animator::TellBehaviours(F tell)
{
    // Fixed here, because a behaviour that calls Play from `tell` changes `current`; the rest of
    // this round still goes to the old state's behaviours.
    const State* about = current;
    for (size_t i = 0; about && i < node->Components().size(); ++i) {
        auto* behaviour = CachedCast<AnimatorBehaviour>(*node->Components()[i]);
        if (behaviour && behaviour->state == about->name)
            tell(*behaviour);
    }
}

void Animator::Play(std::string_view stateName)
{
    const auto found = std::ranges::find(states, stateName, &State::name);
    if (found == states.end()) {
        Log::Error(fmt::format("{}: unknown animator state \"{}\"", node->name, stateName));
        return;
    }
    // Exit is told while `current` is still the old state, entry once the new one stands at time
    // 0.
    TellBehaviours([this](AnimatorBehaviour& behaviour) { behaviour.StateExited(*this); });
    current = &*found;
    time = 0;
    TellBehaviours([this](AnimatorBehaviour& behaviour) { behaviour.StateEntered(*this); });
}

float Animator::Parameter(const std::string& name) const
{
    const auto found = parameters.find(name);
    return found == parameters.end() ? 0 : found->second;
}

std::string_view Animator::CurrentState() const
{
    return current ? current->name : std::string_view{};
}

float Animator::NormalizedTime() const
{
    return current ? time / current->length : 0;
}

void Animator::Describe(Fields& fields)
{
    fields("states", states);
    fields("speed", speed);
}

void Animator::Created()
{
    // Pose applies the curves to this stance, not to the last pose, so offsets do not pile up from
    // frame to frame.
    restPosition = node->LocalPosition();
    restRotation = node->LocalRotation();
    restScale = node->LocalScale();
}

void Animator::Enabled()
{
    StartAdvancing();
    if (!states.empty())
        Play(states.front().name);
}

void Animator::Disabled()
{
    StopAdvancing();
    // Behaviours get no StateExited here. Triggers are dropped, but parameters keep their values
    // until the next Enabled.
    current = nullptr;
    triggers.clear();
}

void Animator::Advance(float seconds)
{
    if (!current)
        return;
    // In the map's sorted order, and the first condition that holds wins. A trigger behind it is
    // not reached and stays set.
    for (const auto& [condition, target] : current->on) {
        if (std::exchange(triggers[condition], false) || Parameter(condition) != 0) {
            Play(target);
            break;
        }
    }
    time += seconds * speed;
    Pose();
    TellBehaviours([this](AnimatorBehaviour& behaviour) { behaviour.StateUpdated(*this, NormalizedTime()); });
    // `current` is checked again, since a behaviour may have disabled the animator. Time past the
    // end is dropped: at length 0.2, a time of 0.21 starts `next` at 0, not at 0.01.
    if (current && !current->loop && time >= current->length && !current->next.empty())
        Play(current->next);
}

void Animator::Pose()
{
    if (!current)
        return;
    const float at = current->loop ? std::fmod(time, current->length) : time;
    if (!current->x.keys.empty() || !current->y.keys.empty())
        node->SetLocalPosition(restPosition + Vector2{current->x.Evaluate(at), current->y.Evaluate(at)});
    if (!current->rotation.keys.empty())
        node->SetLocalRotation(restRotation + current->rotation.Evaluate(at));
    if (!current->scale.keys.empty())
        node->SetLocalScale(restScale * current->scale.Evaluate(at));
}

void Read(JsonValue json, Animator::State& state)
{
    json.AllowOnly({"name", "length", "loop", "x", "y", "rotation", "scale", "on", "next"});
    state.name = json["name"].Text();
    json.ReadIfPresent("length", state.length);
    json.ReadIfPresent("loop", state.loop);
    json.ReadIfPresent("x", state.x);
    json.ReadIfPresent("y", state.y);
    json.ReadIfPresent("rotation", state.rotation);
    json.ReadIfPresent("scale", state.scale);
    json.ReadIfPresent("next", state.next);
    if (const auto on = json.Find("on"))
        for (const auto& [condition, target] : on->Members())
            state.on[condition] = target.Text();
    // NormalizedTime divides by the length, and Pose takes the remainder by it.
    if (state.length <= 0)
        throw ContentError("a state's length must be above 0");
}
