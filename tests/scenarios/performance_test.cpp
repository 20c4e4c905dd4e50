// What makes the game fast and smooth, as far as it can be counted. Timings are in benchmarks/.

#include "engine/draw/camera.h"
#include "engine/draw/draw_list.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/resources/resources.h"
#include "scenarios/crowded_fight.h"
#include "scenarios/scenario.h"

#include <malloc.h>

namespace {

/// A sanitizer's allocator does not report here.
size_t HeapBytes()
{
    // Large blocks are mapped outside the arenas and counted only in hblkhd, so the arena figure
    // alone would miss them.
    const auto heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

struct Performance : Scenario {
    void BootArmed(int level, const std::vector<int>& weaponIds)
    {
        Put("levelDataCommon", Seeded::ArmedLevel(level, weaponIds));
        Boot();
    }

    // Starts a run, waits for the fail window and closes it, which leaves the menu ready for the
    // next call. Steps are counted in options.fps, so a second stays a second at any frame rate. A
    // failed assertion leaves only this method, and the calling test goes on.
    void LoseRun()
    {
        Tap("Panel_MenuBattle/StartBtn");
        for (int second = 0; !Shows("Panel_GameFail"); ++second) {
            ASSERT_LT(second, 600);
            Step(options.fps);
        }
        Step(options.fps);
        Tap("Panel_GameFail/btn_Close");
        Step(3 * options.fps);
    }
};

TEST_F(Performance, ACrowdedFightDrawsInFewBatches)
{
    const ::TempFolder shots;
    options.size = {270, 480};
    CrowdedFight fight(*this, 200);
    // Ten pictures, 20 steps apart, hold the limit over a changing fight instead of a single
    // frame.
    for (int shot = 0; shot < 10; ++shot) {
        fight.Step(20);
        EXPECT_LE(Shot(shots.Path() + "/fight.png"), 40);
    }
    // Monsters beyond the right edge at 1080 would not burden the picture. Requiring more than 100
    // before that edge keeps the batch limit from passing on a nearly empty road.
    const auto isOnScreen = [](const SeenObject& monster) { return monster.screen.x < 1080; };
    EXPECT_GT(std::ranges::count_if(Find("@MonsterBase"), isOnScreen), 100);
}

/// A pool grows whenever a run needs more at once than any before it, so warming takes a few runs.
TEST_F(Performance, OncePoolsAreWarmARunCreatesNoObject)
{
    BootArmed(10, {1, 2, 3, 4, 5, 6});
    // The three quiet runs must be consecutive, as one creation sets the count back to zero. If
    // runs 1 and 2 create objects and the next three do not, the loop ends after run 5.
    for (int run = 1, runsWithoutCreation = 0; runsWithoutCreation < 3; ++run) {
        ASSERT_LE(run, 30) << "the pools never get warm";
        const size_t created = Stats().created;
        LoseRun();
        runsWithoutCreation = Stats().created == created ? runsWithoutCreation + 1 : 0;
    }
}

TEST_F(Performance, ObjectsAndMemoryLevelOffOverFiftyRuns)
{
    options.fps = 30;
    BootArmed(10, {1, 5, 6});
    const auto afterRuns = [this](int runs) {
        for (int run = 0; run < runs; ++run)
            LoseRun();
        return std::pair{Stats().created, HeapBytes()};
    };
    const auto [objectsHalfway, bytesHalfway] = afterRuns(25);
    const auto [objects, bytes] = afterRuns(25);
    // The first 25 runs warm things up, so growth is measured only from there, with 2 percent
    // allowed: 1000 may become 1020. Multiplying first matters, because 102 / 100 is 1 in
    // integers.
    EXPECT_LE(objects, objectsHalfway * 102 / 100);
    EXPECT_LE(bytes, bytesHalfway * 102 / 100);
}

struct Smoothness : Performance, testing::WithParamInterface<int> {};

/// Physics runs at 50 Hz. The camera rides on the car, so its motion shows against a post by the road.
TEST_P(Smoothness, TheCarAdvancesEvenlyOnEveryDrawnFrame)
{
    options.fps = GetParam();
    Boot();
    Tap("Panel_MenuBattle/StartBtn");
    MainGameLogic& logic = *MainGameLogic::NowMainGameLogic;
    logic.monsterCreater->Stop();
    Step(2 * options.fps);
    auto* post = Node::Create("post")->Add<SpriteRenderer>();
    post->sprite = Resources::GetSprite("Loading/icon");
    post->node->SetPosition(logic.carPos() + Vector2{6, 3});

    DrawList picture;
    const auto drawnX = [&](const Sprite* sprite) {
        const auto index =
            std::ranges::find(picture.Quads(), sprite, &Quad::sprite) - picture.Quads().begin();
        // If the sprite was not drawn, the index equals the number of quads and at() throws
        // instead of reading past the end.
        return picture.Quads().at(index).corners[0].x;
    };
    const Sprite* body = Resources::GetSprite("Wagon/body");
    const float pixelsPerSecond = logic.car->forwardSpeed * 1080 / logic.mainCamera()->viewWidth;
    // The 1080 pixels of the screen span viewWidth world units, which turns the car's speed into
    // pixels. At 1200 pixels per second and 60 frames, the stride is 20 and the tolerance below is
    // 1.
    const float stride = pixelsPerSecond / static_cast<float>(options.fps);
    Draw(picture);
    for (int frame = 0; frame < 2 * options.fps; ++frame) {
        const float carBefore = drawnX(body), postBefore = drawnX(post->sprite);
        Step();
        Draw(picture);
        ASSERT_NEAR(drawnX(body), carBefore, 0.01f) << "frame " << frame;
        // At 144 frames and 50 physics steps a second, at least 94 frames have no step of their
        // own. Drawing raw physics positions would make the post stand still and then jump, so
        // each frame must show its even share of the motion.
        ASSERT_NEAR(postBefore - drawnX(post->sprite), stride, stride / 20) << "frame " << frame;
    }
}

INSTANTIATE_TEST_SUITE_P(Hertz, Smoothness, testing::Values(60, 144), testing::PrintToStringParamName());

} // namespace
