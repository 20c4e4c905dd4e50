/*
 * Steers a rocket by chasing a point that moves along a planned path. OnFire plans the path if
 * there is a live target, and Update moves the rocket towards PathPoint by at most one step a
 * frame. Once the planned time is over, or without a target, it keeps its heading until the base
 * class ends the flight.
 */
#include "battle/projectiles/bullet_rocket.h"

#include "engine/core/time.h"
#include "engine/scene/fields.h"

REGISTER_COMPONENT(Bullet_Rocket);

void Bullet_Rocket::OnFire(Vector2 dir, Vector2 pos, const Damage&, float)
{
    isStartFire = nowTarget && nowTarget->IsCanBeTarget();
    if (isStartFire)
        PlanPath(pos, dir);
}

void Bullet_Rocket::PlanPath(Vector2 startPoint, Vector2 dir)
{
    endPoint = nowTarget->GetHurtTrans()->Position();
    const float distance = Distance(startPoint, endPoint);
    const float straightLineDistance = distance * straightLineDistanceFraction;
    const float bezierLineDistance = distance - straightLineDistance;
    straightFlyEndPoint = MoveTowards(startPoint, endPoint, straightLineDistance);
    // The launch direction only bends the curve; the straight leg already points at the target.
    // For a distance of 10 and a fraction of 0.2, the leg is 2 long and the control point lies 2 +
    // 8 / 5 = 3.6 ahead. At speed 12 the leg takes about 0.17 s and the whole path 0.83 s.
    bezierControlPoint = startPoint + dir.Normalized() * (straightLineDistance + bezierLineDistance / 5);
    straightDuration = straightLineDistance / rocketSpeed;
    flightDuration = distance / rocketSpeed;
    timeElapsed = 0;
}

Vector2 Bullet_Rocket::PathPoint() const
{
    if (timeElapsed < straightDuration)
        return straightFlyEndPoint;
    // The curve takes over where the straight leg ends: from the launcher, it would pull the rocket back.
    const float t = (timeElapsed - straightDuration) / (flightDuration - straightDuration);
    // Update asks for a point only before flightDuration, so here the divisor above is greater
    // than zero, even for a path of no length.
    return QuadraticBezier(straightFlyEndPoint, bezierControlPoint, endPoint, t);
}

void Bullet_Rocket::Update()
{
    if (!isRun)
        return;
    const Vector2 position = node->Position();
    const float step = rocketSpeed * Time::Delta();
    timeElapsed += Time::Delta();
    if (isStartFire && timeElapsed >= flightDuration) {
        isStartFire = false;
        // The curve is longer than the time allows for, so the rocket is still short of its end.
        if (position != endPoint)
            node->SetRight(endPoint - position);
    }
    if (!isStartFire)
        return node->SetPosition(position + node->Right() * step);

    const Vector2 goal = PathPoint();
    // A zero vector has no direction, so the rocket keeps its facing when it is already at the
    // goal.
    if (goal != position)
        node->SetRight(goal - position);
    // The step caps the speed at rocketSpeed, even when the point on the curve runs ahead.
    node->SetPosition(MoveTowards(position, goal, step));
}

void Bullet_Rocket::OnRecycle()
{
    LeaveParticle();
    isStartFire = false;
    timeElapsed = 0;
}

void Bullet_Rocket::Describe(Fields& fields)
{
    Bullet_VrkBase::Describe(fields);
    fields("straightLineDistanceFraction", straightLineDistanceFraction);
    fields("rocketSpeed", rocketSpeed);
}
