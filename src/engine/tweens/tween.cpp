/*
 * Keeps a shared list of tweens and moves them on by a step of time at each AdvanceAll. The list
 * owns the states through shared pointers, while a Tween handle holds only a weak one, so a handle
 * may outlive its tween. Setters go through Change, which skips a dead tween. AdvanceAll calls
 * Seek, which works out the loop and the progress, and Show then applies the eased value and seeks
 * the parts of a sequence in the same way. Callbacks run in the middle of this and may add,
 * restart or kill tweens.
 */
#include "engine/tweens/tween.h"

#include "engine/core/engine_local.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/node.h"
#include "engine/scene/rect_transform.h"

struct TweenState {
    struct Part {
        float start;
        std::shared_ptr<TweenState> tween;
    };

    Owner owner;
    std::function<void(float)> apply;
    std::vector<Part> parts;
    Tween::Action onUpdate, onComplete;

    /// Of one loop.
    float duration = 0;
    // Passes once, before the first loop, and is not repeated between loops.
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    Curve curve;
    bool autoKill = true;
    bool isRealTime = false;

    /// Counts the delay too; negative before its first step.
    double time = -1;
    // Where Join puts its part. Append moves it to the old end of the sequence.
    float lastAppendedAt = 0;
    bool isPaused = false;
    bool isComplete = false;
    bool isKilled = false;
    // Set by Insert. AdvanceAll then neither steps the tween nor keeps it in the list; its
    // sequence holds and seeks it instead.
    bool isPart = false;

    bool IsAlive() const { return !isKilled && !owner.IsGone(); }
    float Length() const { return delay + duration * static_cast<float>(std::max(loops, 1)); }

    // Calls no apply, so the shown value stays as it is until the next Seek.
    void Rewind()
    {
        time = -1;
        isComplete = false;
        for (const Part& part : parts)
            part.tween->Rewind();
    }

    void Show(double loop, float progress)
    {
        // Odd loops of a Yoyo run from 1 down to 0, and visit the parts last to first.
        const bool backwards = loopType == LoopType::Yoyo && std::fmod(loop, 2) == 1;
        const float t = backwards ? 1 - progress : progress;
        const float eased = curve.keys.empty() ? Eased(ease, t) : curve.Evaluate(t);
        if (apply)
            apply(eased);
        // A callback of any part may kill this tween, so that is checked before each one.
        for (size_t i = 0; i < parts.size() && IsAlive(); ++i) {
            // A copy, because a callback may add to parts and so move the vector's elements.
            const Part part = parts[backwards ? parts.size() - 1 - i : i];
            // At the end a part is given at least its full length, so that rounding in the start
            // times cannot leave it just short of completing.
            const float local = eased >= 1 ? std::max(duration - part.start, part.tween->Length())
                                           : eased * duration - part.start;
            // Without this a finished part would run its onComplete again at each later step of
            // the sequence.
            const bool staysComplete = part.tween->isComplete && local >= part.tween->Length();
            if (local >= 0 && !staysComplete)
                part.tween->Seek(local);
        }
    }

    double LoopAt(double moment) const
    {
        // Before the first step the time is -1, which counts as loop 0. A tween without duration
        // stays in loop 0 too.
        const double loop = duration > 0 ? std::floor(std::max(0.0, moment - delay) / duration) : 0;
        // The end belongs to the last loop: with 3 loops of 2 seconds and no delay, moment 6 gives
        // floor(6 / 2) = 3, which is cut to 2.
        return loops < 0 ? loop : std::min<double>(loop, std::max(loops, 1) - 1);
    }

    void Seek(double moment)
    {
        // The time is stored before the early return, or a delay would never run out.
        const double previousLoop = LoopAt(std::exchange(time, moment));
        if (moment < delay || !IsAlive())
            return;

        const double loop = LoopAt(moment);
        // The step has crossed into another loop. The parts are first brought to the end of the
        // old one, so that those ending in its last moments still complete, and are then rewound
        // for a Restart. In a Yoyo they keep their state and are played back from there.
        if (loop != previousLoop && !parts.empty()) {
            Show(previousLoop, 1);
            if (loopType == LoopType::Restart)
                for (const Part& part : parts)
                    part.tween->Rewind();
        }
        // Set before any callback of this step, so that a Restart made in one clears it again and
        // onComplete below is not run.
        isComplete = loops >= 0 && moment >= Length();
        // With delay 1, duration 2 and moment 6, 5 / 2 is 2.5, so loop 2 is shown at 0.5.
        Show(loop, isComplete || duration <= 0 ? 1 : static_cast<float>((moment - delay) / duration - loop));
        if (onUpdate && IsAlive())
            onUpdate();
        // Called through a copy, since the action may set a new onComplete on this same tween
        // while it runs.
        if (isComplete && onComplete && IsAlive())
            Tween::Action{onComplete}();
    }
};

