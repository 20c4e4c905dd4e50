#pragma once

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "engine/tasks/routine.h"
#include "engine/tweens/tween.h"

class Button;
class Image;
class Text;
struct Sprite;

/// A button that is masked until the run has the energy for it, and pulses when it has.
class EnergyButton : public Component {
public:
    virtual void TestEnergy(int nowEnergy) { SetUsable(nowEnergy >= energyNeed); }
    void Describe(Fields& fields) override;

    bool isEnable = false;
    int energyNeed = 0;
    Signal<> callback;

protected:
    void Bind(const Sprite* sprite, Callback<> action, int cost);
    void SetUsable(bool usable);
    virtual void OnClickBtn_Use() = 0;

    Ref<Node> mask;

private:
    void Pulse();

    bool isInit = false;
    Ref<Image> Image_Show;
    Ref<Button> btn_Use;
    Ref<Text> txt_EnergyNeed;
    Tween sequence;
};

class GrenadeLoader final : public EnergyButton {
public:
    void SetData(const Sprite* sprite, Callback<> action, int cost) { Bind(sprite, std::move(action), cost); }
    void Describe(Fields& fields) override;

private:
    void OnClickBtn_Use() override;
};

/// The button of one weapon's skill. It rests for `cooldown` seconds after a press.
class SingleSkillLoader final : public EnergyButton {
public:
    void SetData(const Sprite* sprite, Callback<> action, int cost, float cooldownSeconds);
    void TestEnergy(int nowEnergy) override;
    void Describe(Fields& fields) override;

    bool isCooldown = false;
    float cooldown = 0;

private:
    void Enabled() override { isCooldown = false; }
    void OnClickBtn_Use() override;
    Task<> CoolDown();

    Routine cooling;
};
