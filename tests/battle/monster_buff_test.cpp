/*
 * Puts buffs on a single imp and follows its life, its speed and the way the buffs return to their
 * pools. SetUp pins simple numbers for the burn and the slow, and Apply takes a buff from the
 * manager, sets it up and hands it to the imp. Buffs and monsters are pooled, so a pointer can
 * still be read after its buff has ended.
 */
#include "battle/buffs/buff_handler.h"
#include "battle/buffs/buff_manager.h"
#include "battle/monster_arena.h"

struct MonsterBuffTest : MonsterArena {
    enum { kBurn = 1, kFrozen, kStun, kSlow, kSelfBoom };

    MonsterBase* imp = nullptr;

    void SetUp() override
    {
        Pin("lb_monsterconfig", kImp, R"({"life": 1000, "speed": 100})");
        PinBuff(kBurn, 3.5f, "harmPerSecond", {"0.5", "1"});
        PinBuff(kSlow, 2, "value", {"0.5", "0.3", "0", "fast"});
        Open();
        // Far from the target at x = 0, so that no bite or obstacle disturbs the measurements.
        imp = Send(kImp, {100, 0.5f});
    }

    void PinBuff(int id, float duration, const char* key, std::initializer_list<const char*> valueByLevel)
    {
        using nlohmann::json;
        json levels = json::array();
        // Levels count from 1 in the order given, so a burn with 0.5 and 1 becomes [[1,
        // [["harmPerSecond", "0.5"]]], [2, [["harmPerSecond", "1"]]]]. The explicit arrays keep
        // the JSON library from turning a pair of key and value into an object.
        for (const char* value : valueByLevel)
            levels.push_back(json::array({levels.size() + 1, json::array({json::array({key, value})})}));
        Pin("lb_buffconfig", id, json{{"duration", duration}, {"paramsDic", levels}}.dump());
    }

    BuffBase* Apply(int id, int level = 1, std::optional<float> seconds = {}, const char* atk = "10")
    {
        BuffBase* buff = BuffManager::Instance().GetBuff(id, level);
        // Duration and parameters are set before AddBuff, which may start the buff or send it back
        // at once.
        if (seconds)
            buff->SetCustomDuration(*seconds);
        cfg::Params params;
        params.Add("atk", atk);
        buff->SetCustomParams(params);
        imp->AddBuff(buff);
        return buff;
    }
};

TEST_F(MonsterBuffTest, ABurnHitsEachSecondAndASecondOneOnlyProlongsIt)
{
    Apply(kBurn);
    StepSeconds(2.1f);
    // Two hits of 10 times 0.5 take 10 off the 1000.
    EXPECT_EQ(imp->life, 990);
    Apply(kBurn, 2, {}, "500");
    StepSeconds(6);
    // The second burn starts the 3.5 seconds over at 2.1, so the burning ends at 5.6 after five
    // hits. They still take 5 each, since the stronger values of the second are not used.
    EXPECT_EQ(imp->life, 975);
    EXPECT_EQ(imp->buffHandler->count(), 0);
}

TEST_F(MonsterBuffTest, ABuffDoesNotTickInTheFrameThatEndsIt)
{
    // For one of these lengths, the frame that ends the burn is also the one that its first hit is due in.
    for (int frames = 55; frames < 65; ++frames) {
        const BuffBase* burn = Apply(kBurn, 1, static_cast<float>(frames) / 60);
        // The listener of the round before holds the burn of that round, so it has to go first.
        imp->onHit.Clear();
        imp->onHit.Add([burn](MonsterBase*, const Damage&) { EXPECT_TRUE(burn->isRun); });
        StepSeconds(1.2f);
    }
    // Proves that a hit landed at all; otherwise the check in the listener might never have run.
    EXPECT_LT(imp->life, 1000);
}

TEST_F(MonsterBuffTest, ABurnThatKillsTakesAllBuffsBackToTheirPools)
{
    // The burn's first hit takes 5000 from a life of 1000, while the stun would still have 8
    // seconds to go.
    const BuffBase* buffs[] = {Apply(kBurn, 2, {}, "5000"), Apply(kStun, 1, 9), Apply(kSelfBoom)};
    StepSeconds(1.1f);
    EXPECT_FALSE(imp->isAlive);
    EXPECT_THAT(logLines, testing::Contains("我爆炸了！"));
    for (const BuffBase* buff : buffs)
        EXPECT_FALSE(buff->isRun || buff->node->IsActive() || buff->node->IsWithin(imp->node));
}

TEST_F(MonsterBuffTest, ASlowIsUndoneExactlyHoweverItEnds)
{
    // Level 3 has the factor 0, which could not be undone by dividing the speed by it again.
    for (const auto& [level, factor] : {std::pair{1, 0.5f}, {2, 0.3f}, {3, 0.f}}) {
        Apply(kSlow, level);
        EXPECT_EQ(imp->speedMul, factor);
        StepSeconds(2.2f);
        EXPECT_EQ(imp->speedMul, 1) << "ran out, level " << level;

        Apply(kSlow, level);
        // Puts the imp away in mid slow; the next Send gets the same imp back, which must not be
        // slowed any more.
        MonsterMgr::Instance().RecycleAll();
        ASSERT_EQ(Send(kImp, {100, 0.5f}), imp);
        EXPECT_EQ(imp->speedMul, 1) << "reused, level " << level;
    }
}

TEST_F(MonsterBuffTest, AMonsterMovesAgainWhenItsLastHoldEnds)
{
    Apply(kStun, 1, 1);
    StepSeconds(0.5f);
    Apply(kFrozen, 1, 2);
    // The stun ends at 1 second but the freeze lasts from 0.5 to 2.5, so the imp has to stand
    // still up to 2.4.
    EXPECT_NEAR(Advance(imp, 1.9f), 0, 0.01f);
    EXPECT_GT(Advance(imp, 1), 1.5f);

    Apply(kFrozen);
    imp->Kill();
    ASSERT_EQ(Send(kImp, {100, 0.5f}), imp);
    EXPECT_FALSE(imp->isStun);
    EXPECT_GT(Advance(imp, 1), 1.5f);
}

TEST_F(MonsterBuffTest, ACopyThatNeverRanGoesBackAndForgetsItsDuration)
{
    Apply(kSlow);
    // One slow is running already, so this copy goes straight back. Its 60 seconds must give way
    // to the table's 2, or the next user of the copy would inherit them.
    const BuffBase* surplus = Apply(kSlow, 1, 60);
    EXPECT_FALSE(surplus->node->IsActive());
    EXPECT_EQ(surplus->duration, 2);

    imp->Kill();
    const BuffBase* tooLate = Apply(kSlow, 1, 60);
    EXPECT_FALSE(tooLate->node->IsActive());
    EXPECT_EQ(tooLate->duration, 2);
}

TEST_F(MonsterBuffTest, MistakesAreLoggedAndChangeNothing)
{
    using testing::StartsWith;
    // The slow has four levels, so 5 is out of range; level 4 then holds a word where a number is
    // needed. Both are logged, and the buff still works with the 0.5 of level 1.
    BuffBase* slow = BuffManager::Instance().GetBuff(kSlow, 5);
    slow->SetCustomLevel(4);
    imp->AddBuff(slow);
    imp->AddBuff(99);
    imp->buffHandler->RemoveBuff(kBurn);
    EXPECT_EQ(imp->speedMul, 0.5f);
    EXPECT_THAT(Log::Errors(),
                testing::ElementsAre(StartsWith("等级越界4|5|"), StartsWith("buff4读取数据出错:"),
                                     "Buff不能为null！", "不存在buff！1"));
    Log::ClearErrors();
}
