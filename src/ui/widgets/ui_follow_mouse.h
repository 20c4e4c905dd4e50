#pragma once

#include "engine/core/signal.h"
#include "engine/scene/rect_transform.h"
#include "engine/tweens/tween.h"
#include "engine/ui/pointer_events.h"

enum class DirEnum { UP, DOWN, LEFT, RIGHT, FORWARD, BACK, UPDOWN, LEFTRIGHT, FORWARDBACK, EVERY };
void Read(JsonValue json, DirEnum& dirEnum);

/// A drawer: its rectangle is dragged between two anchored positions, and snaps to one when let go.
class UIFollowMouse final : public Component, public IDragHandler {
public:
    /// Only UPDOWN, LEFTRIGHT and EVERY move, and only the first two snap to an end.
    DirEnum dirEnum = DirEnum::UP;
    Vector2 Max, Min;
    bool isAutoOffset = false;
    Ref<RectTransform> userRectTrans;
    Signal<> OnOnDrag, AfterOffsetMax, AfterOffsetMin;
    /// The boundary between the two ends is their sum times this.
    float autoOffsetRange_Out = 0.5f;
    /// A flick is longer than so many pixels and quicker than so many seconds.
    float triggerOffsetDis = 30;
    float triggerOffsetTimer = 0.4f;

    void SetData(RectTransform* rect, DirEnum dir, Vector2 max, Vector2 min, Vector2 canvasActiveSize,
                 bool autoOffset);
    void PlaySetMax();
    void PlaySetMin();

    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override { PositionFollow(event.position); }
    void OnEndDrag(PointerEvent& event) override;
    void Describe(Fields& fields) override;

private:
    /// Where and when the drag began.
    struct MoveTime_2D {
        Vector2 vector2;
        double timer = 0;
    };

    void Started() override;
    void StopTweens() { Tween::KillAllOf(userRectTrans->node); }
    void ReSetOffset(Vector2 pointer);
    void PositionFollow(Vector2 pointer);
    void AutoOffset_Speed(Vector2 movement);
    void AutoOffset_Pos(Vector2 pointer);
    void Snap(bool toMax);
    /// `base`, with what `moved` has on the axes that move.
    Vector2 AlongFreeAxes(Vector2 moved, Vector2 base = {}) const;

    MoveTime_2D moveTime_2D;
    Vector2 offset_Follow;
    /// Canvas units to the pixel.
    Vector2 tSize{1, 1};
    /// The target of the last snap.
    Vector2 tempPos;
    Tween snap;
};
