/*
 * Drives a node along a line and then a quadratic curve within one fixed duration. Run splits that
 * duration by the two lengths, and Update turns the elapsed time into a point on whichever part is
 * due. The four points are nodes read anew each frame, but the split stays as Run measured it. Run
 * leaves the clock alone, so Reset must come first to restart a move that was cut short.
 */
#include "battle/projectiles/bezier_movement.h"

#include "engine/core/time.h"
#include "engine/scene/fields.h"

REGISTER_COMPONENT(BezierMovement);

void BezierMovement::Run()
{
    isRun = true;
    const float linearDistance = Distance(linearStartPoint->Position(), linearEndPoint->Position());
    const float totalDistance = linearDistance + CurveLength();
    // With a line of 3, a curve of 7 and a duration of 2, the line gets 0.6 and the curve 1.4. If
    // all points coincide the total is 0, and the curve gets everything instead of a division by
    // zero.
    linearDuration = totalDistance > 0 ? linearDistance / totalDistance * duration : 0;
    bezierDuration = duration - linearDuration;
    // For a line so short that no frame falls on it.
    bezierStartPoint = linearEndPoint->Position();
}

void BezierMovement::Reset()
{
    node->SetPosition(linearStartPoint->Position());
    node->SetRight({1, 0});
    isRun = false;
    timeElapsed = 0;
}

void BezierMovement::Update()
{
    if (!isRun)
        return;
    timeElapsed += Time::Delta();
    if (timeElapsed < linearDuration) {
        // The curve starts from the last point reached here, not from the line's end, so the node
        // does not jump when the parts change over.
        bezierStartPoint =
            Lerp(linearStartPoint->Position(), linearEndPoint->Position(), timeElapsed / linearDuration);
        MoveTo(bezierStartPoint);
    } else if (bezierDuration > 0 && timeElapsed <= linearDuration + bezierDuration) {
        MoveTo(CurvePoint(bezierStartPoint, (timeElapsed - linearDuration) / bezierDuration));
    } else {
        isRun = false;
        timeElapsed = 0;
    }
}

Vector2 BezierMovement::CurvePoint(Vector2 start, float t) const
{
    return QuadraticBezier(start, bezierControlPoint->Position(), bezierEndPoint->Position(), t);
}

// Adds up straight chords between evenly spaced values of t, so the result is never longer than
// the true curve. More segments bring it closer; with none it is 0 and the line gets the whole
// duration.
float BezierMovement::CurveLength() const
{
    const Vector2 start = linearEndPoint->Position();
    Vector2 previous = start;
    float length = 0;
    for (int i = 1; i <= segments; ++i) {
        const Vector2 point = CurvePoint(start, static_cast<float>(i) / static_cast<float>(segments));
        length += Distance(previous, point);
        previous = point;
    }
    return length;
}

void BezierMovement::MoveTo(Vector2 point)
{
    // The facing comes from the old position, so it must be set before the node moves.
    node->SetRight(point - node->Position());
    node->SetPosition(point);
}

void BezierMovement::Describe(Fields& fields)
{
    fields("linearStartPoint", linearStartPoint);
    fields("linearEndPoint", linearEndPoint);
    fields("bezierControlPoint", bezierControlPoint);
    fields("bezierEndPoint", bezierEndPoint);
    fields("segments", segments);
    fields("duration", duration);
}
