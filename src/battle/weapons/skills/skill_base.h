/*
 * Defines a pooled skill and the creator that it goes back to. SetData binds the row and the
 * creator, so it has to come before UseSkill, which reads the row in SawShooting, and before
 * Recycle.
 */
#pragma once

#include "battle/core/damage.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "framework/core/pools/g_obj_pool_with_pop_list.h"

class SkillBase;
namespace cfg {
struct WeaponSkillData;
}

struct CustomSkillData {
    CustomSkillData(int attack_Basic, int attack_Up) : attack_Basic(attack_Basic), attack_Up(attack_Up) {}

    int attack_Basic;
    int attack_Up;
};

class ISkillCreater {
public:
    virtual void Recycle(SkillBase* skill) = 0;

protected:
    // Protected, so outside code cannot delete a creator through this interface.
    ~ISkillCreater() = default;
};

/// A pooled object that carries out one use of a weapon's skill.
class SkillBase : public Component, public IObjInit {
public:
    const cfg::WeaponSkillData* weaponSkillData = nullptr;
    Damage customSkillData;
    // SkillMgr::Take tests it, to bind a pooled object just once.
    bool isSetData = false;

    void Init() override { OnInit(); }
    void SetData(const cfg::WeaponSkillData& data, ISkillCreater* creater);
    void UseSkill(const Damage& data, Vector2 pos);
    void Recycle() { skillCreater->Recycle(this); }

protected:
    virtual void OnInit() = 0;
    virtual void OnUseSkill(const Damage& data) = 0;

private:
    Ref<ISkillCreater> skillCreater;
};

/// Throws one saw blade down the road.
class SawShooting final : public SkillBase {
    void OnInit() override {}
    void OnUseSkill(const Damage& data) override;
};
