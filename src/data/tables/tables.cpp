#include "data/tables/tables.h"

#include <nlohmann/json.hpp>

namespace cfg {

void Tables::ForEachTable(auto&& visit)
{
    visit(LB_BulletConfig, "lb_bulletconfig");
    visit(LB_MonsterConfig, "lb_monsterconfig");
    visit(LB_LevelConfig, "lb_levelconfig");
    visit(LB_TokeConfig, "lb_tokeconfig");
    visit(LB_BoxConfig, "lb_boxconfig");
    visit(LB_DiscreteConfig, "lb_discreteconfig");
    visit(LB_WeaponConfig, "lb_weaponconfig");
    visit(LB_WeaponUpConfig, "lb_weaponupconfig");
    visit(LB_WeaponUpMaxConfig, "lb_weaponupmaxconfig");
    visit(LB_WeaponMainxConfig, "lb_weaponmainxconfig");
    visit(LB_WeaponSkillConfig, "lb_weaponskillconfig");
    visit(LB_ThrowingObjConfig, "lb_throwingobjconfig");
    visit(LB_PlayerWeaponConfig, "lb_playerweaponconfig");
    visit(LB_EnergyConfig, "lb_energyconfig");
    visit(LB_BuffConfig, "lb_buffconfig");
    visit(LB_WaveStrongholdConfig, "lb_wavestrongholdconfig");
    visit(LB_ItemConfig, "lb_itemconfig");
    visit(LB_EquipConfig, "lb_equipconfig");
    visit(LB_PlayerEquipConfig, "lb_playerequipconfig");
    visit(LB_EquipLotteryConfig, "lb_equiplotteryconfig");
    visit(LB_WeaponBuffConfig, "lb_weaponbuffconfig");
    visit(LB_LevelWeaponConfig, "lb_levelweaponconfig");
    visit(LB_ParticleConfig, "lb_particleconfig");
    visit(LB_NormalRewardConfig, "lb_normalrewardconfig");
    visit(LB_GeneralAudioConfig, "lb_generalaudioconfig");
}

Tables::Tables(const Loader& loader)
{
    ForEachTable([&]<class Table>(Table& table, const char* file) {
        try {
            table = Table(loader(file));
        } catch (TableError& error) {
            error.FoundIn(file);
            throw;
        }
    });
    ForEachTable([&](auto& table, const char*) { table.Resolve(*this); });
}

void Tables::TranslateText(const Translator& translator)
{
    ForEachTable([&](auto& table, const char*) { table.TranslateText(translator); });
}

void SingleMSpawnData::Resolve(const Tables& tables)
{
    WaveReward_Ref = WaveReward ? tables.LB_NormalRewardConfig.GetOrDefault(*WaveReward) : nullptr;
}

void LevelData::Resolve(const Tables& tables)
{
    for (auto& [number, wave] : ParamsDic)
        wave.Resolve(tables);
    BossRewardId_Ref = tables.LB_NormalRewardConfig.GetOrDefault(BossRewardId);
}

void LevelWeaponConfigData::Resolve(const Tables& tables)
{
    Weapons_Ref.clear();
    for (int id : Weapons)
        Weapons_Ref.push_back(tables.LB_WeaponConfig.GetOrDefault(id));
}

void WeaponBuffData::Resolve(const Tables& tables)
{
    Weaponid_Ref = tables.LB_WeaponConfig.GetOrDefault(Weaponid);
    BuffLevelUpFirst_Ref = tables.LB_WeaponBuffConfig.GetOrDefault(BuffLevelUpFirst);
    NextBuffLevel_Ref = tables.LB_WeaponBuffConfig.GetOrDefault(NextBuffLevel);
    LastBuffLevel_Ref = tables.LB_WeaponBuffConfig.GetOrDefault(LastBuffLevel);
}

void WeaponData::Resolve(const Tables& tables)
{
    WeaponMainAttack_Ref = tables.LB_WeaponMainxConfig.GetOrDefault(WeaponMainAttack);
    WeaponAttack_Ref = tables.LB_WeaponUpConfig.GetOrDefault(WeaponAttack);
    UpResItemId_Ref = tables.LB_ItemConfig.GetOrDefault(UpResItemId);
}

void WeaponUpData::Resolve(const Tables& tables)
{
    LevelMax_Ref = tables.LB_WeaponUpMaxConfig.GetOrDefault(LevelMax);
}

} // namespace cfg
