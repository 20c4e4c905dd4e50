#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

/// Moves its node along a straight line and then a curve, sharing the time out by their lengths.
class BezierMovement final : public Component {
public:
    Ref<Node> linearStartPoint;
    Ref<Node> linearEndPoint;
    Ref<Node> bezierControlPoint;
    Ref<Node> bezierEndPoint;
    /// The chords that measure the curve.
    int segments = 10;
    float duration = 0;
    bool isRun = false;

    void Run();
    void Reset();

    void Describe(Fields& fields) override;

private:
    void Update() override;
    Vector2 CurvePoint(Vector2 start, float t) const;
    float CurveLength() const;
    void MoveTo(Vector2 point);

    /// The last point reached on the line.
    Vector2 bezierStartPoint;
    float linearDuration = 0;
    float bezierDuration = 0;
    float timeElapsed = 0;
};
