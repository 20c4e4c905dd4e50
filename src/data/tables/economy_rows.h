#pragma once

#include "data/tables/beans.h"
#include "data/tables/discrete_rows.h"
#include "data/tables/field_map.h"
#include "framework/core/pools/row_template.h"

namespace cfg {

struct BulletData;
struct WeaponSkillData;

/// A box level, from 1.
struct BoxData : TableBean {
    int Id = 0;
    int Level = 0;
    int Hp = 0;
    int UpDatas = 0; ///< Gold for the next level, or 0 at the top.

    CFG_BEAN(BoxData, CFG_KEY(Id, "id"), CFG_KEY(Level, "level"), CFG_AMOUNT(Hp, "hp"),
             CFG_AMOUNT(UpDatas, "upDatas"));
};

/// An energy level, from 0.
struct EnergyData : TableBean {
    int Id = 0;
    float Recover = 0; ///< Energy a second.
    int UpDatas = 0;   ///< Gold for the next level, or 0 at the top.

    CFG_BEAN(EnergyData, CFG_KEY(Id, "id"), CFG_AMOUNT(Recover, "recover"), CFG_AMOUNT(UpDatas, "upDatas"));
};

/// A currency.
struct TokenData : TableBean {
    int Id = 0;
    std::string Name;
    std::string Info;
    std::string MaxIcon;
    std::string MinIcon;

    CFG_BEAN(TokenData, CFG_KEY(Id, "id"), CFG_KEY(Name, "name"), CFG_KEY(Info, "info"),
             CFG_KEY(MaxIcon, "maxIcon"), CFG_KEY(MinIcon, "minIcon"));
};

/// A material.
struct ItemData : TableBean {
    int Id = 0;
    std::string Name;
    std::string Info;
    std::string IconPath;
    cfg::ItemUpType ItemType{};
    std::string BgIconPath;

    CFG_BEAN(ItemData, CFG_KEY(Id, "id"), CFG_KEY(Name, "name"), CFG_KEY(Info, "info"),
             CFG_KEY(IconPath, "iconPath"), CFG_KEY(ItemType, "ItemType"), CFG_KEY(BgIconPath, "bgIconPath"));
};

/// A stage-up of a box weapon.
struct WeaponUpMaxData : TableBean {
    int Id = 0;
    int Attack = 0;
    int UpDatas = 0; ///< Its price in gold.

    CFG_BEAN(WeaponUpMaxData, CFG_KEY(Id, "id"), CFG_KEY(Attack, "attack"), CFG_AMOUNT(UpDatas, "upDatas"));
};

/// One level step of a box weapon.
struct WeaponUpData : TableBean {
    int Id = 0;
    int Stage = 0;
    int Level = 0;
    int Attack = 0;
    int UpDatas = 0;  ///< Gold for reaching this step.
    int LevelMax = 0; ///< The stage-up that follows it, if any.

    const WeaponUpMaxData* LevelMax_Ref = nullptr;

    CFG_BEAN(WeaponUpData, CFG_KEY(Id, "id"), CFG_KEY(Stage, "stage"), CFG_KEY(Level, "level"),
             CFG_KEY(Attack, "attack"), CFG_AMOUNT(UpDatas, "upDatas"),
             CFG_LINK(LevelMax, "levelMax", LevelMax_Ref, Absent::Allowed));
};

/// A weapon's permanent level.
struct WeaponMainData : TableBean {
    int Id = 0;
    int Level = 0;
    int Attack = 0;
    std::vector<LB_ItemType> UpDatas; ///< Cost of the next level.
    int NextLevel = 0;                ///< Its row, or 0 at the top.

    CFG_BEAN(WeaponMainData, CFG_KEY(Id, "id"), CFG_KEY(Level, "level"), CFG_AMOUNT(Attack, "attack"),
             CFG_KEY(UpDatas, "upDatas"),
             CFG_ID(NextLevel, "nextLevel", WeaponMainData, Absent::ZeroMeansNone));
};

/// A box weapon. `Name` is a language key and names its template below Prefabs/Weapons/.
struct WeaponData : TableBean {
    int Id = 0;
    std::string Name;
    int ButtleId = 0;
    int WeaponMainAttack = 0; ///< First of its WeaponMainData rows.
    int WeaponAttack = 0;     ///< First of its WeaponUpData rows.
    int Price = 0;
    int LvUnlock = 0;
    int SkillDataId = 0;
    int Consume = 0; ///< Energy for its skill.
    float ShootSpeed = 0;
    float ShootDuration = 0;
    float ShootCooldown = 0;
    float ShootRangeMax = 0;
    int UpResItemId = 0; ///< Its blueprint.
    AudioSet AudioShoot;
    AudioSet AudioSkill;

