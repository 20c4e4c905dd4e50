/*
 * Drives the event bus, and the red dot counters that report through it, by way of their
 * singletons. The fixture's listeners append to one string, so the order and number of marks in it
 * show who ran and when. Errors that the bus swallows are read back from the log. The last test
 * leaves the bus aside and watches a scene node whose visibility follows an item counter.
 */
#include "framework/core/event_dispatcher.h"
#include "framework/core/red_mgr.h"
#include "framework/core/red_point_notify.h"
#include "support/test_engine.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

constexpr auto kGold = EventNameDataBase::RefreshGold;
constexpr auto kRed = EventNameDataBase::RedRefresh;

struct Events : testing::Test, TestEngine {
    EventDispatcher& bus = EventDispatcher::Instance();
    std::string heard;

    void Hear() { heard += "h"; }
    void Note() { heard += "n"; }
    void HearRed(const std::string& name, int count) { heard += fmt::format("{}={} ", name, count); }

    // Removes itself while the bus is still going through the listeners, which must not cost the
    // ones after it their turn.
    void HearOnce()
    {
        heard += "o";
        bus.RemoveEvent(kGold, {this, &Events::HearOnce});
    }
};

TEST_F(Events, ListenersRunInOrderWhateverTheOthersDo)
{
    bus.AddEvent(kGold, {this, &Events::Hear});
    bus.AddEvent(kGold, {this, &Events::HearOnce});
    bus.AddEvent(kGold, [] { throw std::runtime_error("broken"); });
    bus.AddEvent(kGold, {this, &Events::Note});
    bus.AddEvent(kGold, {this, &Events::Hear});
    bus.TriggerEvent(kGold);
    // The listener that throws adds no mark; its error is logged and the two after it still run.
    EXPECT_EQ(heard, "honh");
    EXPECT_THAT(Log::Errors(), ElementsAre(HasSubstr("broken")));

    // Of a listener added twice, removal takes the later one, so the earlier still runs before the note.
    bus.RemoveEvent(kGold, {this, &Events::Hear});
    bus.TriggerEvent(kGold);
    EXPECT_EQ(heard, "honhhn");
}

TEST_F(Events, AnIdKeepsOneSignatureWhileItHasListeners)
{
    bus.AddEvent<std::string, int>(kRed, {this, &Events::HearRed});
    // A listener without arguments does not fit the string and int one that is still registered.
    EXPECT_THROW(bus.AddEvent(kRed, [] {}), std::bad_cast);
    bus.TriggerEvent(kRed);
    bus.RemoveEvent<std::string, int>(kRed, {this, &Events::HearRed});
    bus.TriggerEvent(kRed);
    // The two triggers without arguments, one before and one after the removal, leave a single
    // error between them and never reach HearRed.
    EXPECT_THAT(Log::Errors(), ElementsAre(HasSubstr("RedRefresh---该事件不存在!")));
    EXPECT_EQ(heard, "");
}

TEST_F(Events, RedDotsAreSummedUpToTheRoot)
{
    bus.AddEvent<std::string, int>(kRed, {this, &Events::HearRed});
    RedMgr& red = RedMgr::Instance();
    red.ChangeValue(RedDefine::equipRed, 1);
    red.ChangeValue(RedDefine::equipRed, 1);
    red.ChangeValueAdd(RedDefine::shopRed, 1);
    red.ChangeValueAdd("absent", 1);
    red.ChangeValue(RedDefine::equipRed, 0);
    // The second 1 for equipRed and the absent name report nothing. The root follows its children
    // as a sum: 1, then 1 + 1 = 2, then 0 + 1 = 1.
    EXPECT_EQ(heard, "Red_equipRed=1 rootRed=1 Red_shopRed=1 rootRed=2 Red_equipRed=0 rootRed=1 ");
}

TEST_F(Events, AnItemCounterStopsAtZeroAndHidesItsDot)
{
    const Node* dot = Spawn(R"({"components": {"RedpointNode": {"Subscribe": ["Quest"]}},
                                "children": [{"name": "RedpointGroup"}]})")
                          ->Children()[0];
    Orsk::RedPointNotify::AddMark(Orsk::ERedPointItem::Quest, 1);
    EXPECT_TRUE(dot->IsActive());
    Orsk::RedPointNotify::AddMark(Orsk::ERedPointItem::Quest, -5);
    EXPECT_FALSE(dot->IsActive());
    // 1 - 5 would be -4, but the counter is held at 0, so the next mark would show the dot again.
    EXPECT_EQ(Orsk::RedPointNotify::GetCount(Orsk::ERedPointItem::Quest), 0);
}

} // namespace
