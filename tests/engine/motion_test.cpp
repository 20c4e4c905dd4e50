/*
 * Steps the engine through frames and checks what happens over time in routines, tweens, skeleton
 * animations, particles and animators. Callbacks append marks to the trace string of the
 * MotionTest fixture, so one comparison covers which calls came, how often and in what order. Step
 * counts and durations are chosen to fall just before or after a moment of interest, and changing
 * one usually means working out the others again. Content comes from JSON written in the tests,
 * apart from the check that loads the shipped skeletons.
 */
#include "engine/animation/animated.h"
#include "engine/animation/animator.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/core/time.h"
#include "engine/draw/camera.h"
#include "engine/particles/particle_system.h"
#include "engine/resources/resources.h"
#include "engine/tasks/routine.h"
#include "engine/tweens/tween.h"
#include "support/test_engine.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <map>

namespace {

/// Writes its name into a shared trace each time it is advanced.
struct Ticker : Component, Animated {
    // Borrowed from the fixture and set after the component is added. It must be set before the
    // next frame, since Advance writes through it unchecked.
    std::string* trace = nullptr;
    char name = '?';

    // Advancing follows the enabled state, so switching the node off and on takes the ticker out
    // of the order and puts it back in.
    void Enabled() override { StartAdvancing(); }
    void Disabled() override { StopAdvancing(); }
    void Advance(float) override { *trace += name; }
};

// TestEngine is a base and so is built before the members, which lets owner create its node in an
// initialiser.
struct MotionTest : testing::Test, TestEngine {
    std::string trace;
    Component* owner = Node::Create("owner")->Add<Component>();

    // Waits one second of game time and then leaves in one of two ways, by a result or by an
    // exception. Both happen after a resume, not during the first call.
    Task<int> Slow(int value)
    {
        co_await Seconds(1);
        if (value < 0)
            throw std::runtime_error("negative");
        co_return value;
    }

