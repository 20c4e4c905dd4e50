#pragma once

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/tweens/curve.h"
#include "engine/tweens/ease.h"

#include <functional>
#include <memory>

class Node;
class RectTransform;
struct TweenState;

enum class LoopType { Restart, Yoyo };

/// A handle to a value that changes over game time. A tween plays from the moment it is made, with the ease
/// OutQuad, and ends with its owner; dropping the handle does not stop it. On a dead handle nothing has
/// effect.
class Tween {
public:
    using Action = std::function<void()>;

    Tween() = default;

    static Tween Float(const Object* owner, float from, float to, float seconds,
                       std::function<void(float)> set);

    /// Starts from whatever `get` gives when the tween first plays. `T` is a float, Vector2 or Color.
    template<class T, class Get, class Set>
    static Tween To(const Object* owner, Get get, Set set, T to, float seconds)
    {
        return Float(owner, 0, 1, seconds, [=, from = T{}, hasBegun = false](float t) mutable {
            if (!std::exchange(hasBegun, true))
                from = get();
            set(t == 1 ? to : Lerp(from, to, t));
        });
    }

    // These are owned by the node that they change.
    static Tween Move(Node* node, Vector2 to, float seconds);
    static Tween LocalMove(Node* node, Vector2 to, float seconds);
    static Tween LocalMoveX(Node* node, float to, float seconds);
    static Tween Scale(Node* node, Vector2 to, float seconds);
    static Tween Scale(Node* node, float to, float seconds) { return Scale(node, {to, to}, seconds); }
    static Tween LocalRotate(Node* node, float degrees, float seconds);
    static Tween AnchoredMove(RectTransform* rect, Vector2 to, float seconds);
    static Tween SizeDelta(RectTransform* rect, Vector2 to, float seconds);

    /// An empty timeline, with the ease Linear. A tween put on it plays only as part of it.
    static Tween Sequence(const Object* owner);
    Tween Append(Tween part);
    /// Starts together with the part appended last.
    Tween Join(Tween part);
    Tween Insert(float atSeconds, Tween part);
    Tween AppendInterval(float seconds);
    Tween AppendCallback(Action action);

    Tween SetEase(Ease ease);
    Tween SetEase(Curve curve);
    Tween SetDelay(float seconds);
    /// -1 loops for ever.
    Tween SetLoops(int count, LoopType type = LoopType::Restart);
    /// False keeps it after its end, for Restart.
    Tween SetAutoKill(bool autoKill);
    /// Ignores the time scale.
    Tween SetRealTime();
    Tween OnUpdate(Action action);
    Tween OnComplete(Action action);

    bool IsAlive() const;
    bool IsPlaying() const;
    void Restart();
    void Pause();
    void Play();
    /// With `complete` it jumps to its end first, and reports that.
    void Kill(bool complete = false);

    static void KillAllOf(const Object* owner, bool complete = false);
    static void AdvanceAll();
    static void DropAll();

private:
    template<class F>
    Tween Change(F change);

    std::weak_ptr<TweenState> state;
};
