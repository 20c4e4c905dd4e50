/*
 * Checks the small value types that the rest of the engine builds on: number and date parsing, the
 * memory and handles of Objects, and Signals. The parsing tests run through tables of edge cases.
 * The others create and destroy Objects on purpose, to see that a Ref notices the death and that a
 * Signal copes with listeners that leave, die or fail.
 */
#include "engine/core/date_time.h"
#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/core/signal.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>
#include <gmock/gmock.h>
#include <memory>

namespace {

TEST(Numbers, FloatsBecomeIntsWithoutWrapping)
{
    // Fractions are cut off towards zero, values out of range stop at the nearest int, and NAN
    // becomes 0.
    const std::pair<double, int> cases[] = {
        {2.9, 2}, {-2.9, -2}, {3e9, INT_MAX}, {-INFINITY, INT_MIN}, {NAN, 0}};
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(ToInt(value), expected) << value;
}

TEST(Numbers, OnlyWholeTextsParse)
{
    EXPECT_EQ(TryParseFloat(" +0.25 "), 0.25f);
    // The last text is one more than INT_MAX, so it has to fail instead of wrapping.
    for (const char* text : {"", " ", "1,5", "2x", "1.5", "+-1", "2147483648"})
        EXPECT_FALSE(TryParseInt(text)) << text;
}

TEST(DateTime, OnlyRealDatesParse)
{
    // 2028 is a leap year, so one second carries over the 29th into March.
    EXPECT_EQ(DateTime::Parse("2028-02-29T23:59:59")->AddSeconds(1).ToString(), "2028-03-01T00:00:00");
    EXPECT_EQ(DateTime::Parse("0001-01-01T00:00:00"), DateTime{});
    for (const char* text :
         {"2026-02-29T00:00:00", "2026-13-01T00:00:00", "2026-01-01 12:00:00", "2026-01-01"})
        EXPECT_FALSE(DateTime::Parse(text)) << text;
}

struct Counter : Object {
    int count = 0;

    void Bump() { ++count; }
};

template<size_t Bytes, size_t Alignment = alignof(std::max_align_t)>
struct alignas(Alignment) Sized : Object {
    // Only the low eight bits of the mark are kept: 300 fills the bytes with 44.
    explicit Sized(int mark) { std::ranges::fill(bytes, static_cast<char>(mark)); }
    bool Holds(int mark) const
    {
        return std::ranges::all_of(bytes, [&](char byte) { return byte == static_cast<char>(mark); });
    }
    char bytes[Bytes];
};

// Holds objects of different types in one list. The check points at the object itself, so it
// survives moving a Made but must not be called once the object is gone.
struct Made {
    std::unique_ptr<Object> object;
    std::function<bool()> isIntact;
};

template<class T>
Made Make(int mark)
{
    auto object = std::make_unique<T>(mark);
    const T* raw = object.get();
    const bool isAligned = reinterpret_cast<uintptr_t>(raw) % alignof(T) == 0;
    return {std::move(object), [=] { return isAligned && raw->Holds(mark); }};
}

TEST(Object, EachKeepsItsOwnRoomAndAlignmentAsRoomIsReused)
{
    Made (*const makers[])(int) = {Make<Sized<1>>, Make<Sized<40>>, Make<Sized<1000>>, Make<Sized<3000>>,
                                   Make<Sized<24, 64>>};
    std::vector<Made> made;
    for (int mark = 0; mark < 3000; ++mark) {
        made.push_back(makers[mark % std::size(makers)](mark));
        // Every third round drops one object, so later ones can move into its room; 2000 of 3000
        // remain. The drop follows the push, so the list is never empty here.
        if (mark % 3 == 0)
            made.erase(made.begin() + mark * 7 % made.size());
    }
    for (size_t i = 0; i < made.size(); ++i)
        EXPECT_TRUE(made[i].isIntact()) << i;

    auto gone = std::make_unique<Sized<40>>(1);
    const Ref<Sized<40>> ref = gone.get();
    gone.reset();
    const auto after = std::make_unique<Sized<40>>(2); // most likely in the room just freed
    // A new object at the same address must not bring the old handle back to life.
    EXPECT_FALSE(ref);
}

TEST(Signal, ListenersLeaveByNameByDeathAndWhileItIsRaised)
{
    Signal<> signal;
    Counter twice;
    auto mortal = std::make_unique<Counter>();
    // Runs ahead of both Bumps and removes one of them per raise, but the raise under way still
    // calls it. The count therefore goes to 2, then 3, and stays there.
    signal.Add([&] { signal.Remove({&twice, &Counter::Bump}); });
    signal.Add({&twice, &Counter::Bump});
    signal.Add({&twice, &Counter::Bump});
    signal.Add({mortal.get(), [] { FAIL(); }});
    mortal.reset();
    for (const int expected : {2, 3, 3}) {
        signal();
        EXPECT_EQ(twice.count, expected);
    }
}

TEST(Signal, AListenerReachingThroughAGoneHandleEndsOnlyItself)
{
    Log::ClearErrors();
    Signal<> signal;
    Counter before, after;
    auto gone = std::make_unique<Counter>();
    const std::vector<Ref<Counter>> counters = {&before, gone.get(), &after};
    gone.reset();
    signal.Add([&] {
        // The second handle is gone, so the loop ends there and this listener never reaches the
        // third. The count of 1 in after comes from the next listener, which still runs.
        for (const Ref<Counter>& counter : counters)
            counter->Bump();
    });
    signal.Add({&after, &Counter::Bump});
    signal();
    EXPECT_EQ(before.count, 1);
    EXPECT_EQ(after.count, 1);
    EXPECT_THAT(Log::Errors(), testing::ElementsAre(testing::HasSubstr("Counter")));
    // The error was provoked here, and the log is shared with the tests that follow.
    Log::ClearErrors();
}

} // namespace