    // Mixes a real-time wait with two in game time. The exception from the last Slow is not caught
    // here, so it ends the routine before "never" is written.
    Task<> Story()
    {
        trace += "a";
        co_await RealSeconds(1);
        trace += "b";
        trace += std::to_string(co_await Slow(7));
        co_await Slow(-1);
        trace += "never";
    }
};

TEST_F(MotionTest, RoutinesWaitInRealOrGameTimeAndLogTheirFailure)
{
    Time::SetScale(0.5f);
    const Routine routine = StartRoutine(owner, Story());
    // Counted at sixty frames a second with game time at half speed: the real second ends at frame
    // 60, and each Slow then takes 120 frames, ending at 180 and 300. The checks come at frames
    // 59, 179 and 301.
    Step(59);
    EXPECT_EQ(trace, "a");
    Step(120);
    EXPECT_EQ(trace, "ab");
    Step(122);
    EXPECT_EQ(trace, "ab7");
    EXPECT_FALSE(routine.IsRunning());
    // The failure does not come out of Step. It ends the routine and leaves its message in the
    // log.
    EXPECT_THAT(Log::Errors(), testing::ElementsAre("negative"));
}

TEST_F(MotionTest, ARoutineDoesNotSurviveItsOwnersTripThroughAPool)
{
    StartRoutine(owner, Story());
    // Off and on again with no frame between. The routine has to end at the switch-off itself, or
    // the three seconds that follow would let it write "b" and "7".
    owner->node->SetActive(false);
    owner->node->SetActive(true);
    StepSeconds(3);
    EXPECT_EQ(trace, "a");
}

TEST_F(MotionTest, AKeptYoyoComesBackAndRestartsUntilItsOwnerDies)
{
    float value = -1;
    // Two yoyo loops of 0.5 s: up to 1, then back to 0 at 1 s. The value starts at -1, outside
    // that range, so a callback that never ran would show.
    Tween flash = Tween::Float(owner, 0, 1, 0.5f, [&](float v) { value = v; })
                      .SetLoops(2, LoopType::Yoyo)
                      .SetAutoKill(false)
                      .OnComplete([&] { trace += "done"; });
    StepSeconds(0.25f);
    // Half way through the first loop the value is 0.75, as in a quadratic ease-out: 1 - 0.5 *
    // 0.5. A linear tween would give 0.5.
    EXPECT_NEAR(value, 0.75, 1e-4);
    StepSeconds(2);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(trace, "done");

    // Possible because SetAutoKill(false) keeps the tween after it completes. Half a second into
    // the replay it is at its peak.
    flash.Restart();
    StepSeconds(0.5f);
    EXPECT_NEAR(value, 1, 1e-4);
    // The owner dies in the middle of the replay. The tween goes with it and does not count as
    // completed, so "done" is not written again.
    Destroy(owner->node);
    StepSeconds(1);
    EXPECT_FALSE(flash.IsAlive());
    EXPECT_EQ(trace, "done");
}

TEST_F(MotionTest, ASequencePlaysItsPartsInTurnInEveryLoop)
{
    // One loop takes 0.4 s. Scale and move start together, and the longer one ends the step at 0.2
    // s, where the callback reads 2 and 3. The pause lasts until 0.3 s and the scale back until
    // 0.4 s. The check at 0.28 s falls inside the pause.
    Node* node = owner->node;
    Tween::Sequence(node)
        .Append(Tween::Scale(node, 2, 0.1f))
        .Join(Tween::LocalMoveX(node, 3, 0.2f))
        .AppendCallback(
            [&] { trace += fmt::format("{},{} ", node->LocalScale().x, node->LocalPosition().x); })
        .AppendInterval(0.1f)
        .Append(Tween::Scale(node, 1, 0.1f))
        .SetLoops(2);
    StepSeconds(0.28f);
    EXPECT_EQ(node->LocalScale().x, 2);
    StepSeconds(1);
    EXPECT_EQ(trace, "2,3 2,3 ");
    EXPECT_EQ(node->LocalScale().x, 1);
}

TEST_F(MotionTest, WhatStopsAdvancingLeavesTheOthersInTheirOrder)
{
    std::map<char, Ticker*> tickers;
    // The order of creation is the order in which the tickers are first advanced.
    for (const char name : std::string("abcde")) {
        Ticker* ticker = Node::Create(std::string(1, name))->Add<Ticker>();
        ticker->trace = &trace;
        ticker->name = name;
        tickers[name] = ticker;
    }
    // Runs a single frame and returns only what was written in it.
    const auto frame = [&] {
        trace.clear();
        Step();
        return trace;
    };
    // Switches the nodes in the order of the letters given, which matters: "ca" stops c before a.
    const auto toggle = [&](std::string_view names, bool active) {
        for (const char name : names)
            tickers[name]->node->SetActive(active);
    };
    EXPECT_EQ(frame(), "abcde");
    toggle("bd", false);
    EXPECT_EQ(frame(), "ace");
    // Each that moved up stops from its new place, as does the one ahead of the first hole.
    toggle("ca", false);
    EXPECT_EQ(frame(), "e");
    // One that comes back goes last, even one that stopped only within the same frame.
    toggle("b", true);
    // The order is now e, b. Stopping e leaves b, and then e and d join behind it.
    toggle("e", false);
    toggle("ed", true);
    EXPECT_EQ(frame(), "bed");
    // Stops e once more, now from the middle, to show that its return gave it a new place.
    toggle("e", false);
    EXPECT_EQ(frame(), "bd");
}

TEST_F(MotionTest, SkeletonEventsAndCompletionNeedNoDrawing)
{
    // Kid has no animations of its own, so whatever it plays comes from Base.
    AddResource("Skeletons/Base.json", R"({"bones": [{"name": "root"}], "animations": {
        "bite": {"duration": 1, "events": [[0, "Start"], [1, "End"]]}, "walk": {"duration": 0.4}}})");
    AddResource("Skeletons/Kid.json", R"({"extends": "Base"})");
    auto* skeleton =
        Spawn(R"({"components": {"SkeletonAnimation": {"skeleton": "Kid"}}})")->Get<SkeletonAnimation>();
    skeleton->onEvent.Add(
        [&](const std::string& animation, const std::string& event) { trace += animation + event + " "; });
    // At double speed bite ends after 0.5 s and a lap of walk takes 0.2 s. The one second stepped
    // below holds laps ending at 0.7 and 0.9 s, and the next would end at 1.1 s.
    skeleton->timeScale = 2;
    // An unknown name is refused by the return value and leaves no mark in the trace.
    EXPECT_FALSE(skeleton->Play(0, "fly", true));
    // The end callback starts the next animation on the very track that is just ending.
    skeleton->Play(0, "bite", false, [&] { skeleton->Play(0, "walk", true, [&] { trace += "lap "; }); });
    StepSeconds(1);
    EXPECT_EQ(trace, "biteStart biteEnd lap lap ");
}

