/*
 * Fires rockets from one endless routine that starts with the run and ends with the stop; no
 * target is consulted.
 */
#include "battle/weapons/rocket.h"

#include "engine/animation/skeleton_animation.h"
#include "engine/scene/fields.h"

REGISTER_COMPONENT(Rocket);

namespace {

constexpr int kStages = 5;
constexpr float coolDownDuration = 1;
// From the start of the animation until the rocket leaves.
constexpr float fireDuration = 0.1f;
constexpr float fireTimeScaleDuration = 0.2f;
constexpr Vector2 kMuzzle{1.19f, 0};

} // namespace

void Rocket::OnSetData(const WeaponBaseData& data)
{
    // Any level outside 1 to 5 wears the last skin: 3 gives r3, but 0 and 9 both give r5.
    const int stage = data.lv >= 1 && data.lv <= kStages ? data.lv : kStages;
    skeleton->SetSkin("r" + std::to_string(stage));
}

void Rocket::OnWeaponRun()
{
    // A second run without a stop would otherwise leave two routines firing.
    RocketFireCor.Stop();
    RocketFireCor = StartRoutine(this, KeepFiring());
}

Task<> Rocket::KeepFiring()
{
    while (true) {
        // The wait comes first, so the first rocket leaves about 1.1 seconds into the run, or 1.2
        // with isSkiilState.
        co_await Seconds(coolDownDuration);
        skeleton->ClearTracks();
        skeleton->Play(0, "animation", false);
        skeleton->SetTrackTimeScale(0, isSkiilState ? fireTimeScale : 1);
        co_await Seconds(isSkiilState ? fireTimeScaleDuration : fireDuration);
        FireNormalShot(trans_GunPoint->Right(), trans_GunPoint->Position() + kMuzzle, kUnlimitedRange);
    }
}

void Rocket::Describe(Fields& fields)
{
    WeaponBase::Describe(fields);
    fields.Child("skeleton", skeleton);
    fields.Child("trans_GunPoint", trans_GunPoint);
    fields("isSkiilState", isSkiilState);
}
