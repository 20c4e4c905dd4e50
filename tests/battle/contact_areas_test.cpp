/*
 * Checks hurt objects and the areas that detect them on a bare engine, without loading the game.
 * Dummies stand around the origin, an area is spawned over them from a text description, and
 * listeners count what it reports over a number of frames.
 */
#include "battle/core/attack_area.h"
#include "battle/core/collider_hurt_skill.h"
#include "battle/core/g_moment_collider_2d.h"
#include "battle/monster_arena.h"

using testing::UnorderedElementsAre;

struct ContactAreasTest : testing::Test, TestEngine {
    template<class Area>
    Area* SpawnArea(std::string_view component)
    {
        // The size of 9 reaches 4.5 units each way, enough for dummies at -2 and 2. This text is
        // passed as an argument, so its braces are single, while those in the format string are
        // doubled.
        constexpr auto kTrigger = R"("BoxCollider": {"kind": "trigger", "sees": ["Player"], "size": [9, 9]})";
        return Spawn(fmt::format(R"({{"components": {{{}, {}}}}})", kTrigger, component))->Get<Area>();
    }
};

TEST_F(ContactAreasTest, AHurtObjectDiesOnceAtZeroAndARefreshRevivesIt)
{
    Dummy* dummy = Dummy::Place({});
    dummy->Run();
    dummy->Hurt({dummy->maxLife, 0, nullptr});
    // The first blow took all the life, so this one must count neither as a hit nor as a death.
    dummy->Hurt(Damage::one);
    EXPECT_EQ(dummy->hits, 1);
    EXPECT_EQ(dummy->deaths, 1);
    EXPECT_FALSE(dummy->isRun || dummy->IsCanBeTarget());

    dummy->Refresh();
    EXPECT_EQ(dummy->life, dummy->maxLife);
    EXPECT_TRUE(dummy->IsCanBeTarget());
}

TEST_F(ContactAreasTest, AnAttackAreaReportsTheWantedSideOnceUntilRefreshed)
{
    IHurt* wanted = Dummy::Place({-2, 0});
    IHurt* neutral = Dummy::Place({0, 0}, HurtEnum::Everything);
    // Stands inside the area like the others but is on a side that was not asked for, so it must
    // not be reported.
    Dummy::Place({2, 0}, HurtEnum::Wall);
    auto* area = SpawnArea<AttackArea>(R"("AttackArea": {})");
    std::vector<IHurt*> reported;
    area->onGetAttackTarget.Add([&](IHurt* target) { reported.push_back(target); });
    area->SetData(HurtEnum::Player);
    area->Stop();
    // The targets already overlap the area, which shows that a stopped one stays silent.
    Step(5);
    EXPECT_TRUE(reported.empty());

    area->Run();
    Step(20);
    EXPECT_THAT(reported, UnorderedElementsAre(wanted, neutral));
    area->Refresh();
    Step(20);
    // After the refresh both targets are reported once more: 2 + 2 = 4.
    EXPECT_EQ(reported.size(), 4u);
}

TEST_F(ContactAreasTest, AZoneReportsOnceARunOrOnceAPeriod)
{
    Dummy::Place({});
    for (const auto& [type, expected] : {std::pair{"Single", 1}, {"Multiple", 4}}) {
        auto* zone = SpawnArea<Collider_Hurt_Skill>(
            fmt::format(R"("Collider_Hurt_Skill": {{"layerMask": "Player", "hurtType": "{}"}})", type));
        int reports = 0;
        zone->onTrigger.Add([&](IHurt*) { ++reports; });
        zone->Init();
        zone->Run();
        StepSeconds(1.8f);
        zone->Stop();
        // The count is read a second after Stop, so a late report would spoil it. The listener
        // refers to a local of this round, so the zone has to be silent before the round ends.
        StepSeconds(1);
        EXPECT_EQ(reports, expected) << type;
    }
}

TEST_F(ContactAreasTest, AMomentColliderReportsAllItMetAtOnce)
{
    Dummy::Place({-2, 0});
    Dummy::Place({2, 0});
    auto* moment = SpawnArea<GMomentCollider2D>(R"("GMomentCollider2D": {})");
    std::vector<size_t> reports;
    moment->endTrigger.Add([&](const RefSet<Collider>& met) { reports.push_back(met.size()); });
    // The second cut must report 2 again, which shows that the set starts empty each time and that
    // the collider can be reused.
    for (int cut = 0; cut < 2; ++cut) {
        moment->Trigger();
        StepSeconds(0.5f);
    }
    EXPECT_THAT(reports, testing::ElementsAre(2, 2));
}
