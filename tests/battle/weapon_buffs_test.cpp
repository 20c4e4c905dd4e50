/*
 * Puts buffs on weapons and compares the weapon's figures, or what happens to a target, with and
 * without them. The first fixture works with the tables as they are and sets off hit buffs by
 * calling the weapon's hurt callback directly. HitBuffsTest builds on it: it rewrites the buff
 * table so that draws succeed, then lets the weapon's own shots carry the buffs to a fort and to a
 * monster. Tests that put buffs on monsters finish loading BuffLoadHelper's data before any hit.
 */
#include "battle/buffs/buff_handler.h"
#include "battle/buffs/buff_load_helper.h"
#include "battle/buffs/weapon_buff_manager.h"
#include "battle/monsters/monster_buffs.h"
#include "battle/monsters/monster_mgr.h"
#include "battle/weapons/chainsaw.h"
#include "engine/core/numbers.h"
#include "engine/scene/scene.h"
#include "firing_range.h"
#include "support/shipped_tables.h"

#include <set>

struct WeaponBuffsTest : FiringRange {
    static std::vector<int> Offers(int weaponId, const std::vector<int>& owned)
    {
        std::vector<int> ids;
        for (const auto* row : WeaponBuffManager::Instance().GetBuffDatasWithWeapon(weaponId, owned))
            ids.push_back(row->Id);
        return ids;
    }

    // Gathers what a weapon buff can alter into one tuple, so that a single comparison notices a
    // change in any of it. The last entry covers buffs that merely hook onto a hit and change no
    // number.
    static auto StatsOf(WeaponBase& weapon)
    {
        const auto* saw = dynamic_cast<const Chainsaw*>(&weapon);
        return std::tuple(weapon.GetAttackHurt_Normal(), weapon.energyConsume(), weapon.shootSpeed(),
                          weapon.shootDuration(), weapon.shootCooldown(), weapon.shootRange(),
                          saw ? saw->shootChainsawNum : 0, weapon.onHurtOne().IsEmpty());
    }

    // Hit buffs depend on a draw, and fifty tries make a miss on all of them negligible: at a
    // chance of 0.2 it would be about 1 in 70,000.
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
        // Adding the same buff twice must change nothing more, and Refresh must then bring back
        // the plain figures exactly.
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
        // Bullets still in the air are removed before the hits are cleared and the gun runs, so
        // the count holds this run's shots alone.
        BulletMgr::Instance().RecycleAll();
        wall.hits.clear();
        gun.Run();
        StepSeconds(1.5f);
        return static_cast<double>(wall.hits.size());
    };
    const double plain = shotsWith({});
    EXPECT_GT(shotsWith({BuffOf(kMachineGun, "MachineGunBuff_SpeedUpATKDown")}), 1.6 * plain);
    // Equipping without the buff again must bring back the old rate. One shot either way is
    // allowed.
    EXPECT_NEAR(shotsWith({}), plain, 1);
}

TEST_F(WeaponBuffsTest, AChainIsOfferedLinkByLink)
{
    EXPECT_EQ(Offers(kChainsaw, {}), (std::vector{3001, 3011, 3021, 3031}));
    // Owning 3002 brings up 3003, the next link, and does not bring back 3001. The chains of 3012
    // and 3021 offer nothing further, while 3031 is not owned yet and stays on offer.
    EXPECT_EQ(Offers(kChainsaw, {3002, 3012, 3021}), (std::vector{3003, 3031}));
}

TEST_F(WeaponBuffsTest, AGunRefusesASawBuff)
{
    const int moreSaws = BuffOf(kChainsaw, "SawBuff_MoreSaw");
    EXPECT_FALSE(Mount(kMachineGun, {moreSaws}).ContainBuff(moreSaws));
    EXPECT_EQ(Log::Errors().size(), 1u);
    Log::ClearErrors();
}

TEST_F(WeaponBuffsTest, ABurnHurtsByTheAttackOfTheWeaponThatLitIt)
{
    Finish(BuffLoadHelper::Instance().InitData());
    MonsterBase& monster = *MonsterMgr::Instance().GetMonster("Shellback");
    monster.node->SetPosition({30, 1});
    monster.life = monster.maxLife = 10000;
    HitOften(Mount(kRocket, {BuffOf(kRocket, "WBuff_ATKAddBuff")}), monster);
    StepSeconds(1.2f);
    // An attack of 100 at 0.6 makes 60. The fifty callbacks take no life themselves and do not
    // pile up into several burns, or the loss would be greater.
    EXPECT_EQ(monster.life, 10000 - 60) << "one tick of a burn at 0.6 of the attack";
}

TEST_F(WeaponBuffsTest, AHitBuffWhoseMonsterBuffHasNoPoolIsSkipped)
{
    AddResource("Prefabs/Buff/Buff_Burn.json", "{}");
    Finish(BuffLoadHelper::Instance().InitData());
    // Loading with the empty template has already logged errors, which are dropped here; the
    // message sought below is then looked for in all log lines.
    Log::ClearErrors();
    MonsterBase& monster = *MonsterMgr::Instance().GetMonster("Imp");
    HitOften(Mount(kRocket, {BuffOf(kRocket, "WBuff_ATKAddBuff")}), monster);
    EXPECT_EQ(monster.buffHandler->count(), 0);
    EXPECT_TRUE(
        std::ranges::any_of(logLines, [](const std::string& line) { return line.ends_with("Buff不存在1"); }));
}