    const WeaponMainData* WeaponMainAttack_Ref = nullptr;
    const WeaponUpData* WeaponAttack_Ref = nullptr;
    const ItemData* UpResItemId_Ref = nullptr;

    CFG_BEAN(WeaponData, CFG_KEY(Id, "id"), CFG_KEY(Name, "name"), CFG_ID(ButtleId, "buttleId", BulletData),
             CFG_LINK(WeaponMainAttack, "weaponMainAttack", WeaponMainAttack_Ref, Absent::Allowed),
             CFG_LINK(WeaponAttack, "weaponAttack", WeaponAttack_Ref, Absent::Allowed),
             CFG_AMOUNT(Price, "price"), CFG_KEY(LvUnlock, "lvUnlock"),
             CFG_ID(SkillDataId, "skillDataId", WeaponSkillData), CFG_AMOUNT(Consume, "consume"),
             CFG_KEY(ShootSpeed, "shootSpeed"), CFG_KEY(ShootDuration, "shootDuration"),
             CFG_KEY(ShootCooldown, "shootCooldown"), CFG_KEY(ShootRangeMax, "shootRangeMax"),
             CFG_LINK(UpResItemId, "upResItemId", UpResItemId_Ref), CFG_KEY(AudioShoot, "audio_Shoot"),
             CFG_KEY(AudioSkill, "audio_Skill"));

    // A weapon without a template is still a main weapon, but cannot go into a box.
    static constexpr RowTemplate<WeaponData> Template{"Prefabs/Weapons/", &WeaponData::Name,
                                                      TemplateNeed::Optional};
};

/// A buff offered at a stage-up. `Name` names its template below Prefabs/WeaponBuff/.
struct WeaponBuffData : TableBean {
    int Id = 0;
    int Weaponid = 0;
    std::string Name;
    std::string NameKey;
    std::string Detial;
    std::string SpriteName;
    bool IsDuration = false;
    float Duration = 0;
    bool IsBuffLevelUp = false; ///< One link of a chain.
    int BuffLevelUpFirst = 0;
    int NextBuffLevel = 0;
    int LastBuffLevel = 0;           ///< The link that this one replaces.
    FieldMap<int, Params> ParamsDic; ///< By buff level, from 1.
    std::string LanguageName;
    std::string LanguageDetial;

    const WeaponData* Weaponid_Ref = nullptr;
    const WeaponBuffData* BuffLevelUpFirst_Ref = nullptr;
    const WeaponBuffData* NextBuffLevel_Ref = nullptr;
    const WeaponBuffData* LastBuffLevel_Ref = nullptr;

    CFG_BEAN(WeaponBuffData, CFG_KEY(Id, "id"), CFG_LINK(Weaponid, "weaponid", Weaponid_Ref),
             CFG_KEY(Name, "name"), CFG_KEY(NameKey, "nameKey"), CFG_KEY(Detial, "detial"),
             CFG_KEY(SpriteName, "spriteName"), CFG_KEY(IsDuration, "isDuration"),
             CFG_KEY(Duration, "duration"), CFG_KEY(IsBuffLevelUp, "isBuffLevelUp"),
             CFG_LINK(BuffLevelUpFirst, "buffLevelUp_First", BuffLevelUpFirst_Ref, Absent::ZeroMeansNone),
             CFG_LINK(NextBuffLevel, "next_BuffLevel", NextBuffLevel_Ref, Absent::ZeroMeansNone),
             CFG_LINK(LastBuffLevel, "last_BuffLevel", LastBuffLevel_Ref, Absent::ZeroMeansNone),
             CFG_KEY(ParamsDic, "paramsDic"), CFG_KEY(LanguageName, "languageName"),
             CFG_KEY(LanguageDetial, "language_Detial"));
    static constexpr RowTemplate<WeaponBuffData> Template{"Prefabs/WeaponBuff/", &WeaponBuffData::Name,
                                                          TemplateNeed::Required, "找不到buff"};
};

/// The weapons that a level sells for empty boxes.
struct LevelWeaponConfigData : TableBean {
    int Id = 0;
    std::string Detial;
    std::vector<int> Weapons;

