#include "battle/buffs/buff_handler.h"
#include "battle/buffs/buff_load_helper.h"
#include "battle/buffs/weapon_buff_manager.h"
#include "battle/monsters/monster_mgr.h"
#include "battle/weapons/chainsaw.h"
#include "firing_range.h"

struct WeaponBuffsTest : FiringRange {
    static std::vector<int> Offers(int weaponId, const std::vector<int>& owned)
    {
        std::vector<int> ids;
        for (const auto* row : WeaponBuffManager::Instance().GetBuffDatasWithWeapon(weaponId, owned))
            ids.push_back(row->Id);
        return ids;
    }

    static auto StatsOf(WeaponBase& weapon)
    {
        const auto* saw = dynamic_cast<const Chainsaw*>(&weapon);
        return std::tuple(weapon.GetAttackHurt_Normal(), weapon.energyConsume(), weapon.shootSpeed(),
                          weapon.shootDuration(), weapon.shootCooldown(), weapon.shootRange(),
                          saw ? saw->shootChainsawNum : 0, weapon.onHurtOne().IsEmpty());
    }

    static void HitOften(WeaponBase& weapon, IHurt& target)
    {
        for (int i = 0; i < 50; ++i)
            weapon.TriggerHurtCallback(target);
    }
};

TEST_F(WeaponBuffsTest, EveryBuffChangesItsWeaponAndLeavesNoTrace)
{
    for (const cfg::WeaponBuffData& row : DesignTables().LB_WeaponBuffConfig.DataList()) {
        WeaponBase& weapon = Mount(row.Weaponid);
        const auto plain = StatsOf(weapon);
        weapon.AddBuff(row.Id);
        const auto buffed = StatsOf(weapon);
        EXPECT_NE(buffed, plain) << row.Id;
        weapon.AddBuff(row.Id);
        EXPECT_EQ(StatsOf(weapon), buffed) << row.Id;
        weapon.Refresh();
        EXPECT_EQ(StatsOf(weapon), plain) << row.Id;
    }
}

TEST_F(WeaponBuffsTest, ARunStartsWithExactlyTheChosenShotRate)
{
    Scarecrow& wall = Stand({1.7f, 2}, {1, 4});
    WeaponBase& gun = Mount(kMachineGun);
    const auto shotsWith = [&](const std::vector<int>& buffs) {
        gun.Stop();
        gun.Equip(DataOf(kMachineGun), buffs);
        BulletMgr::Instance().RecycleAll();
        wall.hits.clear();
        gun.Run();
        StepSeconds(1.5f);
        return static_cast<double>(wall.hits.size());
    };
    const double plain = shotsWith({});
    EXPECT_GT(shotsWith({BuffOf(kMachineGun, "MachineGunBuff_SpeedUpATKDown")}), 1.6 * plain);
    EXPECT_NEAR(shotsWith({}), plain, 1);
}

TEST_F(WeaponBuffsTest, AChainIsOfferedLinkByLink)
{
    EXPECT_EQ(Offers(kChainsaw, {}), (std::vector{3001, 3011, 3021, 3031}));
    EXPECT_EQ(Offers(kChainsaw, {3002, 3012, 3021}), (std::vector{3003, 3031}));
}

TEST_F(WeaponBuffsTest, AGunRefusesASawBuff)
{
    const int moreSaws = BuffOf(kChainsaw, "SawBuff_MoreSaw");
    EXPECT_FALSE(Mount(kMachineGun, {moreSaws}).ContainBuff(moreSaws));
    EXPECT_EQ(Log::Errors().size(), 1u);
    Log::ClearErrors();
}

TEST_F(WeaponBuffsTest, HitBuffsReachARealMonster)
{
    Finish(BuffLoadHelper::Instance().InitData());
    MonsterBase& monster = *MonsterMgr::Instance().GetMonster("Shellback");
    monster.node->SetPosition({30, 1});
    monster.life = monster.maxLife = 10000;
    WeaponBase& launcher =
        Mount(kRocket, {BuffOf(kRocket, "WBuff_ATKAddBuff"), BuffOf(kRocket, "WBuff_ATK_Knockback")});
    HitOften(launcher, Stand({40, 1}));
    HitOften(launcher, monster);
    Step(2);
    EXPECT_GT(monster.m_rigidbody2D->Velocity().x, 0);
    StepSeconds(1.2f);
    EXPECT_EQ(monster.life, 10000 - 60) << "one tick of a burn at 0.6 of the attack";
}

TEST_F(WeaponBuffsTest, AHitBuffWhoseMonsterBuffHasNoPoolIsSkipped)
{
    AddResource("Prefabs/Buff/Buff_Burn.json", "{}");
    Finish(BuffLoadHelper::Instance().InitData());
    Log::ClearErrors();
    MonsterBase& monster = *MonsterMgr::Instance().GetMonster("Imp");
    HitOften(Mount(kRocket, {BuffOf(kRocket, "WBuff_ATKAddBuff")}), monster);
    EXPECT_EQ(monster.buffHandler->count(), 0);
    EXPECT_TRUE(
        std::ranges::any_of(logLines, [](const std::string& line) { return line.ends_with("Buff不存在1"); }));
}
