#pragma once

#include "battle/projectiles/bullet_base.h"

/// A bullet that is taken back soon after it has left the view.
class Bullet_VrkBase : public BulletBase {
public:
    static constexpr float BecameInvisibleTime = 0.1f;

protected:
    void OnInit() override;
    void OnSetData(const cfg::BulletData&, const Damage&, IBulletCreater*) override {}
    void OnFire(Vector2, Vector2, const Damage&, float) override {}

    /// Plays the row's "particle" where the bullet is, if the row has one.
    void LeaveParticle() const;

private:
    /// It is not seen before the end of the frame it is fired in, and must outlive the steps until then.
    void Enabled() override { becameInvisibleTimer = BecameInvisibleTime; }
    void FixedUpdate() override;
    void OnVisibilityChanged(bool visible);

    bool isVisible = false;
    float becameInvisibleTimer = 0;
};