/// The shipped hit buffs, each of which wins its draw on every hit.
struct HitBuffsTest : WeaponBuffsTest {
    HitBuffsTest()
    {
        // Each entry of paramsDic is a pair of a level and a list of name and value pairs, so
        // level[1] is that list. Values are strings, hence "1" and not 1.
        nlohmann::json rows = ShippedTable("lb_weaponbuffconfig");
        for (nlohmann::json& row : rows)
            for (nlohmann::json& level : row["paramsDic"])
                for (nlohmann::json& param : level[1])
                    if (param[0] == "per" || param[0] == "knockback")
                        param[1] = "1";
        // GoogleTest constructs the fixture before it calls SetUp, so the changed table is in
        // place when SetUp loads the buffs.
        AddResource("Config/output_json/lb_weaponbuffconfig.json", rows.dump());
        // Monsters walk on their own lane.
        Spawn(
            R"({"layer": "LaneMid", "position": [0, -1], "components": {"BoxCollider": {"size": [99, 2]}}})");
    }

    void SetUp() override
    {
        WeaponBuffsTest::SetUp();
        Finish(BuffLoadHelper::Instance().InitData());
    }

    /// The weapon's first offer of each hit buff, the monster buffs that they put on, and whether one pushes.
    struct Offer {
        std::vector<int> buffs;
        std::set<int> monsterBuffs;
        bool pushes = false;
    };

    // With nothing owned, the offers are the first links of the chains. Buffs with any other name
    // are skipped and so never reach the weapon in the test below.
    static Offer HitBuffsOf(int weaponId)
    {
        Offer offer;
        for (const cfg::WeaponBuffData* row :
             WeaponBuffManager::Instance().GetBuffDatasWithWeapon(weaponId, {})) {
            if (row->Name == "WBuff_ATKAddBuff")
                offer.monsterBuffs.insert(ParseInt(row->ParamsDic.at(1).at("buffid")));
            else if (row->Name == "WBuff_ATK_Knockback")
                offer.pushes = true;
            else
                continue;
            offer.buffs.push_back(row->Id);
        }
        return offer;
    }
};

TEST_F(HitBuffsTest, EveryWeaponCarriesItsHitBuffsToTheMonstersThatItReallyHits)
{
    int weaponsWithHitBuffs = 0;
    for (const cfg::WeaponData& row : DesignTables().LB_WeaponConfig.DataList()) {
        const Offer offer = HitBuffsOf(row.Id);
        if (offer.buffs.empty())
            continue;
        ++weaponsWithHitBuffs;
        SCOPED_TRACE(row.Name);
        WeaponBase& weapon = Mount(row.Id, offer.buffs);

        WaveStronghold& fort = *MonsterMgr::Instance().GetWaveStronghold(1);
        fort.node->SetPosition({4, 0});
        fort.SetLayer("Stronghold");
        fort.SetLife(1'000'000);
        for (int frame = 0; frame < 180; ++frame) {
            Step();
            // Looks through the whole scene in each of the 180 frames, so a buff worn only briefly
            // is noticed too. The life check after the loop proves that the fort was really being
            // hit meanwhile.
            ASSERT_EQ(Scene::Find<MonsterBuff>(), nullptr) << "a fort wears no monster buff";
        }
        EXPECT_LT(fort.life, fort.maxLife);
        MonsterMgr::Instance().RecycleAll();
        BulletMgr::Instance().RecycleAll();

        MonsterBase& monster = *MonsterMgr::Instance().GetMonster("Imp");
        monster.node->SetPosition({2.6f, 0.5f});
        monster.SetLayer("LaneMid");
        monster.life = monster.maxLife = 1'000'000;
        // Ten frames pass before the starting place is read, so that settling onto the lane is not
        // taken for a push.
        Step(10);
        const float start = monster.node->Position().x;
        float farthest = start;
        std::set<int> landed;
        for (int frame = 0; frame < 240; ++frame) {
            Step();
            // Collected over all frames, because a buff may have run out again by the last one.
            for (const int id : offer.monsterBuffs)
                if (monster.buffHandler->Contains(id))
                    landed.insert(id);
            farthest = std::max(farthest, monster.node->Position().x);
        }
        EXPECT_LT(monster.life, monster.maxLife);
        EXPECT_EQ(landed, offer.monsterBuffs);
        // The farthest point begins at the start, so the difference is never negative. From 2.6,
        // reaching 2.62 is no push while 2.7 is one, and the answer must match whether a knockback
        // buff was mounted.
        EXPECT_EQ(farthest - start > 0.05f, offer.pushes) << farthest - start;

        weapon.Stop();
        // Weapons stay mounted from one round to the next, and this one must not fire at the next
        // one's fort.
        weapon.node->SetActive(false);
        MonsterMgr::Instance().RecycleAll();
        BulletMgr::Instance().RecycleAll();
    }
    EXPECT_GT(weaponsWithHitBuffs, 0);
}
