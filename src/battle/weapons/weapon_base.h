#pragma once

#include "battle/core/game_mono.h"
#include "battle/core/i_hurt.h"
#include "battle/weapons/i_buffable_weapon.h"
#include "battle/weapons/weapon_base_data.h"
#include "framework/core/pools/g_obj_pool_with_pop_list.h"

#include <span>

class BuffHandler;
class WeaponTargetFinder;
namespace cfg {
struct WeaponSkillData;
template<class Row>
class ListTable;
} // namespace cfg

/// Any weapon: its stats, its buffs and what it aims at. It is pooled, and lives through many runs.
class WeaponBase : public GameMono, public IBuffable_Weapon, public IObjInit {
public:
    Signal<IHurt&> onHurtOther;
    HurtEnum targetEnum = HurtEnum::Monster;
    WeaponBaseData weaponData;
    Ref<WeaponTargetFinder> targetFinder;
    Ref<Node> trans_Buff;
    Ref<BuffHandler> buffHandler;

    int id = 0;
    int attack_Basic = 0;
    int energyConsume_Basic = 0;
    float shootSpeed_Basic = 0;
    float shootDuration_Basic = 0;
    float shootCooldown_Basic = 0;
    float shootRange_Basic = 0;

    void Init() override { GameMono::Init(); }
    /// Leaves the buffs as they are.
    void SetData(const WeaponBaseData& data);
    /// Refreshes the weapon with `data` and exactly these buffs, all of them in force from the first shot.
    void Equip(const WeaponBaseData& data, std::span<const int> buffIds);

    /// False for a weapon whose skill does nothing, which gets no button.
    virtual bool HasSkill() const { return false; }
    /// Ignored unless the weapon runs.
    virtual void UseSkill();
    virtual void StopSkill();
    void TriggerHurtCallback(IHurt& target) { onHurtOther(target); }

    // The stats, with the buffs in force.
    int attack() const;
    int energyConsume() const;
    float shootSpeed() const;
    float shootDuration() const;
    float shootCooldown() const;
    float shootRange() const;
    int GetAttackHurt_Normal() const;
    /// Only for a weapon that has a skill row.
    int GettSkillAttackHurt() const;
    int GetAttack_Calculate(int damage) const;

    static const cfg::ListTable<cfg::WeaponSkillData>& lb_WeaponSkillConfig();
    /// Null for a weapon without a skill.
    const cfg::WeaponSkillData* weaponSkillData() const;

    Signal<IHurt&>& onHurtOne() override { return onHurtOther; }
    bool ContainBuff(int buffid) const override;
    void AddAttack(int number) override;
    void AddAttack_Percent(float number) override { attack_Up_Percent += number; }
    void ReduceEnergyConsume_Percent(float number) override { energyConsumeReduce += number; }
    void ReduceShootCooldown(float number) override { shootCooldownReduce += number; }
    void AddShootDuration(float number) override { shootDuration_Up += number; }
    void AddShootRange(float number) override { shootRange_Up += number; }
    void AddShootSpeed(float number) override { shootSpeed_Up += number; }
    int GetAttack() const override { return attack(); }
    void AddDamageBoost_Percent(float number) override { damageBoost_Percent += number; }
    void AddDamageBoost_NormalAttack_Percent(float number) override
    {
        damageBoost_NormalAttack_Percent += number;
    }
    Node* GetBuffGameobject() override { return node; }
    void AddBuff(int buffId) override;
    void AddBuff(BuffBase* buff) override;

    void Describe(Fields& fields) override;

protected:
    virtual void OnFind(Fields& fields);
    /// Each frame while it runs.
    virtual void OnUpdate() = 0;
    virtual void OnSetData(const WeaponBaseData& data) = 0;
    virtual void OnWeaponInit() = 0;
    virtual void OnWeaponRefresh() = 0;
    virtual void OnWeaponRun() = 0;
    virtual void OnWeaponStop() = 0;

    bool CanUseSkill() const;
    /// The skill row. Throws for a weapon without one.
    const cfg::WeaponSkillData& Skill() const;
    /// Fires the weapon's own bullet at the finder's target, as a normal hit.
    void FireNormalShot(Vector2 direction, Vector2 from, float range);

private:
    /// A sum of the buffs' floats. It is wider than they are, so that taking one away leaves no rounding
    /// behind: a boost of 0.9999999 would cost a point of damage on every hit.
    class Modifier {
    public:
        Modifier(float neutral) : sum(neutral) {}
        void operator+=(float number) { sum += number; }
        operator float() const { return static_cast<float>(sum); }

    private:
        double sum;
    };

    void OnInit() final;
    void OnRefresh() final;
    void OnRun() final;
    void OnStop() final;
    void Update() final;

    int attack_Up = 0;
    Modifier attack_Up_Percent = 0;
    Modifier energyConsumeReduce = 0;
    Modifier shootSpeed_Up = 0;
    Modifier shootDuration_Up = 0;
    Modifier shootCooldownReduce = 0;
    Modifier shootRange_Up = 0;
    Modifier damageBoost_Percent = 1;
    Modifier damageBoost_NormalAttack_Percent = 1;
};
