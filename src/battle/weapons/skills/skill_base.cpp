/*
 * Carries out a pooled skill: UseSkill stores the damage, moves the node and hands over to
 * OnUseSkill. The saw version takes its bullet id from the skill row, fires that bullet and
 * recycles itself.
 */
#include "battle/weapons/skills/skill_base.h"

#include "battle/projectiles/bullet_mgr.h"
#include "data/tables/battle_rows.h"
#include "engine/core/numbers.h"
#include "framework/core/quellan_debug.h"

REGISTER_COMPONENT(SkillBase);
REGISTER_COMPONENT(SawShooting);

void SkillBase::SetData(const cfg::WeaponSkillData& data, ISkillCreater* creater)
{
    isSetData = true;
    weaponSkillData = &data;
    skillCreater = creater;
}

void SkillBase::UseSkill(const Damage& data, Vector2 pos)
{
    customSkillData = data;
    // Moved before OnUseSkill, since SawShooting fires from the node's position.
    node->SetPosition(pos);
    OnUseSkill(data);
}

void SawShooting::OnUseSkill(const Damage& data)
{
    const std::string* bulletId = weaponSkillData->ParamsDic.GetOrDefault("bulletid");
    if (!bulletId) {
        QuellanDebug::LogWarning("武器技能参数有误，不存在参数bulletid");
        return;
    }
    if (BulletBase* blade = BulletMgr::Instance().GetBullet(ParseInt(*bulletId)))
        blade->Fire({1, 0}, node->Position(), data);
    Recycle();
}
