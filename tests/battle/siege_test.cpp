#include "battle/battle_run.h"
#include "battle/weapons/weapon_base.h"
#include "engine/physics/rigid_body.h"

namespace {

enum { kImp = 1, kSkitter, kBruiser, kShellback, kStiltling, kSpitter, kPuffcap, kFlitter, kBloatfly };

/// The shipped monsters against the shipped wagon, which neither fights back nor falls apart.
struct SiegeTest : BattleRun {
    static constexpr int kEndlessLife = 1'000'000;

    /// From the lowest box up to the rider.
    std::vector<HurtMono*> stack;

    void Begin(int boxCount, LevelEnum mode = LevelEnum::Common)
    {
        Open(mode);
        for (int i = 0; i < boxCount; ++i)
            AddBoxes({kNoWeapon});
        Start();
        logic->player->weapon->Stop();
        logic->monsterCreater->Stop();

        stack.clear();
        for (const BoxScene* box : Stack().boxScenes)
            stack.push_back(box->node->GetInTree<BoxHurt>());
        stack.push_back(logic->player);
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

    int PartsHurt() const
    {
        const auto isHurt = [](const HurtMono* part) { return part->life < kEndlessLife; };
        return static_cast<int>(std::count_if(stack.begin(), stack.end(), isHurt));
    }
};

TEST_F(SiegeTest, EveryKindCanHurtARiderWithoutBoxes)
{
    for (int id = kImp; id <= kBloatfly; ++id) {
        Begin(0);
        SendEach(2, id, 9);
        StepSeconds(6);
        EXPECT_EQ(PartsHurt(), 1) << "monster " << id;
    }
}

TEST_F(SiegeTest, WalkersPileUpToTheRiderOfAFullStackWithoutBeingLaunched)
{
    Begin(6);
    SendEach(0.3f, kImp, 90);
    const std::vector<MonsterBase*> imps = logic->monsterCreater->node->GetAllInTree<MonsterBase>();
    float fastest = 0;
    for (int frame = 0; frame < 60 * 60 && PartsHurt() < 7; ++frame) {
        Step();
        for (const MonsterBase* imp : imps) {
            const Vector2 velocity = imp->m_rigidbody2D->Velocity();
            fastest = std::max({fastest, std::abs(velocity.x), velocity.y});
        }
    }
    EXPECT_EQ(PartsHurt(), 7);
    EXPECT_LT(fastest, 12);
}

TEST_F(SiegeTest, ShootersAndFliersSpreadTheirShotsOverTheStack)
{
    for (const int id : {kSpitter, kPuffcap, kFlitter, kBloatfly}) {
        Begin(6);
        SendEach(3, id, 4);
        StepSeconds(25);
        EXPECT_GE(PartsHurt(), 4) << "monster " << id;
    }
}

TEST_F(SiegeTest, TheFirstBossStrikesOnlyTheFootOfAStackOfAnyHeight)
{
    for (const int boxCount : {0, 3, 6}) {
        Begin(boxCount, LevelEnum::Boss);
        StepSeconds(15);
        EXPECT_LT(stack.front()->life, kEndlessLife) << boxCount << " boxes";
        EXPECT_EQ(PartsHurt(), 1) << boxCount << " boxes";
    }
}

} // namespace
