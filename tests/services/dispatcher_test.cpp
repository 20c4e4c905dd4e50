/*
 * Checks the queue that brings work from any thread to the main thread, and the controller that
 * runs pausable routines. Enqueue takes callbacks or routines, with or without a delay, and a Step
 * runs what is due. Each piece of work leaves its number in ran, so the order there tells what ran
 * and when.
 */
#include "engine/scene/scene.h"
#include "services/sdk_coroutines.h"
#include "services/vessa_main_thread_dispatcher.h"
#include "support/test_engine.h"

#include <gmock/gmock.h>
#include <thread>

using testing::ElementsAre;
using Dispatcher = VessaMainThreadDispatcher;

namespace {

struct DispatcherTest : testing::Test, TestEngine {
    std::vector<int> ran;

    DispatcherTest() { Dispatcher::Instance(); }

    Callback<> Note(int number)
    {
        return [this, number] { ran.push_back(number); };
    }

    Task<> NoteTwice(int number)
    {
        ran.push_back(number);
        co_await NextFrame();
        ran.push_back(number);
    }
};

TEST_F(DispatcherTest, DrainsInOrderAndAFailureLeavesTheRestForTheNextFrame)
{
    // The inner callback is queued while the queue is being drained. It still runs in the same
    // step, but after 1, which was queued before it.
    Dispatcher::Enqueue([&] { Dispatcher::Enqueue(Note(2)); });
    Dispatcher::Enqueue(Note(1));
    Step();
    EXPECT_THAT(ran, ElementsAre(1, 2));

    // The exception ends the draining for this frame; 3 is kept and runs in the next.
    Dispatcher::Enqueue([] { throw std::runtime_error("broken"); });
    Dispatcher::Enqueue(Note(3));
    Step();
    EXPECT_THAT(ran, ElementsAre(1, 2));
    Step();
    EXPECT_THAT(ran, ElementsAre(1, 2, 3));
}

TEST_F(DispatcherTest, RunsRoutinesAndDelayedWork)
{
    // Delays are in seconds. At 0.9 s only the routine without a delay has run, both halves of it;
    // by 2.2 s the work due at 1 s and at 2 s has followed, in order of time and not of queueing.
    Dispatcher::Enqueue(NoteTwice(3), 2);
    Dispatcher::Enqueue(Note(2), 1);
    Dispatcher::Enqueue(NoteTwice(1));
    StepSeconds(0.9f);
    EXPECT_THAT(ran, ElementsAre(1, 1));
    StepSeconds(1.3f);
    EXPECT_THAT(ran, ElementsAre(1, 1, 2, 3, 3));
}

TEST_F(DispatcherTest, TheQueueOutlivesADestroyedDispatcher)
{
    Destroy(Dispatcher::Instance().node);
    Step();
    ASSERT_FALSE(Dispatcher::Exists());
    // There is no dispatcher at this point, so the work has to wait until the next line creates
    // one.
    Dispatcher::Enqueue(Note(1));
    Dispatcher::Instance();
    Step();
    EXPECT_THAT(ran, ElementsAre(1));
}

TEST_F(DispatcherTest, WorkFromSeveralThreadsRunsOnceInOrderOnTheMainThread)
{
    constexpr int kThreads = 4, kEach = 500;
    std::array<int, kThreads> next{};
    int total = 0;
    const std::thread::id mainThread = std::this_thread::get_id();
    // Runs on the main thread alone, as its first check demands, so the counters need no lock.
    const auto receive = [&](int sender, int serial) {
        EXPECT_EQ(std::this_thread::get_id(), mainThread);
        EXPECT_EQ(serial, next[sender]++);
        ++total;
    };
    std::atomic<int> finished = 0;
    std::vector<std::jthread> senders;
    for (int sender = 0; sender < kThreads; ++sender)
        senders.emplace_back([&, sender] {
            for (int serial = 0; serial < kEach; ++serial)
                Dispatcher::Instance().Enqueue([&, sender, serial] { receive(sender, serial); });
            ++finished;
        });
    while (finished < kThreads)
        Step();
    // Work queued after the last drain in the loop may still be waiting, and this step collects
    // it.
    Step();
    EXPECT_EQ(total, kThreads * kEach);
}

TEST_F(DispatcherTest, StoppingAPausedRoutineLiftsThePauseAndTellsEveryListener)
{
    const auto info = QuellanSdk::CoroutineController::CreateCoroutine(NoteTwice(0));
    info->onFinished.Add(Note(1));
    info->onFinished.Add(Note(2));
    EXPECT_TRUE(info->Start());
    EXPECT_FALSE(info->Start());
    info->Pause();
    info->Stop();
    Step(3);
    EXPECT_FALSE(info->isPaused());
    // A single 0 shows that the routine never got past its NextFrame, and both listeners hear of
    // the end although it was stopped, not completed.
    EXPECT_THAT(ran, ElementsAre(0, 1, 2));
}

} // namespace
