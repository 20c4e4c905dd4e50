#include "data/tables/table_config_ctr.h"
#include "engine/resources/resources.h"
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

} // namespace
