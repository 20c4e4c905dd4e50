/*
 * Hands out skills from pools kept by row: both GetSkill overloads look up the row and share Take,
 * which binds a new object to it.
 */
#include "battle/weapons/skills/skill_mgr.h"

#include "data/tables/table_config_ctr.h"

REGISTER_COMPONENT(SkillMgr);

void SkillMgr::OnInit()
{
    lb_WeaponSkillConfig = &DesignTables().LB_WeaponSkillConfig;
    iD_Name_ObjPool.Load(lb_WeaponSkillConfig->DataList(), DesignTables().FileOf(*lb_WeaponSkillConfig),
                         Node::Create("skillParent", node), {});
}

SkillBase* SkillMgr::GetSkill(int id)
{
    return Take(lb_WeaponSkillConfig->GetById(id));
}

SkillBase* SkillMgr::GetSkill(const std::string& name)
{
    return Take(lb_WeaponSkillConfig->GetByName(name));
}

SkillBase* SkillMgr::Take(const cfg::WeaponSkillData* row)
{
    SkillBase* skill = iD_Name_ObjPool.Take(row);
    // An object returns to the pool of its own row, so its first binding stays right.
    if (skill && !skill->isSetData)
        skill->SetData(*row, this);
    return skill;
}

void SkillMgr::Recycle(SkillBase* skill)
{
    iD_Name_ObjPool.Recycle(skill, skill->weaponSkillData->Id);
}
