/*
 * Adds a visibility timer to the bullet: the sprite renderer reports when it comes into or goes
 * out of view, and each fixed step out of view uses up the timer.
 */
#include "battle/projectiles/bullet_vrk_base.h"

#include "battle/effects/particle_manager.h"
#include "data/tables/battle_rows.h"
#include "engine/core/time.h"
#include "engine/draw/sprite_renderer.h"
#include "framework/core/quellan_debug.h"

REGISTER_COMPONENT(Bullet_VrkBase);

void Bullet_VrkBase::OnInit()
{
    SpriteRenderer* renderer = node->Get<SpriteRenderer>();
    if (!renderer) {
        renderer = node->Add<SpriteRenderer>();
        // Fully transparent, so a bullet without a sprite of its own can report visibility and
        // still draw nothing.
        renderer->color = {1, 1, 1, 0};
    }
    renderer->WatchVisibility({this, &Bullet_VrkBase::OnVisibilityChanged});
}

void Bullet_VrkBase::OnVisibilityChanged(bool visible)
{
    isVisible = visible;
    if (visible)
        becameInvisibleTimer = BecameInvisibleTime;
}

void Bullet_VrkBase::FixedUpdate()
{
    BulletBase::FixedUpdate();
    // The base step may just have recycled the bullet, and IsLive keeps it from being recycled
    // twice.
    if (isVisible || !IsLive())
        return;
    becameInvisibleTimer -= Time::kFixedDelta;
    if (becameInvisibleTimer < 0) {
        QuellanDebug::LogWarning("我回收了" + node->name);
        RecycleSelf();
    }
}

void Bullet_VrkBase::LeaveParticle() const
{
    if (const std::string* particle = bulletData->ParamsDic.GetOrDefault("particle"))
        ParticleManager::PlayAt(*particle, node->Position());
}
