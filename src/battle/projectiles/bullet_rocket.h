#pragma once

#include "battle/projectiles/bullet_vrk_base.h"

/// Flies by itself: a short straight leg, then a curve to where its target stood at the launch. Without a
/// target, and after the curve, it flies straight on.
class Bullet_Rocket final : public Bullet_VrkBase {
public:
    /// The straight leg's share of the way.
    float straightLineDistanceFraction = 0.2f;
    float rocketSpeed = 12;

    void Describe(Fields& fields) override;

private:
    void OnFire(Vector2 dir, Vector2 pos, const Damage& damage, float speedMul) override;
    void OnRecycle() override;
    void Update() override;

    void PlanPath(Vector2 startPoint, Vector2 dir);
    /// The point of the path that it chases now.
    Vector2 PathPoint() const;

    /// It follows a path.
    bool isStartFire = false;
    Vector2 straightFlyEndPoint;
    Vector2 bezierControlPoint;
    Vector2 endPoint;
    float straightDuration = 0;
    float flightDuration = 0;
    float timeElapsed = 0;
};
