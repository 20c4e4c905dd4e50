#pragma once

#include "battle/weapons/skills/skill_base.h"
#include "framework/core/pools/row_pools.h"
#include "framework/core/vessa_singleton.h"

namespace cfg {
template<class Row>
class ListTable;
}

/// One pool for each skill that has an object of its own.
class SkillMgr : public Game::VessaSingleton<SkillMgr>, public ISkillCreater {
public:
    /// Null for a skill without a template.
    SkillBase* GetSkill(int id);
    SkillBase* GetSkill(const std::string& name);
    void Recycle(SkillBase* skill) override;
    void RecycleAll() { iD_Name_ObjPool.RecycleAll(); }

private:
    void OnInit() override;
    SkillBase* Take(const cfg::WeaponSkillData* row);

    const cfg::ListTable<cfg::WeaponSkillData>* lb_WeaponSkillConfig = nullptr;
    RowPools<SkillBase> iD_Name_ObjPool;
};