    std::vector<const WeaponData*> Weapons_Ref;

    CFG_BEAN(LevelWeaponConfigData, CFG_KEY(Id, "id"), CFG_KEY(Detial, "detial"),
             CFG_LINK(Weapons, "weapons", Weapons_Ref));
};

/// A piece of equipment.
struct EquipData : TableBean {
    int Id = 0;
    std::string Name;
    std::string Info;
    cfg::EquipType EquipType{};
    cfg::PlayerEquipType PlayerEquipType{};
    LB_ProPerty LBProPerty;
    std::vector<LB_ItemType> ResolveRes; ///< What dismantling yields.

    CFG_BEAN(EquipData, CFG_KEY(Id, "id"), CFG_KEY(Name, "name"), CFG_KEY(Info, "info"),
             CFG_KEY(EquipType, "EquipType"), CFG_KEY(PlayerEquipType, "PlayerEquipType"),
             CFG_KEY(LBProPerty, "LB_ProPerty"), CFG_KEY(ResolveRes, "resolveRes"));
};

/// One level of a worn slot.
struct PlayerEquipData : TableBean {
    int Id = 0;
    int Lv = 0;
    cfg::PlayerEquipType PlayerEquipType{};
    std::vector<LB_ItemType> UpRes; ///< Cost of the next level.
    int Nextlv = 0;                 ///< Its row, or 0 at the top.

    CFG_BEAN(PlayerEquipData, CFG_KEY(Id, "id"), CFG_KEY(Lv, "lv"),
             CFG_KEY(PlayerEquipType, "PlayerEquipType"), CFG_KEY(UpRes, "upRes"),
             CFG_ID(Nextlv, "nextlv", PlayerEquipData, Absent::ZeroMeansNone));
};

/// A summon level, from 1.
struct EquipLotteryData : TableBean {
    static constexpr int kTotalWeight = 10000; ///< What the weights are out of.

    int Id = 0;
    int Lv = 0;
    int Time = 0;                      ///< Draws that complete it, or 0 at the top.
    std::vector<int> EquipLotteryList; ///< Weights by rarity, out of 10000.

    CFG_BEAN(EquipLotteryData, CFG_KEY(Id, "id"), CFG_KEY(Lv, "lv"), CFG_KEY(Time, "time"),
             CFG_KEY(EquipLotteryList, "EquipLotteryList"));
};

/// The reward for a wave or a boss.
struct NormalRewardData : TableBean {
    int Id = 0;
    int LuckyDrawNum = 0;                ///< Draws that are dismantled at once.
    int LuckyStayDrawNum = 0;            ///< Draws that go into the bag.
    int BulePrintluckyDrawNum = 0;       ///< Blueprints of unlocked weapons.
    std::vector<LB_ItemType> ResolveRes; ///< Fixed items.

    CFG_BEAN(NormalRewardData, CFG_KEY(Id, "id"), CFG_KEY(LuckyDrawNum, "luckyDrawNum"),
             CFG_KEY(LuckyStayDrawNum, "luckyStayDrawNum"),
             CFG_KEY(BulePrintluckyDrawNum, "BulePrintluckyDrawNum"), CFG_KEY(ResolveRes, "resolveRes"));
};

/// Numbered constants: see discrete_rows.h.
struct DiscreteData : TableBean {
    int Id = 0;
    std::vector<int> Data1;
    std::vector<LB_ItemType> Data2;
    std::vector<float> Data3;

    int Read(Constant<int> constant) const { return Data1.at(constant.index); }
    float Read(Constant<float> constant) const { return Data3.at(constant.index); }

    CFG_BEAN(DiscreteData, CFG_KEY(Id, "id"), CFG_KEY(Data1, "data1"), CFG_KEY(Data2, "data2"),
             CFG_KEY(Data3, "data3"));
};

} // namespace cfg