namespace {
EngineLocal<std::vector<std::shared_ptr<TweenState>>> tweens;
}

// The locked pointer keeps the state alive while change runs, even if that empties the list.
// Returning the handle lets calls be chained.
template<class F>
Tween Tween::Change(F change)
{
    if (const auto tween = state.lock(); tween && tween->IsAlive())
        change(*tween);
    return *this;
}

// Every tween is made here, Float's too, and enters the list at once. Linear makes the progress of
// a sequence match the clock of its parts.
Tween Tween::Sequence(const Object* owner)
{
    Tween handle;
    handle.state = tweens->emplace_back(std::make_shared<TweenState>());
    tweens->back()->owner = owner;
    return handle.SetEase(Ease::Linear);
}

Tween Tween::Float(const Object* owner, float from, float to, float seconds, std::function<void(float)> set)
{
    return Sequence(owner).SetEase(Ease::OutQuad).Change([&](TweenState& tween) {
        tween.duration = std::max(seconds, 0.f);
        // The exact end value is set at 1, free of the rounding that Lerp may bring.
        tween.apply = [from, to, set = std::move(set)](float t) { set(t == 1 ? to : Lerp(from, to, t)); };
    });
}

Tween Tween::Move(Node* node, Vector2 to, float seconds)
{
    // The bound functions hold the bare node pointer. Having the node as owner is what ends the
    // tween before they are used on a node that is gone.
    return To(node, std::bind_front(&Node::Position, node), std::bind_front(&Node::SetPosition, node), to,
              seconds);
}

Tween Tween::LocalMove(Node* node, Vector2 to, float seconds)
{
    return To(node, std::bind_front(&Node::LocalPosition, node),
              std::bind_front(&Node::SetLocalPosition, node), to, seconds);
}

Tween Tween::LocalMoveX(Node* node, float to, float seconds)
{
    const auto get = [node] { return node->LocalPosition().x; };
    // Reads y afresh at each step, so something else may move the node vertically meanwhile.
    const auto set = [node](float x) { node->SetLocalPosition({x, node->LocalPosition().y}); };
    return To(node, get, set, to, seconds);
}

Tween Tween::Scale(Node* node, Vector2 to, float seconds)
{
    return To(node, std::bind_front(&Node::LocalScale, node), std::bind_front(&Node::SetLocalScale, node), to,
              seconds);
}

Tween Tween::LocalRotate(Node* node, float degrees, float seconds)
{
    return To(node, std::bind_front(&Node::LocalRotation, node),
              std::bind_front(&Node::SetLocalRotation, node), degrees, seconds);
}

Tween Tween::AnchoredMove(RectTransform* rect, Vector2 to, float seconds)
{
    return To(rect->node, std::bind_front(&RectTransform::AnchoredPosition, rect),
              std::bind_front(&RectTransform::SetAnchoredPosition, rect), to, seconds);
}

Tween Tween::SizeDelta(RectTransform* rect, Vector2 to, float seconds)
{
    return To(rect->node, std::bind_front(&RectTransform::SizeDelta, rect),
              std::bind_front(&RectTransform::SetSizeDelta, rect), to, seconds);
}

Tween Tween::Insert(float atSeconds, Tween part)
{
    return Change([&](TweenState& sequence) {
        if (const auto tween = part.state.lock()) {
            tween->isPart = true;
            sequence.parts.push_back({atSeconds, tween});
            // Part of length 2 put at 1 makes the sequence last at least 3. The length is read
            // only now, so a part's delay and loops must be set before it is added. An endless
            // part counts as one loop.
            sequence.duration = std::max(sequence.duration, atSeconds + tween->Length());
        }
    });
}

Tween Tween::Append(Tween part)
{
    // After a part of 2 seconds, this starts the next at 2, and a following Join starts at 2 as
    // well.
    return Change([](TweenState& sequence) { sequence.lastAppendedAt = sequence.duration; }).Join(part);
}

