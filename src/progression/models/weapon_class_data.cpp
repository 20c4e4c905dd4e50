/*
 * Works out what a boxed weapon is worth and how hard it hits by walking its upgrade rows, and
 * sells further steps against the gold of its level. Upgrades move only stage and lv, so Refresh
 * must follow before attack and gold are right again.
 */
#include "progression/models/weapon_class_data.h"

#include "data/tables/table_config_ctr.h"
#include "engine/core/numbers.h"
#include "framework/core/quellan_debug.h"
#include "progression/models/game_response.h"
#include "progression/models/level_class_data.h"
#include "progression/models/weapon_main_class_data.h"

WeaponClassData::WeaponClassData(const WeaponSaveData& record, LevelClassData* owner)
    : id(record.id), stage(record.stage), lv(record.lv),
      weaponData(&DesignTables().LB_WeaponConfig[record.id]), levelClassData(owner)
{
    Refresh();
}

void WeaponClassData::Refresh()
{
    // Both totals start over here, so calling this repeatedly does not add the steps up twice.
    gold = weaponData->Price;
    attack = 0;
    if (const auto* mains = *mainWeapons; !mains || !mains->contains(id))
        QuellanDebug::LogErrorFormat("Weapon {0} has no main weapon, so its attack starts from 0", id);
    else
        attack = mains->at(id).GetCurAttack();
    // Earlier stages count in full and the current one up to lv: stage 3, level 2 with 5 levels
    // per stage makes 5 + 5 + 2 steps.
    for (int left = 1; left < stage; ++left)
        CountSteps(left, LevelsPerStage());
    CountSteps(stage, lv);
    QuellanDebug::Log("这个武器价值:" + std::to_string(gold));
    QuellanDebug::Log("这个武器攻击力:" + std::to_string(attack));
}

void WeaponClassData::CountSteps(int ofStage, int steps)
{
    const auto count = [this](const auto& row) {
        attack = SaturatingAdd(attack, row.Attack);
        gold = SaturatingAdd(gold, row.UpDatas);
    };
    for (int step = 0; step < steps; ++step) {
        const int rowId = StepId(ofStage, step);
        const cfg::WeaponUpData* row = DesignTables().LB_WeaponUpConfig.GetOrDefault(rowId);
        if (!row) {
            QuellanDebug::LogErrorFormat("WeaponUpConfig升级配置错误,请检查配置表Id:{0}不存在！", rowId);
            return;
        }
        count(*row);
        // The stage-up itself counts only for stages already left.
        if (row->LevelMax_Ref && row->Stage < stage)
            count(*row->LevelMax_Ref);
    }
}

const cfg::WeaponUpData& WeaponClassData::GetUpData() const
{
    return DesignTables().LB_WeaponUpConfig[StepId(stage, lv)];
}

const cfg::WeaponUpData& WeaponClassData::GetMaxUpData() const
{
    // Needs lv of at least 1; at 0 it would point at the row before this stage's first.
    return DesignTables().LB_WeaponUpConfig[StepId(stage, lv - 1)];
}

bool WeaponClassData::IsUpWeapon() const
{
    // The level test comes first, since in a full stage the next step id belongs to the following
    // stage.
    return lv < LevelsPerStage() && CanPay(GetUpData().UpDatas);
}

bool WeaponClassData::IsUpMaxWeapon() const
{
    const cfg::WeaponUpMaxData* stageUp = IsMaxLvWeapon() ? GetMaxUpData().LevelMax_Ref : nullptr;
    return stageUp && CanPay(stageUp->UpDatas);
}

bool WeaponClassData::IsMaxWeapon() const
{
    return stage == discreteData().Read(cfg::discrete::kLastStage) && IsMaxLvWeapon();
}

void WeaponClassData::UpWeapon()
{
    if (!IsUpWeapon())
        return;
    // Read before lv rises, because GetUpData then points at the next step.
    const int cost = GetUpData().UpDatas;
    ++lv;
    levelClassData->SetGold(-cost);
}

void WeaponClassData::UpMaxWeapon()
{
    if (!IsUpMaxWeapon())
        return;
    const int cost = GetMaxUpData().LevelMax_Ref->UpDatas;
    ++stage;
    lv = 0;
    levelClassData->SetGold(-cost);
    (*GameResponse::RefreshBoxWeapon)();
}

bool WeaponClassData::IsChooseSkill() const
{
    return levelClassData && levelClassData->WeaponIsStageBuff(id, stage);
}

std::vector<int> WeaponClassData::GetSkillInts() const
{
    return levelClassData ? levelClassData->GetWeaponBuff(*this) : std::vector<int>{};
}

const cfg::DiscreteData& WeaponClassData::discreteData()
{
    return DesignTables().LB_DiscreteConfig[cfg::discrete::kLevelsPerStage.row];
}

/// A weapon's steps are consecutive rows, stage after stage.
int WeaponClassData::StepId(int ofStage, int step) const
{
    // With a first row of 100 and 5 levels per stage, step 3 of stage 2 is row 108.
    return weaponData->WeaponAttack + LevelsPerStage() * (ofStage - 1) + step;
}

bool WeaponClassData::CanPay(int price) const
{
    // A disposed weapon has no level and can pay for nothing, which keeps both upgrade methods
    // from using a null owner.
    return levelClassData && levelClassData->IsUseGold(price);
}
