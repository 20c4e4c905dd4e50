/*
 * Checks the life of the two kinds of singleton, a plain object and a scene component, and how the
 * log behaves when it is switched off. Both kinds count their set-ups, since a second run is the
 * failure the tests look for.
 */
#include "framework/core/quellan_debug.h"
#include "framework/core/quellan_stopwatch.h"
#include "framework/core/vessa_singleton.h"
#include "support/test_engine.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

struct Plain : Game::Singleton<Plain> {
    int setUps = 0;

    // Goes through Instance() while the set-up is still running, which must neither recurse nor
    // create a second object.
    void OnInit() override { ++Instance().setUps; }
};

struct Staged : Game::VessaSingleton<Staged> {
    static inline bool fails = false;
    int setUps = 0;

    void OnInit() override
    {
        ++Instance().setUps;
        // The flag is cleared as it is read, so just one set-up fails; the count has gone up
        // before that and includes the failed run.
        if (std::exchange(fails, false))
            throw std::runtime_error("no tables");
    }
};

struct SingletonTest : testing::Test, TestEngine {};

TEST_F(SingletonTest, APlainOneIsSetUpOnceAndEndsWithTheEngine)
{
    EXPECT_EQ(Plain::InstanceNotAutoCreate(), nullptr);
    Plain::Instance().Init();
    EXPECT_EQ(Plain::Instance().setUps, 1);
    Restart();
    EXPECT_EQ(Plain::InstanceNotAutoCreate(), nullptr);
}

TEST_F(SingletonTest, AComponentOneIsFoundAgainAfterADuplicateDies)
{
    Staged& first = Staged::Instance();
    EXPECT_EQ(first.node->name, "[Staged]");
    Destroy(Node::Create("duplicate")->Add<Staged>());
    Step();
    // The dying duplicate clears the stored instance although the first component lives on; the
    // next Instance() finds that one in the scene and does not set it up again.
    EXPECT_EQ(Staged::InstanceNotAutoCreate(), nullptr);
    EXPECT_EQ(&Staged::Instance(), &first);
    EXPECT_EQ(first.setUps, 1);
}

TEST_F(SingletonTest, AFailedSetUpReachesTheCallerAndIsNotRetried)
{
    Staged::fails = true;
    EXPECT_THROW(Staged::Instance(), std::runtime_error);
    // The instance survives its failed set-up and is handed out as it is, with the count still at
    // 1.
    EXPECT_EQ(Staged::Instance().setUps, 1);
}

TEST_F(SingletonTest, TheLogColoursInformationAndKeepsErrorsWhileOff)
{
    QuellanDebug::Log("{0}", Color::red);
    Log::SetEnabled(false);
    QuellanStopwatch::End("unpaired");
    // The braces come through as text, so the message is not treated as a format string. The error
    // from the time when the log was off is absent here but kept among the errors.
    EXPECT_THAT(logLines, ElementsAre("<color=#FF0000>{0}</color>"));
    EXPECT_THAT(Log::Errors(), ElementsAre("QuellanStopwatch Start and End Method应该配对使用"));
}

} // namespace
