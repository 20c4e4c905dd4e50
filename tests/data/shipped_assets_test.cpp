#include "data/localization/excel_data_mgr.h"
#include "data/localization/localization_mgr.h"
#include "data/tables/table_config_ctr.h"
#include "engine/resources/resources.h"
#include "engine/scene/node.h"
#include "engine/tasks/routine.h"
#include "support/test_engine.h"

#include <gmock/gmock.h>

#include <set>

// Loads everything that the shipped tables name. Whatever is missing shows up among the logged errors.

namespace {

struct ShippedAssets : testing::Test, TestEngine {
    void TearDown() override { EXPECT_THAT(Log::Errors(), testing::IsEmpty()); }

    const cfg::Tables& tables = DesignTables();
};

TEST_F(ShippedAssets, Sprites)
{
    const auto expect = [](const std::string& name) { EXPECT_TRUE(Resources::GetSprite(name)) << name; };
    for (const auto& weapon : tables.LB_WeaponConfig.DataList())
        for (const char* prefix : {"weapon_", "weaponup_", "weaponbgup_", "weaponbuff_"})
            expect(fmt::format("Main/{}{}", prefix, weapon.Id));
    for (const auto& skill : tables.LB_WeaponSkillConfig.DataList())
        expect("Weapon/" + skill.SpriteName);
    for (const auto& buff : tables.LB_WeaponBuffConfig.DataList())
        expect("Weapon/" + buff.SpriteName);
    for (const auto& token : tables.LB_TokeConfig.DataList())
        expect(fmt::format("Main/token_{}", token.Id));
    for (const auto& box : tables.LB_BoxConfig.DataList())
        expect(fmt::format("LevelOneBox/LevelOneBox{}", box.Id));
    for (const auto& level : tables.LB_LevelConfig.DataList())
        expect(fmt::format("Boss/ui_BOSS_BOSSbeijing{}", level.Id));
    for (const auto& item : tables.LB_ItemConfig.DataList()) {
        expect("Main/" + item.IconPath);
        if (item.ItemType == cfg::ItemUpType::WeaponUp)
            expect("Main/" + item.BgIconPath);
    }
    for (const auto& piece : tables.LB_EquipConfig.DataList()) {
        expect("Main/" + cfg::ToString(piece.PlayerEquipType));
        expect(fmt::format("Main/ui_shangcheng_tanchuang_pinzhi{}", static_cast<int>(piece.EquipType)));
    }
}

TEST_F(ShippedAssets, Sounds)
{
    const auto expect = [](const std::string& name) {
        EXPECT_TRUE(Resources::Exists("Sounds/Sounds/" + name)) << name;
    };
    for (const auto& monster : tables.LB_MonsterConfig.DataList()) {
        expect(monster.AudioAttack);
        expect(monster.AudioDead.Name.value());
    }
    for (const auto& weapon : tables.LB_WeaponConfig.DataList()) {
        expect(weapon.AudioShoot.Name.value());
        expect(weapon.AudioSkill.Name.value());
    }
    for (const auto& stronghold : tables.LB_WaveStrongholdConfig.DataList())
        expect(stronghold.AudioDead);
    for (const auto& gun : tables.LB_PlayerWeaponConfig.DataList())
        expect(gun.AudioShoot);
    for (const auto& throwable : tables.LB_ThrowingObjConfig.DataList())
        expect(throwable.Audio);
    expect(tables.LB_GeneralAudioConfig.SoundBackground());
    EXPECT_TRUE(Resources::Exists("Sounds/Musics/" + tables.LB_GeneralAudioConfig.BGMPanelMain()));
}

TEST_F(ShippedAssets, Texts)
{
    StartRoutine(nullptr, ExcelDataMgr::Instance().InitData());
    Step(10);
    const auto expect = [](const auto& table, auto key) {
        for (const auto& row : table.DataList())
            EXPECT_TRUE(LocalizationMgr::HasKey(row.*key)) << row.*key;
    };
    expect(tables.LB_LevelConfig, &cfg::LevelData::Tile1);
    expect(tables.LB_WeaponConfig, &cfg::WeaponData::Name);
    expect(tables.LB_WeaponBuffConfig, &cfg::WeaponBuffData::NameKey);
    expect(tables.LB_WeaponBuffConfig, &cfg::WeaponBuffData::Detial);
    expect(tables.LB_TokeConfig, &cfg::TokenData::Name);
    expect(tables.LB_ItemConfig, &cfg::ItemData::Name);
    expect(tables.LB_EquipConfig, &cfg::EquipData::Name);
    expect(tables.LB_EquipConfig, &cfg::EquipData::Info);
}

TEST_F(ShippedAssets, Effects)
{
    std::set<std::string> names;
    for (const auto& particle : tables.LB_ParticleConfig.DataList())
        if (const Node* root = Resources::Template(particle.Path))
            names.insert(root->name);

    EXPECT_THAT(names, testing::IsSupersetOf({"小怪死亡烟雾", "车破坏烟雾", "CityBoom"}));
    for (const auto& throwable : tables.LB_ThrowingObjConfig.DataList())
        EXPECT_THAT(names, testing::Contains(throwable.Particle));
    for (const auto& bullet : tables.LB_BulletConfig.DataList()) {
        if (const std::string* particle = bullet.ParamsDic.GetOrDefault("particle")) {
            EXPECT_THAT(names, testing::Contains(*particle));
        }
    }
}

TEST_F(ShippedAssets, Templates)
{
    const auto expect = [](const std::string& folder, const auto& table, auto name) {
        for (const auto& row : table.DataList())
            EXPECT_TRUE(Resources::Template("Prefabs/" + folder + "/" + row.*name)) << row.*name;
    };
    expect("Levels", tables.LB_LevelConfig, &cfg::LevelData::PrefabName);
    expect("Enemy", tables.LB_MonsterConfig, &cfg::MonsterData::Name);
    expect("Enemy/WaveStronghold", tables.LB_WaveStrongholdConfig, &cfg::WaveStrongholdData::Name);
    expect("Buff", tables.LB_BuffConfig, &cfg::BuffData::PrefabName);
    expect("Weapons", tables.LB_WeaponConfig, &cfg::WeaponData::Name);
    expect("PlayerWeapons", tables.LB_PlayerWeaponConfig, &cfg::PlayerWeaponData::Name);
    expect("WeaponBuff", tables.LB_WeaponBuffConfig, &cfg::WeaponBuffData::Name);
    expect("Bullet", tables.LB_BulletConfig, &cfg::BulletData::Name);
    expect("throwingObj", tables.LB_ThrowingObjConfig, &cfg::ThrowingObjData::Name);
}

} // namespace
