/*
 * Pushes SDL events into the queue, has the pump take them in, steps the engine and reads the
 * touches that Input then shows.
 */
#include "host/event_pump.h"

#include "host/window.h"
#include "support/test_engine.h"

#include <gtest/gtest.h>

namespace {

Window OpenWithoutDisplay()
{
    // Must come before the window is made, which is when SDL picks its driver.
    SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
    return Window("test");
}

struct EventPumpTest : testing::Test, TestEngine {
    /// Gives the events a frame.
    void Send(std::initializer_list<SDL_Event> events)
    {
        // By copy, since the list's elements are const and SDL_PushEvent wants a mutable pointer.
        for (SDL_Event event : events)
            SDL_PushEvent(&event);
        EXPECT_TRUE(pump.Pump());
        Step();
    }

    static SDL_Event Finger(Uint32 type, SDL_FingerID id, float x)
    {
        return {.tfinger = {.type = type, .fingerId = id, .x = x, .y = 0.25f}};
    }

    // Declared before the pump, which is built from it.
    Window window = OpenWithoutDisplay();
    EventPump pump{window};
};

} // namespace

TEST_F(EventPumpTest, OnlyTheLeftButtonIsAFinger)
{
    const auto press = [&](Uint8 button) {
        const int right = static_cast<int>(window.Size().x);
        return SDL_Event{
            .button = {.type = SDL_MOUSEBUTTONDOWN, .button = button, .state = SDL_PRESSED, .x = right}};
    };
    Send({press(SDL_BUTTON_RIGHT)});
    EXPECT_TRUE(Input::Touches().empty());

    Send({press(SDL_BUTTON_LEFT)});
    ASSERT_EQ(Input::Touches().size(), 1u);
    EXPECT_EQ(Input::Touches()[0].fingerId, 0);
    // The press is at the window's top right; y grows upwards in the game, so the top is 1920.
    EXPECT_LT(Distance(Input::Touches()[0].position, {1080, 1920}), 1);
}

TEST_F(EventPumpTest, ANewFingerTakesTheLowestFreeNumber)
{
    Send({Finger(SDL_FINGERDOWN, 700, 0.1f), Finger(SDL_FINGERDOWN, 701, 0.2f)});
    Send({Finger(SDL_FINGERUP, 700, 0.1f)});
    Send({Finger(SDL_FINGERDOWN, 702, 0.3f), Finger(SDL_FINGERMOTION, 701, 0.5f)});

    const auto& touches = Input::Touches();
    ASSERT_EQ(touches.size(), 2u);
    // Finger 701 keeps number 1, while 702 gets the 0 that 700 gave up. A height of 0.25 from the
    // top becomes 1920 * 0.75 = 1440.
    EXPECT_EQ(touches[0].fingerId, 1);
    EXPECT_LT(Distance(touches[0].position, {540, 1440}), 1);
    EXPECT_EQ(touches[1].fingerId, 0);
}
