/*
 * Checks the helpers under framework/core through their results alone: returned values, the order
 * in which delayed actions run, files on disk and errors in the log. Each test runs on the
 * TestEngine that the fixture inherits, which supplies the nodes, the clock and the log. Nothing
 * that waits for a frame or a time moves until a test calls Step or StepSeconds, so the tests read
 * their traces and counts right after those calls.
 */
#include "engine/core/time.h"
#include "framework/core/coroutine_controller.h"
#include "framework/core/data_utils.h"
#include "framework/core/finder.h"
#include "framework/core/json_helper.h"
#include "framework/core/utils.h"
#include "support/test_engine.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

using namespace testing;

namespace {

struct UtilsTest : Test, TestEngine {};

TEST_F(UtilsTest, OneChanceInTwoIsEven)
{
    int wins = 0;
    for (int i = 0; i < 2000; ++i)
        wins += Utils::LuckDraw(1, 2);
    // Over 2000 fair draws the standard deviation is about 22, so a margin of 100 lets chance fail
    // this very rarely.
    EXPECT_NEAR(wins, 1000, 100);
    EXPECT_EQ(Utils::LuckDraw_WithPos(0, 5), std::pair(-1, false));
    EXPECT_EQ(Utils::LuckDraw_WithPos(5, 5), std::pair(-1, true));
}

TEST_F(UtilsTest, DrawsDistinctTextsOrSaysThatItCannot)
{
    EXPECT_THAT(Utils::GetRandomDistinctElements({"a", "a", "b"}, 2),
                Optional(UnorderedElementsAre("a", "b")));
    // The two "a" count once, so three distinct texts cannot be had. The one error below belongs
    // to this call; the draw above logged none.
    EXPECT_EQ(Utils::GetRandomDistinctElements({"a", "a", "b"}, 3), std::nullopt);
    EXPECT_THAT(Log::Errors(), ElementsAre("输入参数无效"));
}

TEST_F(UtilsTest, ShortensNumbers)
{
    // The unit is chosen after rounding: 999.94 stays "999.9", but 999.96 would round to 1000.0
    // and becomes "1K". A zero decimal is dropped once there is a unit, and past T there is no
    // larger one.
    const std::pair<double, const char*> cases[] = {
        {5, "5.0"},   {999.94, "999.9"}, {999.96, "1K"},  {1000, "1K"}, {1050, "1K"},    {1250, "1.3K"},
        {1960, "2K"}, {4100, "4.1K"},    {999'999, "1M"}, {2e6, "2M"},  {3.5e9, "3.5B"}, {1e15, "1000T"}};
    for (const auto& [number, text] : cases)
        EXPECT_EQ(Utils::FormatNumber(number), text);
}

TEST_F(UtilsTest, PullsAPointOntoTheEdgeOfTheView)
{
    // The point moves towards the centre (100, 50) until it lies in the view. For (300, 100) the
    // offset (200, 50) is halved to (100, 25), which gives (200, 75). A point inside stays put.
    const std::pair<Vector2, Vector2> cases[] = {{{10, 10}, {10, 10}},
                                                 {{300, 100}, {200, 75}},
                                                 {{-100, 0}, {0, 25}},
                                                 {{150, 150}, {125, 100}},
                                                 {{100, -50}, {100, 0}}};
    for (const auto& [point, expected] : cases)
        EXPECT_LT(Distance(Utils::CalculateIntersectionBetter(point.x, point.y, 200, 100), expected), 0.1f);

    // The corner (2, 1) cuts a notch from above, so (2, 2) is outside although it is within the
    // bounding box.
    const Vector2 notched[] = {{0, 0}, {4, 0}, {4, 4}, {2, 1}, {0, 4}};
    EXPECT_TRUE(Utils::IsPointInPolygon({0.5f, 2}, notched));
    EXPECT_FALSE(Utils::IsPointInPolygon({2, 2}, notched));
}

TEST_F(UtilsTest, TheTwoSearchesDifferInOrder)
{
    Node* root = Node::Create("root");
    // The arm is created first, so a depth-first search meets its hand before the root's own. The
    // other search takes the direct child, and reaches the deeper one by its path. Being inactive
    // hides a node from neither.
    Node* deep = Node::Create("hand", Node::Create("arm", root));
    Node* near = Node::Create("hand", root);
    deep->SetActive(false);
    EXPECT_EQ(Finder::DeepFind(root, "root"), root);
    EXPECT_EQ(Finder::DeepFind(root, "hand"), deep);
    EXPECT_EQ(Utils::FindChildInTransform(root, "hand"), near);
    EXPECT_EQ(Utils::FindChildInTransform(root, "arm/hand"), deep);
}

TEST_F(UtilsTest, DelaysByFramesGameTimeOrRealTime)
{
    auto& controller = Game::CoroutineController::Instance();
    std::string trace;
    // With game time standing still, only delays by real time or by frames can end.
    Time::SetScale(0);
    controller.DelayDoAction(0.1f, [&] { trace += "game "; });
    controller.DelayDoAction(0.1f, true, [&] { trace += "real "; });
    controller.DelayFrameDoAction(2, true, [&] { trace += "late "; });
    controller.DelayFrameDoAction(2, [&] { trace += "frame "; });
    controller.DelayFrameDoAction(0, [&] { trace += "now "; });
    EXPECT_EQ(trace, "now ");
    StepSeconds(1);
    // Both frame delays are of 2, yet "late", asked for first, runs after "frame": its flag puts
    // it later.
    EXPECT_EQ(trace, "now frame late real ");
    Time::SetScale(1);
    StepSeconds(0.2f);
    EXPECT_THAT(trace, EndsWith("game "));
}

Task<> CountToFive(int* count)
{
    // Counts before it waits, so the count is 1 as soon as the routine starts, and it ends at 5
    // without another frame.
    while (++*count < 5)
        co_await NextFrame();
}

TEST_F(UtilsTest, ARoutineCanBePausedStoppedAndTakenUpAgain)
{
    int count = 0, finishes = 0;
    const auto info = Game::CoroutineController::CreateCoroutine(CountToFive(&count));
    info->onFinished.Add([&] { ++finishes; });
    info->Start();
    info->Pause();
    Step(10);
    EXPECT_EQ(std::pair(count, finishes), std::pair(1, 0));
    info->Unpause();
    Step();
    info->Stop();
    Step(10);
    EXPECT_EQ(std::pair(count, finishes), std::pair(2, 1));
    // A stop counts as a finish but keeps the routine's place: it goes on from 2 to 5 and finishes
    // a second time.
    info->Start();
    Step(10);
    EXPECT_EQ(std::pair(count, finishes), std::pair(5, 2));
}

TEST_F(UtilsTest, WritesAndReadsFilesAndReportsFailure)
{
    using namespace JsonUtil::JsonHelper;
    const TempFolder folder;
    const std::vector<int> values{1, 2, 3};
    ASSERT_TRUE(ToJsonFile(&values, folder.Path() + "/a.json"));
    EXPECT_FALSE(ToJsonFile(&values, folder.Path() + "/a.json", JsonLib::Unsupported));
    // Also shows that the refused write above left the first file whole.
    EXPECT_EQ(Utils::DeepCopyByBinary(ToObjectWithPath<std::vector<int>>(folder.Path() + "/a.json")), values);
    EXPECT_FALSE(ToJsonFile(&values, folder.Path() + "/none/a.json"));
    EXPECT_EQ(FileHelper::ReadText(folder.Path(), FileHelper::LoadType::IO), std::nullopt);
    EXPECT_EQ(Utils::ToEnum<JsonLib>("Unsupported"), JsonLib::Unsupported);
    EXPECT_THROW(Utils::StringToEnum<JsonLib>(""), std::invalid_argument);
}

} // namespace
