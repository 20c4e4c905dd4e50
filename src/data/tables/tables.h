#pragma once

#include "data/tables/battle_rows.h"
#include "data/tables/discrete_rows.h"
#include "data/tables/economy_rows.h"
#include "data/tables/table_shapes.h"

namespace cfg {

using LB_BulletConfig = ListTable<BulletData>;
using LB_MonsterConfig = ListTable<MonsterData>;
using LB_LevelConfig = MapTable<LevelData>;
using LB_TokeConfig = MapTable<TokenData>;
using LB_BoxConfig = MapTable<BoxData>;
using LB_DiscreteConfig = MapTable<DiscreteData>;
using LB_WeaponConfig = MapTable<WeaponData>;
using LB_WeaponUpConfig = MapTable<WeaponUpData>;
using LB_WeaponUpMaxConfig = MapTable<WeaponUpMaxData>;
using LB_WeaponMainxConfig = MapTable<WeaponMainData>;
using LB_WeaponSkillConfig = ListTable<WeaponSkillData>;
using LB_ThrowingObjConfig = ListTable<ThrowingObjData>;
using LB_PlayerWeaponConfig = ListTable<PlayerWeaponData>;
using LB_EnergyConfig = MapTable<EnergyData>;
using LB_BuffConfig = MapTable<BuffData>;
using LB_WaveStrongholdConfig = ListTable<WaveStrongholdData>;
using LB_ItemConfig = MapTable<ItemData>;
using LB_EquipConfig = MapTable<EquipData>;
using LB_PlayerEquipConfig = MapTable<PlayerEquipData>;
using LB_EquipLotteryConfig = MapTable<EquipLotteryData>;
using LB_WeaponBuffConfig = MapTable<WeaponBuffData>;
using LB_LevelWeaponConfig = MapTable<LevelWeaponConfigData>;
using LB_ParticleConfig = ListTable<ParticleData>;
using LB_NormalRewardConfig = MapTable<NormalRewardData>;

struct LB_GeneralAudioConfig : OneTable<GeneralAudioData> {
    using OneTable::OneTable;

    const std::string& BGMPanelMain() const { return _data.BGMPanelMain; }
    const std::string& SoundBackground() const { return _data.SoundBackground; }
};

/// All design data. It is also the registry in which rows look up their links.
class Tables {
public:
    /// Gives the parsed file of a name such as "lb_boxconfig".
    using Loader = std::function<nlohmann::json(const std::string& file)>;

    /// Reads every table, links the rows and checks the rules that the game relies on. A malformed table, an
    /// id that names no row or a rule broken throws a TableError that names the file, the row and the key.
    explicit Tables(const Loader& loader);
    Tables(const Tables&) = delete;

    void TranslateText(const Translator& translator);

    /// A numbered constant, which the load has made sure is there.
    int Read(Constant<int> constant) const;
    float Read(Constant<float> constant) const;

    /// The name of the file that `table`, one of these, was read from.
    std::string_view FileOf(const auto& table) const
    {
        std::string_view found;
        ForEachTable(*this, [&](const auto& each, std::string_view file) {
            if (static_cast<const void*>(&each) == &table)
                found = file;
        });
        return found;
    }

    /// Hands over each table, const if `tables` is, with its file name, in load order.
    static void ForEachTable(auto& tables, auto&& visit)
    {
        visit(tables.LB_BulletConfig, "lb_bulletconfig");
        visit(tables.LB_MonsterConfig, "lb_monsterconfig");
        visit(tables.LB_LevelConfig, "lb_levelconfig");
        visit(tables.LB_TokeConfig, "lb_tokeconfig");
        visit(tables.LB_BoxConfig, "lb_boxconfig");
        visit(tables.LB_DiscreteConfig, "lb_discreteconfig");
        visit(tables.LB_WeaponConfig, "lb_weaponconfig");
        visit(tables.LB_WeaponUpConfig, "lb_weaponupconfig");
        visit(tables.LB_WeaponUpMaxConfig, "lb_weaponupmaxconfig");
        visit(tables.LB_WeaponMainxConfig, "lb_weaponmainxconfig");
        visit(tables.LB_WeaponSkillConfig, "lb_weaponskillconfig");
        visit(tables.LB_ThrowingObjConfig, "lb_throwingobjconfig");
        visit(tables.LB_PlayerWeaponConfig, "lb_playerweaponconfig");
        visit(tables.LB_EnergyConfig, "lb_energyconfig");
        visit(tables.LB_BuffConfig, "lb_buffconfig");
        visit(tables.LB_WaveStrongholdConfig, "lb_wavestrongholdconfig");
        visit(tables.LB_ItemConfig, "lb_itemconfig");
        visit(tables.LB_EquipConfig, "lb_equipconfig");
        visit(tables.LB_PlayerEquipConfig, "lb_playerequipconfig");
        visit(tables.LB_EquipLotteryConfig, "lb_equiplotteryconfig");
        visit(tables.LB_WeaponBuffConfig, "lb_weaponbuffconfig");
        visit(tables.LB_LevelWeaponConfig, "lb_levelweaponconfig");
        visit(tables.LB_ParticleConfig, "lb_particleconfig");
        visit(tables.LB_NormalRewardConfig, "lb_normalrewardconfig");
        visit(tables.LB_GeneralAudioConfig, "lb_generalaudioconfig");
    }

    cfg::LB_BulletConfig LB_BulletConfig;
    cfg::LB_MonsterConfig LB_MonsterConfig;
    cfg::LB_LevelConfig LB_LevelConfig;
    cfg::LB_TokeConfig LB_TokeConfig;
    cfg::LB_BoxConfig LB_BoxConfig;
    cfg::LB_DiscreteConfig LB_DiscreteConfig;
    cfg::LB_WeaponConfig LB_WeaponConfig;
    cfg::LB_WeaponUpConfig LB_WeaponUpConfig;
    cfg::LB_WeaponUpMaxConfig LB_WeaponUpMaxConfig;
    cfg::LB_WeaponMainxConfig LB_WeaponMainxConfig;
    cfg::LB_WeaponSkillConfig LB_WeaponSkillConfig;
    cfg::LB_ThrowingObjConfig LB_ThrowingObjConfig;
    cfg::LB_PlayerWeaponConfig LB_PlayerWeaponConfig;
    cfg::LB_EnergyConfig LB_EnergyConfig;
    cfg::LB_BuffConfig LB_BuffConfig;
    cfg::LB_WaveStrongholdConfig LB_WaveStrongholdConfig;
    cfg::LB_ItemConfig LB_ItemConfig;
    cfg::LB_EquipConfig LB_EquipConfig;
    cfg::LB_PlayerEquipConfig LB_PlayerEquipConfig;
    cfg::LB_EquipLotteryConfig LB_EquipLotteryConfig;
    cfg::LB_WeaponBuffConfig LB_WeaponBuffConfig;
    cfg::LB_LevelWeaponConfig LB_LevelWeaponConfig;
    cfg::LB_ParticleConfig LB_ParticleConfig;
    cfg::LB_NormalRewardConfig LB_NormalRewardConfig;
    cfg::LB_GeneralAudioConfig LB_GeneralAudioConfig;
};

} // namespace cfg
