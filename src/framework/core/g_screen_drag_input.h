#pragma once

#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"

class Camera;
class RectTransform;
struct Touch;

/// Turns the touches that start in one rectangle into drags and clicks. Points are screen pixels.
class G_ScreenDragInput : public Component {
public:
    bool isEnable = false;
    /// A touch that started inside the area is down.
    bool isTouch = false;
    bool isDraging = false;
    Vector2 lastDragPos;

    Signal<> onEnable, onDisEnable;
    Signal<Vector2> onStartDrag, onEndDrag, onClick;
    /// The movement since the last frame, and the position.
    Signal<Vector2, Vector2> onDrag;

    /// Its own rectangle, unless the template names another.
    Ref<RectTransform> DragArea;
    /// A start counts only where no other interface object covers the area.
    bool isRaycast = false;
    float dragLimit_X = 4;
    float dragLimit_Y = 4;

    void SetData(Camera* camera);
    void SetEnable();
    /// Drops the touch in progress, with no end and no click.
    void SetDisable();

    void Describe(Fields& fields) override;

private:
    static constexpr int kNoFinger = -1;

    void Created() override;
    void Started() override;
    void Update() override;
    /// Hidden, it would miss the end of the touch.
    void Disabled() override { LetGo(); }

    const Touch& ChooseTouch();
    bool IsInArea(const Touch& touch) const;
    void Begin(const Touch& touch);
    void Move(const Touch& touch);
    void End(const Touch& touch);
    void LetGo();

    Ref<Camera> uiCamera;
    bool isStartPosInRect = false;
    Vector2 startPos;
    int lastFingerID = kNoFinger;
};
