/*
 * Runs whole battles in which monsters besiege a wagon that cannot be worn down, and counts which
 * of its parts lose life. Begin opens a level, stacks the boxes, starts the run and then silences
 * the rider's weapon and the spawner, so a test decides itself what SendEach lets in. ShotsIn and
 * PartsHurt then turn the running scene into numbers to compare. One test asks monster states
 * directly, without a battle, whether they act each frame.
 */
#include "battle/battle_run.h"
#include "battle/buffs/buff_manager.h"
#include "battle/monsters/monster_shooter.h"
#include "battle/monsters/monster_shooter_states.h"
#include "battle/projectiles/bullet_mgr.h"
#include "battle/projectiles/bullets.h"
#include "battle/weapons/weapon_base.h"
#include "engine/physics/rigid_body.h"
#include "engine/resources/resources.h"

#include <set>

namespace {

enum { kImp = 1, kSpitter = 6, kFlitter = 8 };

/// Every row of the monster table that no level calls its boss.
std::vector<int> WaveMonsters()
{
    std::set<int> bosses;
    for (const cfg::LevelData& level : DesignTables().LB_LevelConfig.DataList())
        bosses.insert(level.BossId);
    std::vector<int> ids;
    for (const cfg::MonsterData& row : DesignTables().LB_MonsterConfig.DataList())
        if (!bosses.contains(row.Id))
            ids.push_back(row.Id);
    return ids;
}

// The id has to be in the monster table, since the row is used without a check. The answer comes
// from the template, so no monster is spawned to find out.
bool Shoots(int monsterId)
{
    const std::string& name = DesignTables().LB_MonsterConfig.GetById(monsterId)->Name;
    return Resources::Template("Prefabs/Enemy/" + name)->Get<Monster_Shooter>();
}

/// The shipped monsters against the shipped wagon, which neither fights back nor falls apart.
struct SiegeTest : BattleRun {
    // Large enough that no part falls during a test, and also the mark for PartsHurt: any life
    // below it means a hit.
    static constexpr int kEndlessLife = 1'000'000;

    /// From the lowest box up to the rider.
    std::vector<HurtMono*> stack;

    // Boxes go on before Start. Life is raised last, once the run has set up its parts, and the
    // stack ends up with boxCount + 1 entries, the rider being the last.
    void Begin(int boxCount, LevelEnum mode = LevelEnum::Common)
    {
        Open(mode);
        for (int i = 0; i < boxCount; ++i)
            AddBoxes({kNoWeapon});
        Start();
        logic->player->weapon->Stop();
        logic->monsterCreater->Stop();

        // Tests call Begin repeatedly, and the pointers from the previous run must not be counted
        // again.
        stack.clear();
        for (const Ref<BoxScene>& box : Stack().boxScenes)
            stack.push_back(box->node->GetInTree<BoxHurt>());
        stack.push_back(logic->player.Get());
        for (HurtMono* part : stack)
            part->life = part->maxLife = kEndlessLife;
    }

    void SendEach(float seconds, int monsterId, int count)
    {
        for (int i = 0; i < count; ++i) {
            logic->monsterCreater->Spawn(monsterId);
            StepSeconds(seconds);
        }
    }

    /// Shots fired in that time, which the shooters' bullets tell apart from the rest.
    int ShotsIn(float seconds)
    {
        int shots = 0;
        std::set<const BulletBase*> flying;
        for (int frame = 0; frame < seconds * 60; ++frame) {
            Step();
            std::set<const BulletBase*> now;
            // A bullet counts in the frame in which it appears. Comparing with the previous frame
            // alone lets a bullet object that was recycled and fired again count anew: the frames
            // {A}, {A, B}, {B}, {A} give three shots. The set starts empty, so a bullet already
            // there in the first frame counts too.
            for (const BulletBase* bullet : BulletMgr::Instance().node->GetAllInTree<Bullet_Monster_Saliva>())
                shots += now.insert(bullet).second && !flying.contains(bullet);
            flying = std::move(now);
        }
        return shots;
    }

