/*
 * Gives a box its reaction to damage: a short flash on a hit, and smoke on death. Both are also
 * signalled to listeners, which is how BoxScene learns that the body is gone. One tween is kept
 * and restarted for later flashes, with `isHurtEffShow` marking that a flash is under way.
 */
#include "battle/car/box_hurt.h"

#include "battle/car/wreck_smoke.h"
#include "data/tables/config_controller.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/physics/physics.h"
#include "engine/scene/fields.h"

REGISTER_COMPONENT(BoxHurt);

namespace {

constexpr float kFlashSeconds = 0.4f;
constexpr float kFlashPeak = 0.4f;

} // namespace

void BoxHurt::Describe(Fields& fields)
{
    HurtMono::Describe(fields);
    fields.Own("m_collider2D", m_collider2D);
    fields.Own("m_rigidbody2D", carriedBody);
    fields.Child("m_spriteRenderer", m_spriteRenderer, "spriteRenderer");
}

void BoxHurt::OnHurtMonoRefresh()
{
    isHurtEffShow = false;
}

void BoxHurt::OnHurt(const Damage&)
{
    onHurt(this);
    // Hits during a flash don't restart it, or rapid hits would hold it at its beginning.
    if (std::exchange(isHurtEffShow, true))
        return;
    if (sequence.IsAlive())
        return sequence.Restart();
    sequence = Tween::Float(this, 0, 1, kFlashSeconds, [this](float progress) {
                   ShowFlash(progress);
               }).OnComplete([this] {
                     // Opens the way for the next flash. The finished tween is kept alive for
                     // Restart.
                     isHurtEffShow = false;
                 }).SetAutoKill(false);
}

void BoxHurt::ShowFlash(float progress)
{
    const Curve& curve = ConfigController::Instance().animationCurConfig.value().cycle_Steep;
    // The curve is scaled down, so a value of 1 gives a blend of 0.4.
    m_spriteRenderer->material.SetFloat(shaderVariable, curve.Evaluate(progress) * kFlashPeak);
}

void BoxHurt::OnDead()
{
    onDead(this);
    PlayWreckSmoke(node->Position());
    // Death may cut a flash short before OnComplete, and a flag left set would block later
    // flashes.
    isHurtEffShow = false;
}
