/*
 * Checks two state machines and a stopwatch by the traces they leave. The general machine holds
 * state objects under values of any enum and enters a state anew when asked for the current one;
 * the light one holds callbacks under one enum and ignores such a repeat. In the traces "+" marks
 * a start, "-" an end and "?" the question whether to change, with a bare letter for an update of
 * the light machine. States are changed and removed in the middle of an update, since that is
 * where the order of calls matters.
 */
#include "framework/core/general_fsm.h"
#include "framework/core/lite_fsm.h"
#include "framework/core/timer_stopwatch.h"
#include "support/test_engine.h"

#include <gmock/gmock.h>

using namespace testing;

namespace {

enum class Mood { Calm, Angry, Asleep };
// Fair has the same number as Calm, 0, so a machine that compared numbers alone would confuse the
// two.
enum class Weather { Fair };

struct TracedState : State_FSM_Basic<std::string> {
    TracedState(std::string* trace, std::string name) : State_FSM_Basic(trace), name(std::move(name)) {}

    std::string name;
    Callback<> onUpdate;

    void WhyChange() override { *user += "?" + name; }
    void OnUpdate() override { onUpdate(); }
    void OnStart() override { *user += "+" + name; }
    void OnEnd() override { *user += "-" + name; }
    void OnFixUpdate() override {}
};

struct StateMachinesTest : Test, TestEngine {
    std::string trace;

    Callback<> Note(std::string text)
    {
        return [this, text] { trace += text; };
    }
};

TEST_F(StateMachinesTest, GeneralReentersAndTestsTheStateThatAnUpdateLedTo)
{
    GeneralFSM fsm;
    const auto calm = std::make_shared<TracedState>(&trace, "c");
    calm->onUpdate = [&] { fsm.ChangeState(Mood::Angry); };
    fsm.AddState(Mood::Calm, calm);
    fsm.AddState(Mood::Angry, std::make_shared<TracedState>(&trace, "a"));
    EXPECT_THROW(fsm.AddState(Mood::Angry, calm), std::invalid_argument);

    // Without a current state an update does nothing and logs nothing.
    fsm.Update();
    fsm.ChangeState(Mood::Calm);
    fsm.ChangeState(Mood::Calm);
    fsm.Update();
    fsm.ChangeState(Weather::Fair);
    // The second change to Calm gives "-c+c". The update then leads to Angry, and the "?" that
    // closes it goes to the new state, not to the one that was updated.
    EXPECT_EQ(trace, "+c-c+c-c+a?a");
    EXPECT_THAT(logLines, ElementsAre("Angry该状态已经存在", "该状态不存在：Fair"));
}

TEST_F(StateMachinesTest, GeneralKeepsAStateThatLeavesAndRemovesItselfUntilItsUpdateIsDone)
{
    struct Leaving : TracedState {
        using TracedState::TracedState;
        ~Leaving() override { *user += "~" + name; }
    };
    GeneralFSM fsm;
    auto calm = std::make_shared<Leaving>(&trace, "c");
    // Holds a plain pointer, because a shared one would make the state own itself through its
    // callback and its end would never be seen.
    calm->onUpdate = [&fsm, state = calm.get()] {
        fsm.ChangeState(Mood::Angry);
        fsm.RemoveState(Mood::Calm);
        *state->user += "!" + state->name;
    };
    // Moved in, so the machine is the sole owner and RemoveState could destroy the state while its
    // callback is running.
    fsm.AddState(Mood::Calm, std::move(calm));
    fsm.AddState(Mood::Angry, std::make_shared<TracedState>(&trace, "a"));
    fsm.ChangeState(Mood::Calm);
    fsm.Update();
    // "!c" is written after the removal and "~c" comes last, so the state lived until its update
    // was finished.
    EXPECT_EQ(trace, "+c-c+a!c?a~c");
}

TEST_F(StateMachinesTest, LiteIgnoresARepeatAndRestsInARemovedState)
{
    LiteFSM<Mood> fsm;
    fsm.AddState(Mood::Calm, Note("+c"), Note("-c"), Note("c"));
    fsm.AddState(Mood::Angry, Note("+a"), Note("-a"), Note("a"));
    // No state has been set yet, which is the first of the two errors; Asleep, never added, gives
    // the second.
    fsm.Update();
    for (const Mood mood : {Mood::Calm, Mood::Calm, Mood::Asleep, Mood::Angry})
        fsm.ChangeState(mood);
    fsm.Update();
    // The current state goes without its end callback. The machine then rests, and the next update
    // neither calls anything nor logs an error.
    fsm.RemoveState(Mood::Angry);
    fsm.Update();
    fsm.ChangeState(Mood::Calm);
    fsm.RemoveState(Mood::Calm);
    fsm.AddState(Mood::Calm, Note("+C"), Note("-C"), Note("C"));
    // Adding the state again does not enter it, so this update is silent too; it takes a change,
    // of which the second is a repeat.
    fsm.Update();
    for (int change = 0; change < 2; ++change)
        fsm.ChangeState(Mood::Calm);
    fsm.Update();
    EXPECT_EQ(trace, "+c-c+aa+c+CC");
    EXPECT_THAT(Log::Errors(), ElementsAre("没有设置初始状态！", "stateName is not exist"));
}

TEST_F(StateMachinesTest, AStopwatchFinishesATickLateAndRepeatsWithoutDrift)
{
    // A tick takes 0.02, so 0.05 is two and a half ticks and can't be hit exactly.
    Timer_Stopwatch watch(0.05f);
    int runs = 0;
    watch.onFinish = [&] {
        ++runs;
        watch.Restart();
    };
    const auto tick = [&](int times) {
        while (times-- > 0)
            watch.FixUpdate();
    };
    watch.Restart();
    tick(3);
    EXPECT_EQ(runs, 0);
    // After three ticks the watch is 0.01 past its end, and the fourth reports it.
    tick(1);
    EXPECT_EQ(runs, 1);
    // The restart takes off the 0.01 of overshoot, and the tick that reported the finish then
    // takes its 0.02.
    EXPECT_NEAR(watch.timer, 0.05 - 0.01 - 0.02, 1e-6);

    watch.Stop();
    watch.Restart();
    // Stop keeps the overshoot, so the restart gives 0.05 - 0.01; Reset clears it for the count
    // below.
    EXPECT_NEAR(watch.timer, 0.04, 1e-6);
    watch.Reset();
    watch.Restart();
    tick(1002);
    // 1000 ticks are 20 seconds, or 400 runs of 0.05; the two extra ticks leave room for the late
    // report and are too few for another run. Lost overshoot would make it fewer.
    EXPECT_EQ(runs, 1 + 400);
}

} // namespace