Tween Tween::Join(Tween part)
{
    return Change([&](TweenState& sequence) { Insert(sequence.lastAppendedAt, part); });
}

Tween Tween::AppendInterval(float seconds)
{
    // Has no duration, only a delay, which Length counts.
    return Append(Sequence(nullptr).SetDelay(seconds));
}

Tween Tween::AppendCallback(Action action)
{
    // A part of length 0 completes at the first step that reaches it. A Restart loop rewinds it
    // and so calls the action again; a Yoyo does not.
    return Append(Sequence(nullptr).OnComplete(std::move(action)));
}

Tween Tween::SetEase(Ease ease)
{
    // Show prefers a curve that has keys, so an earlier one must be cleared for the ease to count.
    return Change([&](TweenState& tween) { tween.ease = ease; }).SetEase(Curve{});
}

Tween Tween::SetEase(Curve curve)
{
    return Change([&](TweenState& tween) { tween.curve = std::move(curve); });
}

Tween Tween::SetDelay(float seconds)
{
    return Change([&](TweenState& tween) { tween.delay = std::max(seconds, 0.f); });
}

Tween Tween::SetLoops(int count, LoopType type)
{
    return Change([&](TweenState& tween) {
        // A count of 0 plays once, like 1, and any negative count is endless.
        tween.loops = count;
        tween.loopType = type;
    });
}

Tween Tween::SetAutoKill(bool autoKill)
{
    return Change([&](TweenState& tween) { tween.autoKill = autoKill; });
}

Tween Tween::SetRealTime()
{
    return Change([](TweenState& tween) { tween.isRealTime = true; });
}

Tween Tween::OnUpdate(Action action)
{
    return Change([&](TweenState& tween) { tween.onUpdate = std::move(action); });
}

Tween Tween::OnComplete(Action action)
{
    return Change([&](TweenState& tween) { tween.onComplete = std::move(action); });
}

bool Tween::IsAlive() const
{
    const auto tween = state.lock();
    return tween && tween->IsAlive();
}

bool Tween::IsPlaying() const
{
    const auto tween = state.lock();
    return tween && tween->IsAlive() && !tween->isPaused && !tween->isComplete;
}

void Tween::Restart()
{
    // Has no effect on a tween that auto-kill has already ended. One made by To returns to the
    // start value it read the first time.
    Change([](TweenState& tween) { tween.Rewind(); }).Play();
}

void Tween::Pause()
{
    Change([](TweenState& tween) { tween.isPaused = true; });
}

void Tween::Play()
{
    Change([](TweenState& tween) { tween.isPaused = false; });
}

void Tween::Kill(bool complete)
{
    Change([&](TweenState& tween) {
        // One kept after its end has already reported it, and must not do so twice.
        if (complete && !tween.isComplete)
            tween.Seek(tween.Length());
        tween.isKilled = true;
    });
}

void Tween::KillAllOf(const Object* owner, bool complete)
{
    // Completing may run callbacks that add tweens. The count is taken beforehand, so those are
    // not killed, and going by index stands when the vector grows.
    for (size_t i = 0, count = tweens->size(); i < count; ++i) {
        if (const auto& tween = (*tweens)[i]; tween->owner.Is(owner) && !tween->isPart) {
            Tween handle;
            handle.state = tween;
            handle.Kill(complete);
        }
    }
}

void Tween::AdvanceAll()
{
    for (size_t i = 0, count = tweens->size(); i < count; ++i) {
        // Refers to the state and not to its pointer in the list, which moves if a callback adds a
        // tween. Tweens added during the loop wait for the next call.
        TweenState& tween = *(*tweens)[i];
        if (tween.isPart || tween.isPaused || tween.isComplete)
            continue;
        Guarded([&] {
            tween.Seek(std::max(tween.time, 0.0) + (tween.isRealTime ? Time::RealDelta() : Time::Delta()));
        });
        // One whose onComplete called Restart is no longer complete, and so lives on.
        tween.isKilled |= tween.isComplete && tween.autoKill;
    }
    // Erased only after the loop, which goes by index. Parts leave the list here but live on in
    // their sequence.
    std::erase_if(*tweens, [](const auto& tween) { return tween->isPart || !tween->IsAlive(); });
}

void Tween::DropAll()
{
    tweens->clear();
}
