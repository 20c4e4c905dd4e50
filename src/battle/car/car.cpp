/*
 * Drives the car along x in FixedUpdate while isRun holds. The CarCollider triggers list what
 * touches the car, TargetSpeedFactor turns those lists into a target share of full speed, and
 * speedLerp eases towards it before the node moves and the tires turn. The run hooks pass each
 * call on to the box container. OnRun also opens the triggers, slides the camera and listens for
 * box deaths; Park closes the triggers and slides the camera back.
 */
#include "battle/car/car.h"

#include "battle/car/box_container.h"
#include "battle/car/box_hurt.h"
#include "battle/car/box_scene.h"
#include "battle/car/car_collider.h"
#include "engine/core/time.h"
#include "engine/draw/camera.h"
#include "engine/physics/collider.h"
#include "engine/scene/fields.h"
#include "engine/tweens/tween.h"

REGISTER_COMPONENT(Car);

namespace {

// Three monsters leave 1 - 0.99 = 0.01 of full speed. A fourth takes the sum below 0, and
// TargetSpeedFactor clamps it so that a crowd cannot drive the car backwards.
constexpr float kDragPerMonster = 0.33f;
/// The share of the gap to the target speed that one physics step closes.
constexpr float kSpeedResponse = 0.1f;
constexpr float kCameraSlideSeconds = 0.5f;

} // namespace

void Car::Describe(Fields& fields)
{
    GameMono::Describe(fields);
    fields("m_TireRadius", m_TireRadius);
    // The fight ends only as the car reaches the stronghold.
    fields.AboveZero("forwardSpeed", forwardSpeed);
    fields("m_TireTransformList", m_TireTransformList);
    fields.Child("BoxCamera", BoxCamera);
    fields.Child("MainCamera", MainCamera);
    fields.Child("umbrellaTrans", umbrellaTrans);
    fields.Child("carCollider_Monster", carCollider_Monster);
    fields.Child("carCollider_WaveStronghold", carCollider_WaveStronghold);
    fields.Child("carCollider_Boss", carCollider_Boss);
    fields.Child("boxContainer", boxContainer, "BoxControl");
    fields.Child("trans_CameraWait", trans_CameraWait);
    fields.Child("trans_CameraStart", trans_CameraStart);
    fields.Child("PlayerTrans", PlayerTrans);
}

Vector2 Car::GetTopPos() const
{
    return boxContainer->boxScenes.empty() ? PlayerTrans->Position() : boxContainer->GetTopPos();
}

void Car::SetumbrellaTrans(Vector2 pos)
{
    umbrellaTrans->SetLocalPosition(initUmbrellaPos + pos);
}

void Car::Created()
{
    CarInstance = this;
    initUmbrellaPos = umbrellaTrans->LocalPosition();
}

void Car::FixedUpdate()
{
    if (!isRun)
        return;

    // This latches: the car stays stopped even if the boss leaves the trigger, until Park clears
    // the flag.
    bossStop = bossStop || !carCollider_Boss->colliders.empty();
    speedMul = TargetSpeedFactor();
    // Braking from 1 to 0 gives 0.9, 0.81, 0.729 and so on. The share is per step, not per second,
    // so another physics rate changes how fast the car brakes.
    speedLerp = Lerp(speedLerp, speedMul, kSpeedResponse);

    const float speed = forwardSpeed * speedLerp;
    node->SetPosition(node->Position() + Vector2{speed * Time::Delta(), 0});
    SpinTires(speed);
}

/// Monsters pressing on the plough slow the car; a stronghold or the boss stops it.
float Car::TargetSpeedFactor() const
{
    if (bossStop || !carCollider_WaveStronghold->colliders.empty())
        return 0;
    return std::max(0.f, 1 - kDragPerMonster * static_cast<float>(carCollider_Monster->colliders.size()));
}

void Car::SpinTires(float speed)
{
    // Rolling without slipping: speed 3 on the default radius is about 8.95 radians, or 513
    // degrees, a second. The radius must not be 0.
    m_TireDegreesPerSecond = speed / m_TireRadius / kRadiansPerDegree;
    for (const Ref<Node>& tire : m_TireTransformList)
        tire->SetLocalRotation(
            std::fmod(tire->LocalRotation() - m_TireDegreesPerSecond * Time::Delta(), 360.f));
}

void Car::OnInit()
{
    boxContainer->Init();
    Park();
}

void Car::OnRefresh()
{
    boxContainer->Refresh();
}

void Car::OnRun()
{
    boxContainer->Run();
    SetTriggersEnabled(true);
    SlideCameraTo(*trans_CameraStart);
    for (const Ref<BoxScene>& box : boxContainer->boxScenes) {
        // A box that survived the last run is listened to already.
        box->boxHurt->onDead.Remove({this, &Car::OnBoxDead});
        box->boxHurt->onDead.Add({this, &Car::OnBoxDead});
    }
}

void Car::OnStop()
{
    boxContainer->Stop();
    Park();
}

void Car::OnReset()
{
    boxContainer->Reset();
}

void Car::Park()
{
    bossStop = false;
    SetTriggersEnabled(false);
    SlideCameraTo(*trans_CameraWait);
}

void Car::SetTriggersEnabled(bool enabled)
{
    carCollider_Monster->Collider2D->SetEnabled(enabled);
    carCollider_WaveStronghold->Collider2D->SetEnabled(enabled);
    carCollider_Boss->Collider2D->SetEnabled(enabled);
}

void Car::SlideCameraTo(const Node& mark)
{
    // A slide still under way would fight the new one over the same x.
    Tween::KillAllOf(MainCamera->node);
    Tween::LocalMoveX(MainCamera->node, mark.LocalPosition().x, kCameraSlideSeconds);
}

void Car::OnBoxDead(BoxHurt* body)
{
    // Unsubscribing first gives one report per box and run; OnRun subscribes again.
    body->onDead.Remove({this, &Car::OnBoxDead});
    onOneBoxDead();
}