TEST_F(MotionTest, AnAnimationOfNoLengthOrAnEventOutsideItIsRefused)
{
    // The events lie just before the start and past the end. Events exactly at 0 and at the
    // duration are allowed, as the test above uses both.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"duration": 0})", "duration: 0 is not above 0"},
        {R"({"duration": -1})", "duration: -1 is not above 0"},
        {R"({"duration": 1, "events": [[-0.1, "Start"]]})",
         R"(the event "Start" at -0.1 lies outside 0 to 1)"},
        {R"({"duration": 1, "events": [[2, "End"]]})", R"(the event "End" at 2 lies outside 0 to 1)"},
    };
    // The number gives each case a resource name of its own, so none loads the skeleton of
    // another.
    for (int number = 0; const auto& [animation, fault] : cases) {
        const std::string name = "Bad" + std::to_string(++number);
        AddResource(
            "Skeletons/" + name + ".json",
            fmt::format(R"({{"bones": [{{"name": "root"}}], "animations": {{"bite": {}}}}})", animation));
        EXPECT_THAT([&] { Skeleton::Load(name); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr(fault)));
    }
}

TEST_F(MotionTest, TracksStartedOrClearedByAnotherTracksEndAreAdvancedInTheSameFrameOrNot)
{
    AddResource("Skeletons/Kid.json", R"({"bones": [{"name": "root"}], "animations": {
        "bite": {"duration": 0.1, "events": [[0.1, "End"]]}, "walk": {"duration": 0.04, "events": [[0, "Step"]]},
        "nod": {"duration": 0.05, "events": [[0, "Nod"]]}}})");
    auto* skeleton =
        Spawn(R"({"components": {"SkeletonAnimation": {"skeleton": "Kid"}}})")->Get<SkeletonAnimation>();
    skeleton->onEvent.Add([&](const std::string&, const std::string& event) { trace += event + " "; });
    // Started from the highest track down but advanced by index: in the trace, the lap of track 1
    // comes before the step of track 3 in the same frame.
    skeleton->Play(3, "walk", true);
    skeleton->Play(1, "walk", true, [&] { trace += "lap "; });
    skeleton->Play(0, "bite", false, [&] {
        skeleton->Play(2, "nod", false, [&] {
            trace += "nodded ";
            skeleton->ClearTrack(3);
        });
        skeleton->ClearTrack(1);
    });
    // At sixty frames a second bite ends in frame 6, where nod starts and is advanced at once. It
    // ends in frame 8 and clears track 3 just before that track would step again at 0.12 s.
    StepSeconds(0.2f);
    // Track 2 hears its first event in the frame that track 0 ends, and track 1 no event after it.
    EXPECT_EQ(trace, "Step Step lap Step Step lap Step Step End Nod nodded ");
    // An animation that ended without looping is still named as playing on its track, while a
    // cleared track gives an empty name.
    const std::string_view playing[] = {"bite", "", "nod", ""};
    for (int track = 0; track < SkeletonAnimation::kTrackCount; ++track)
        EXPECT_EQ(skeleton->Playing(track), playing[track]) << track;
}

