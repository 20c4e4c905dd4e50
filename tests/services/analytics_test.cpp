/*
 * Sends events through the game's analytics calls to a fake service and compares what arrives,
 * then tests the local journal on real files. Events sent before the service is up wait in a
 * queue, and the step that starts the service delivers them ahead of later ones. Start gets past
 * that phase and empties the list, so tests about waiting events or a missing service do without
 * it. The journal tests need no engine, just a folder of their own and a fake device.
 */
#include "engine/platform/foreground.h"
#include "host/services/local_analytics.h"
#include "services/analytics/event_mgr.h"
#include "services/analytics/fire_base_sdk_manager.h"
#include "services/analytics/quellan_tenjin.h"
#include "support/test_engine.h"

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <future>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <span>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace testing;
using Event = FakeAnalytics::Event;

namespace {

struct AnalyticsTest : Test, TestEngine {
    void Start()
    {
        FireBaseSDKManager::Instance();
        Step();
        // Starting up reports an event of its own, which would otherwise lead every expected list.
        analytics.events.clear();
    }
};

TEST_F(AnalyticsTest, EarlyEventsAreReplayedInOrderWithTheirOwnParameters)
{
    // No step has run yet, so these three can only be held back. They must later arrive between
    // the start-up event and the one sent live, each with its own parameters.
    EventMgr::SendCanWatchVideo(true);
    EventMgr::SendVideoReward("shop", 3);
    EventMgr::SendCanWatchVideo(false);
    EXPECT_THAT(analytics.events, IsEmpty());
    Step(2);
    EventMgr::SendWatchVideo();
    EXPECT_THAT(analytics.events,
                ElementsAre(Event{"SDK", {{"IniFirebaseSDK", "Success"}}},
                            Event{"s_canwatchvideo", {{"can", "true"}}},
                            Event{"s_video_reward", {{"name", "shop"}, {"type", "3"}}},
                            Event{"s_canwatchvideo", {{"can", "false"}}}, Event{"s_watchvideo"}));
}

TEST_F(AnalyticsTest, ParametersKeepTheirKindAndBadEventsAreErrors)
{
    Start();
    FireBaseSDKManager::Instance().SendEvent("");
    EventMgr::SendCommonEvent("");
    // The int is widened to 64 bits, the float to a double, and 1 << 40 would be lost in 32 bits.
    // A Vector2 has no counterpart in the service: its value becomes "error" and the log names the
    // key.
    EventMgr::SendCommonEvent("mixed", {{"i", 7}, {"l", int64_t{1} << 40}, {"f", 0.5f}, {"v", Vector2{}}});
    const Event mixed{"mixed", {{"i", int64_t{7}}, {"l", int64_t{1} << 40}, {"f", 0.5}, {"v", "error"}}};
    EXPECT_THAT(analytics.events, ElementsAre(mixed));
    EXPECT_THAT(Log::Errors(), ElementsAre(HasSubstr("SendEvent error"), HasSubstr("v不支持的参数类型")));
}

TEST_F(AnalyticsTest, AServiceThatIsUnavailableGetsNothing)
{
    // Set before the first event, so that one is queued and then dropped, while the second meets a
    // service already known to be missing. The log has one error for both.
    analytics.status = AnalyticsService::Status::Missing;
    EventMgr::SendWatchVideo();
    Step(2);
    EventMgr::SendWatchVideo();
    EXPECT_THAT(analytics.events, IsEmpty());
    EXPECT_THAT(Log::Errors(), ElementsAre(HasSubstr("Missing")));
}

TEST_F(AnalyticsTest, TheRevenueTotalCarriesAcrossARestart)
{
    const auto pay = [] { EventMgr::SendTaichiAndARO("network", "secret-unit", "rewarded", 0.004); };
    Start();
    pay();
    pay();
    // Two events for each payment. The running total is 0.008 by now, not yet enough for a report.
    EXPECT_THAT(analytics.events, SizeIs(4));

    Restart();
    Start();
    pay();
    const std::vector<AnalyticsParameter> impression{
        {"ad_platform", "appLovin"}, {"ad_source", "network"}, {"ad_unit_name", "secret-unit"},
        {"ad_format", "rewarded"},   {"value", 0.004},         {"currency", "USD"}};
    // The third payment lifts the total to 0.012, and that is reported as a third event. Had the
    // restart lost the first 0.008, only two would be here. The assertion also guards the index
    // used next.
    ASSERT_THAT(analytics.events,
                ElementsAre(Event{"ad_impression", impression}, Event{"Ad_Impression_Revenue", impression},
                            Field(&Event::name, "Total_Ads_Revenue_001")));
    EXPECT_NEAR(std::get<double>(analytics.events[2].parameters.at(0).value), 0.012, 1e-8);
    // The fallback of -1 tells a total that was reset to 0 from one that was never stored.
    EXPECT_EQ(preferences.Get("TaichiTroasCache", -1), 0);
    EXPECT_THAT(logLines, Each(Not(HasSubstr("secret-unit"))));
}

TEST_F(AnalyticsTest, EventsFromSeveralThreadsCrossTheStartOnceAndInOrder)
{
    constexpr int kThreads = 4, kEach = 400;
    Log::SetEnabled(false);
    FireBaseSDKManager::Instance();
    std::atomic<int> sent = 0;
    // Declared after the counter, so the threads are joined before the counter they use goes away,
    // even if an assertion ends the test early.
    std::vector<std::jthread> senders;
    for (int sender = 0; sender < kThreads; ++sender)
        senders.emplace_back([&sent, sender] {
            for (int serial = 0; serial < kEach; ++serial, ++sent)
                FireBaseSDKManager::Instance().SendEvent(std::to_string(sender), {{"serial", serial}});
        });
    // Waits for 400 of the 1600 sends, so that the step finds events in the queue while other
    // threads may still be sending.
    while (sent < kEach)
        std::this_thread::yield();
    Step();
    // Clearing joins the threads. The list of events may be read only after that.
    senders.clear();

    ASSERT_THAT(analytics.events, SizeIs(1 + kThreads * kEach));
    // Order is promised for each sender, not between them, so every name has its own next serial.
    // The event skipped by the span is the start-up one.
    std::map<std::string, int64_t> next;
    for (const Event& event : std::span(analytics.events).subspan(1))
        ASSERT_EQ(std::get<int64_t>(event.parameters.at(0).value), next[event.name]++);
}

TEST_F(AnalyticsTest, AttributionConnectsAgainOnReturningToTheForeground)
{
    AddResource("QuellanTenjinSetting.json",
                R"({"instanTenjinID_Android": "key", "instanTenjinID_Ios": "other"})");
    QuellanTenjin::Instance();
    Foreground::SetHidden(false);
    Foreground::SetHidden(true);
    // One connection so far, and hiding the game has added none; the return to the foreground
    // makes the second.
    EXPECT_THAT(attribution.connections, ElementsAre("key"));
    Foreground::SetHidden(false);
    EXPECT_THAT(attribution.connections, ElementsAre("key", "key"));
}

TEST(LocalAnalyticsTest, TheJournalStaysBoundedAndKeepsTheLatestLinesWhole)
{
    const TempFolder folder;
    FakeDevice device;
    EventJournal journal(folder.Path(), device);
    LocalAnalytics analytics(journal);
    constexpr int64_t kEvents = 1000;
    // Together the events carry about a million bytes of text, to press against the size limit.
    // The line break has to be escaped or it would split a line, and the byte 0xff is not valid
    // UTF-8, which the JSON library refuses to write by default.
    for (int64_t serial = 1; serial <= kEvents; ++serial)
        analytics.LogEvent("filler", {{"serial", serial}, {"text", std::string(1000, 'x') + "\n\xff"}});

    for (const auto& file : std::filesystem::directory_iterator(folder.Path()))
        EXPECT_LE(file.file_size(), EventJournal::kMostBytes);
    std::ifstream file(folder.Path() + "/analytics.jsonl");
    nlohmann::json last;
    // Every line is parsed, not just the last, so a line cut short would throw and fail the test.
    for (std::string line; std::getline(file, line);)
        last = nlohmann::json::parse(line);
    EXPECT_EQ(last["parameters"]["serial"], kEvents);
}

TEST(LocalAnalyticsTest, AJournalInThePlaceOfSomethingElseIsLeftAloneAndNamedOnce)
{
    const std::pair<const char*, std::function<void(const std::string&)>> places[] = {
        {"pipe", [](const std::string& path) { mkfifo(path.c_str(), 0600); }},
        {"folder", [](const std::string& path) { std::filesystem::create_directory(path); }},
        {"link to a device",
         [](const std::string& path) { std::filesystem::create_symlink("/dev/null", path); }},
    };
    for (const auto& [place, make] : places) {
        SCOPED_TRACE(place);
        const TempFolder folder;
        const std::string path = folder.Path() + "/analytics.jsonl";
        make(path);
        // symlink_status does not follow links, so for the third place this is the type of the
        // link and not of the device behind it.
        const auto type = std::filesystem::symlink_status(path).type();
        FakeDevice device;
        EventJournal journal(folder.Path(), device);
        Log::ClearErrors();

        // Opening a pipe to write blocks while nobody reads. On a thread of its own, such a wait
        // shows up as a timeout and does not hang the test.
        auto writing = std::async(std::launch::async, [&] {
            for (int event = 0; event < 3; ++event)
                journal.Append({{"event", "start"}});
        });
        // Opening a pipe to read lets a writer that waits for one go on.
        const bool waits = writing.wait_for(std::chrono::seconds(5)) == std::future_status::timeout;
        const int reader = waits ? open(path.c_str(), O_RDONLY | O_NONBLOCK) : -1;
        // The reader has to stay open until the writer is done, so it is closed only after this.
        writing.get();
        if (reader >= 0)
            close(reader);

        EXPECT_FALSE(waits);
        // Three appends, but one error, and it names the path.
        EXPECT_THAT(Log::Errors(), ElementsAre(HasSubstr(path)));
        EXPECT_EQ(std::filesystem::symlink_status(path).type(), type);
    }
}

} // namespace
