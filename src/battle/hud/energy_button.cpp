/*
 * Runs the buttons that cost energy. Bind gives a button its sprite, cost and action; energy
 * reports then pass through TestEnergy to SetUsable, which sets the mask and starts the pulse. A
 * click goes to the derived class's OnClickBtn_Use, which checks isEnable before it calls the
 * action.
 */
#include "battle/hud/energy_button.h"

#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

REGISTER_COMPONENT(EnergyButton);
REGISTER_COMPONENT(GrenadeLoader);
REGISTER_COMPONENT(SingleSkillLoader);

void EnergyButton::Describe(Fields& fields)
{
    fields.Child("Image_Show", Image_Show);
    fields.Child("btn_Use", btn_Use);
    fields.Child("txt_EnergyNeed", txt_EnergyNeed);
}

void EnergyButton::Bind(const Sprite* sprite, Callback<> action, int cost)
{
    // Bind runs again when a button gets new data, but a second click listener would make one
    // press act twice.
    if (!std::exchange(isInit, true))
        btn_Use->onClick.Add({this, &EnergyButton::OnClickBtn_Use});

    energyNeed = cost;
    txt_EnergyNeed->SetText(std::to_string(cost));
    callback.Clear();
    callback.Add(std::move(action));
    // An image without a sprite would be drawn as a white square.
    Image_Show->sprite = sprite;
    Image_Show->SetEnabled(sprite != nullptr);
}

void EnergyButton::SetUsable(bool usable)
{
    // Reports that change nothing stop here. At a cost of 5, energy of 4, 5 and 6 pulses once, at
    // 5.
    if (std::exchange(isEnable, usable) == usable)
        return;
    mask->SetActive(!usable);
    if (usable)
        Pulse();
}

void EnergyButton::Pulse()
{
    constexpr float kHalfSeconds = 0.125f;
    // With auto-kill off, a finished sequence stays alive, so later pulses restart it instead of
    // building another.
    if (sequence.IsAlive())
        return sequence.Restart();
    sequence = Tween::Sequence(this)
                   .Append(Tween::Scale(node, 1.1f, kHalfSeconds))
                   .Append(Tween::Scale(node, 1, kHalfSeconds))
                   .SetAutoKill(false);
}

void GrenadeLoader::Describe(Fields& fields)
{
    EnergyButton::Describe(fields);
    fields.Child("img_UseableMask", mask);
}

void GrenadeLoader::OnClickBtn_Use()
{
    if (isEnable)
        callback();
}

void SingleSkillLoader::Describe(Fields& fields)
{
    EnergyButton::Describe(fields);
    fields.Child("Image_Gray", mask);
}

void SingleSkillLoader::SetData(const Sprite* sprite, Callback<> action, int cost, float cooldownSeconds)
{
    Bind(sprite, std::move(action), cost);
    cooldown = cooldownSeconds;
}

void SingleSkillLoader::TestEnergy(int nowEnergy)
{
    // Energy reports are ignored during the rest, or plentiful energy would lift the mask early.
    if (!isCooldown)
        EnergyButton::TestEnergy(nowEnergy);
}

void SingleSkillLoader::OnClickBtn_Use()
{
    if (!node->IsActiveInHierarchy() || !isEnable)
        return;
    callback();
    // An earlier rest still running could clear isCooldown before the new one is over.
    cooling.Stop();
    cooling = StartRoutine(this, CoolDown());
}

Task<> SingleSkillLoader::CoolDown()
{
    SetUsable(false);
    isCooldown = true;
    co_await Seconds(cooldown);
    // The mask stays on until the next energy report, which TestEnergy now lets through.
    isCooldown = false;
}
