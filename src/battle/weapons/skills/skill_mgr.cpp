#include "battle/weapons/skills/skill_mgr.h"

#include "data/tables/table_config_ctr.h"
#include "framework/core/quellan_debug.h"

REGISTER_COMPONENT(SkillMgr);

void SkillMgr::OnInit()
{
    lb_WeaponSkillConfig = &DesignTables().LB_WeaponSkillConfig;
    AddRowPools(iD_Name_ObjPool, lb_WeaponSkillConfig->DataList(), "Prefabs/Skill/",
                Node::Create("skillParent", node),
                [](const auto& row) { QuellanDebug::LogWarning("没有技能实体，不生成" + row.Name); });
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
    SkillBase* skill = TakeForRow(iD_Name_ObjPool, row);
    if (skill && !skill->isSetData)
        skill->SetData(*row, this);
    return skill;
}

void SkillMgr::Recycle(SkillBase* skill)
{
    iD_Name_ObjPool.Recycle(skill, skill->weaponSkillData->Id);
}