TEST_F(MotionTest, TracksAddUpInTheDrawnPoseAndOneThatEndedHoldsItsLast)
{
    AddResource("Atlas/Dot.json", R"({"dot": {"size": [2, 2], "pivot": [1, 1], "border": [0, 0, 0, 0]}})");
    AddResource("Skeletons/Kid.json", R"({"bones": [{"name": "root"}],
        "slots": [{"name": "dot", "bone": "root", "sprite": "Dot/dot"}], "animations": {
        "walk": {"duration": 1, "bones": {"root": {"move": [[0, 90, 0], [1, 90, 0]]}}},
        "lift": {"duration": 0.1, "bones": {"root": {"move": [[0, 0, 0], [0.1, 0, 90]]}}}}})");
    Spawn(R"({"components": {"Camera": {}}})");
    auto* skeleton =
        Spawn(R"({"components": {"SkeletonAnimation": {"skeleton": "Kid"}}})")->Get<SkeletonAnimation>();
    // Anything but exactly one quad gives a far-off point, so a missing drawing fails the checks
    // below instead of reading out of range.
    const auto drawnAt = [&] {
        const auto& quads = Draw().Quads();
        return quads.size() == 1 ? quads[0].corners[0] : Vector2{-1e9f, -1e9f};
    };
    const Vector2 resting = drawnAt();

    // Walk holds the bone at 90 along x throughout, and lift reaches 90 along y after 0.1 s. At
    // 0.5 s lift has long ended and must still hold its last key.
    skeleton->Play(3, "walk", true);
    skeleton->Play(1, "lift", false);
    StepSeconds(0.5f);
    const Vector2 lifted = drawnAt();
    skeleton->ClearTrack(1);
    const Vector2 walking = drawnAt();

    // What 90 skeleton units measure when drawn. The lift along y has to match it, so the test
    // needs no knowledge of the scale between the two.
    const float step = walking.x - resting.x;
    EXPECT_GT(step, 0);
    EXPECT_FLOAT_EQ(walking.y, resting.y);
    EXPECT_FLOAT_EQ(lifted.x, walking.x);
    EXPECT_FLOAT_EQ(lifted.y, walking.y + step);
}

TEST_F(MotionTest, EveryShippedSkeletonLoads)
{
    const auto paths = Resources::List("Skeletons");
    // An empty list would let the loop pass without loading anything.
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : paths)
        EXPECT_FALSE(Skeleton::Load(path.substr(path.find('/') + 1)).slots.empty()) << path;
}

TEST_F(MotionTest, AnEffectStopsWhenItsLastChildsLastParticleIsGone)
{
    // The child waits 0.3 s and emits until 0.5 s, and its particles live 0.5 s, so the last is
    // gone by 1 s. The checks at about 0.87 and 1.37 s lie on either side of that.
    auto* effect = Spawn(R"({"components": {"ParticleSystem": {"burst": 3, "lifetime": 0.2}}, "children": [
        {"components": {"ParticleSystem": {"delay": 0.3, "duration": 0.2, "rate": 20, "lifetime": 0.5}}}]})")
                       ->Get<ParticleSystem>();
    effect->onStopped.Add([&] { trace += "stopped"; });
    Step();
    // Just the burst, as the child is still in its delay.
    EXPECT_EQ(effect->ParticleCount(), 3);
    StepSeconds(0.85f);
    EXPECT_EQ(trace, "");
    StepSeconds(0.5f);
    EXPECT_EQ(trace, "stopped");
}

TEST_F(MotionTest, AnAnimatorFollowsATriggerAndComesBack)
{
    // Hop leads from Idle to Up, which peaks at 2 after 0.25 s and hands over to Idle at 0.5 s.
    Node* node = Spawn(R"({"components": {"Animator": {"states": [
        {"name": "Idle", "loop": true, "on": {"Hop": "Up"}},
        {"name": "Up", "length": 0.5, "y": [[0, 0], [0.25, 2], [0.5, 0]], "next": "Idle"}]}}})");
    node->Get<Animator>()->SetTrigger("Hop");
    StepSeconds(0.25f);
    EXPECT_NEAR(node->Position().y, 2, 1e-3);
    StepSeconds(1);
    EXPECT_EQ(node->Get<Animator>()->CurrentState(), "Idle");
    // Compared exactly, so nothing of the height from Up may linger.
    EXPECT_EQ(node->Position().y, 0);
}

} // namespace
