#pragma once

#include "data/tables/battle_rows.h"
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

    /// Reads every table, then links the rows. A malformed table throws a TableError.
    explicit Tables(const Loader& loader);
    Tables(const Tables&) = delete;

    void TranslateText(const Translator& translator);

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

private:
    void ForEachTable(auto&& visit);
};

} // namespace cfg