    int PartsHurt() const
    {
        const auto isHurt = [](const HurtMono* part) { return part->life < kEndlessLife; };
        return static_cast<int>(std::count_if(stack.begin(), stack.end(), isHurt));
    }
};

TEST_F(SiegeTest, EveryKindCanHurtARiderWithoutBoxes)
{
    const std::vector<int> kinds = WaveMonsters();
    ASSERT_GT(kinds.size(), 1u);
    for (const int id : kinds) {
        Begin(0);
        SendEach(2, id, 9);
        StepSeconds(6);
        // Without boxes the stack holds the rider alone, so one hurt part means that the rider was
        // reached.
        EXPECT_EQ(PartsHurt(), 1) << "monster " << id;
    }
}

TEST_F(SiegeTest, WalkersPileUpToTheRiderOfAFullStackWithoutBeingLaunched)
{
    Begin(6);
    SendEach(0.3f, kImp, 90);
    // Collected once after all 90 have come in. Nothing on the wagon fights back, so the list
    // serves for the whole minute that follows.
    const std::vector<MonsterBase*> imps = logic->monsterCreater->node->GetAllInTree<MonsterBase>();
    float fastest = 0;
    for (int frame = 0; frame < 60 * 60 && PartsHurt() < 7; ++frame) {
        Step();
        for (const MonsterBase* imp : imps) {
            const Vector2 velocity = imp->m_rigidbody2D->Velocity();
            // Sideways speed counts in both directions but vertical speed only upwards, because
            // falling off the pile is no launch.
            fastest = std::max({fastest, std::abs(velocity.x), velocity.y});
        }
    }
    EXPECT_EQ(PartsHurt(), 7);
    EXPECT_LT(fastest, 12);
}

TEST_F(SiegeTest, ShootersAndFliersSpreadTheirShotsOverTheStack)
{
    int shooters = 0;
    for (const int id : WaveMonsters()) {
        if (!Shoots(id))
            continue;
        ++shooters;
        Begin(6);
        SendEach(3, id, 4);
        StepSeconds(25);
        EXPECT_GE(PartsHurt(), 4) << "monster " << id;
    }
    // Keeps the test from passing when the table yields no shooter and the loop checks nothing.
    EXPECT_GT(shooters, 0);
}

// A monster's frames are left out only in a state that says they do nothing; any other state has them,
// whatever hooks it overrides and wherever it is seen from.
struct HidesItsCheck final : MonsterState<IMonster_ShooterState> {
    using MonsterState::MonsterState;

private:
    // Being private, the override cannot be named from outside the class, and the state must still
    // count as acting each frame.
    void WhyChange() override {}
};

TEST(MonsterStateTest, OnlyAQuietStateLeavesItsFramesOut)
{
    const std::unique_ptr<State_FSM> states[] = {std::make_unique<Monster_Shooter_Walk>(nullptr),
                                                 std::make_unique<Monster_Shooter_Shooting>(nullptr),
                                                 std::make_unique<HidesItsCheck>(nullptr)};
    EXPECT_FALSE(states[0]->ActsEachFrame());
    EXPECT_TRUE(states[1]->ActsEachFrame());
    EXPECT_TRUE(states[2]->ActsEachFrame());
}

TEST_F(SiegeTest, AStunnedShooterShootsAgainOnceTheStunEnds)
{
    constexpr int kStun = 3;
    for (const int id : {kSpitter, kFlitter}) {
        Begin(0);
        logic->car->forwardSpeed = 0;
        MonsterBase* shooter = logic->monsterCreater->Spawn(id);
        const GeneralFSM& fsm = shooter->node->Get<Monster_Shooter>()->fsm();
        const auto isShooting = [&] { return fsm.nowState.State == Monster_ShooterState::Shooting; };
        for (int frame = 0; frame < 20 * 60 && !isShooting(); ++frame)
            Step();
        ASSERT_TRUE(isShooting()) << "monster " << id;
        // Shots before the stun give meaning to the zero during it.
        ASSERT_GT(ShotsIn(2), 0) << "monster " << id;

        BuffBase* stun = BuffManager::Instance().GetBuff(kStun, 1);
        // The stun lasts 2 seconds: no shot may come in the first 1.9, and the 0.2 after that
        // carry the clock past its end.
        stun->SetCustomDuration(2);
        shooter->AddBuff(stun);
        EXPECT_EQ(ShotsIn(1.9f), 0) << "monster " << id;
        StepSeconds(0.2f);
        EXPECT_FALSE(shooter->isStun) << "monster " << id;
        for (int frame = 0; frame < 3 * 60 && !isShooting(); ++frame)
            Step();
        EXPECT_TRUE(isShooting()) << "monster " << id;
        EXPECT_GT(ShotsIn(2), 0) << "monster " << id;
    }
}

TEST_F(SiegeTest, TheFirstBossStrikesOnlyTheFootOfAStackOfAnyHeight)
{
    for (const int boxCount : {0, 3, 6}) {
        Begin(boxCount, LevelEnum::Boss);
        StepSeconds(15);
        EXPECT_LT(stack.front()->life, kEndlessLife) << boxCount << " boxes";
        // Together with the line above, exactly one hurt part means that the lowest one alone was
        // struck. With no boxes that is the rider.
        EXPECT_EQ(PartsHurt(), 1) << boxCount << " boxes";
    }
}

} // namespace
