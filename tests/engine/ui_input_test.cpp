/*
 * Plays touches, wheel turns and typing into small interfaces built from JSON, and checks what the
 * widgets make of them. Press, MoveTo, Release and Tap act at canvas positions with y growing
 * upwards, while input posted directly is followed by a Step in which the widgets react to it.
 * Results are read from the widgets, from the click counter that the fixture shares among buttons,
 * or from the events a Recorder has heard. After each test the fixture also demands an empty error
 * log.
 */
#include "engine/platform/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input_field.h"
#include "engine/ui/recycling_grid.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "support/test_canvas.h"

#include <gtest/gtest.h>

namespace {

// Writes down pointer events in the order they arrive, so one string comparison checks both which
// events came and their sequence.
struct Recorder : Component,
                  IPointerDownHandler,
                  IPointerUpHandler,
                  IPointerEnterHandler,
                  IPointerExitHandler {
    std::string heard;

    void OnPointerDown(PointerEvent&) override { heard += "down "; }
    void OnPointerUp(PointerEvent&) override { heard += "up "; }
    void OnPointerEnter(PointerEvent&) override { heard += "enter "; }
    void OnPointerExit(PointerEvent&) override { heard += "exit "; }
};

// The Image is on the child, so a touch hits Face and has to find its way up to the Button on the
// parent.
constexpr std::string_view kButton =
    R"({"rect": {"size": 200}, "components": {"Button": {}, "CanvasGroup": {}},
    "children": [{"name": "Face", "rect": {"size": 200}, "components": {"Image": {}}}]})";

// The view is 400 high and its content 2000, which leaves 1600 to scroll. The content hangs from
// the top edge and is itself a button, so a drag on it competes with a click.
constexpr std::string_view kList = R"({"rect": {"size": 400}, "components": {"ScrollView": {}}, "children": [
    {"name": "Content", "rect": {"anchor": [0, 1, 1, 1], "pivot": [0.5, 1], "size": [0, 2000]},
     "components": {"Image": {}, "Button": {}}}]})";

} // namespace

struct UiInputTest : testing::Test, TestCanvas {
    int clicks = 0;

    void CountClicks(Button& button)
    {
        button.onClick.Add([this] { ++clicks; });
    }
    // Content is anchored and pivoted at the top, so this is 0 at the start of the list and grows
    // as the content moves up.
    float Scrolled() { return Named<RectTransform>("Content").AnchoredPosition().y; }
    // Compares with an empty list instead of asking for emptiness, so a failure prints the
    // messages.
    void TearDown() override { EXPECT_EQ(Log::Errors(), std::vector<std::string>()); }
};

TEST_F(UiInputTest, AClickNeedsPressAndReleaseOnAButtonThatIsNotLocked)
{
    Node* node = Show(kButton);
    CountClicks(*node->Get<Button>());
    const Recorder* recorder = node->Add<Recorder>();
    Press(kCenter);
    Release({10, 10});
    EXPECT_EQ(recorder->heard, "enter down exit up ");
    // The reverse of the case above: a press that begins outside gives no click either.
    Press({10, 10});
    Release(kCenter);

    // Each flag is put back before the next is cleared, so every one of them has to stop the tap
    // alone.
    for (bool* flag : {&node->Get<Button>()->interactable, &node->Get<CanvasGroup>()->interactable,
                       &node->Get<CanvasGroup>()->blocksRaycasts}) {
        *flag = false;
        Tap(kCenter);
        *flag = true;
    }
    EXPECT_EQ(clicks, 0);

    Tap(kCenter);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(EventSystem::Current()->IsPointerOverObject());
    // A frame without a touch is enough to forget the object under the last one.
    Step();
    EXPECT_FALSE(EventSystem::Current()->IsPointerOverObject());
}

TEST_F(UiInputTest, WhatIsDrawnOnTopIsHitFirst)
{
    // Shown before the button, the window would lie beneath it by order of creation; its own
    // sorting order lifts it above.
    Node* window =
        Show(R"({"layer": "UI", "rect": {"size": 200}, "components": {"Image": {"color": "#ff0000"},
                            "Canvas": {"overrideSorting": true, "order": 5}}})");
    Node* face = Show(kButton)->FindChild("Face");
    EXPECT_EQ(EventSystem::Current()->RaycastAll(kCenter), (std::vector{window, face}));
    // The quad drawn last is the one on top, so drawing has to agree with the order of the hits.
    EXPECT_EQ(Draw().Quads().back().color, Color::red);

    window->Get<Canvas>()->order = -1;
    EXPECT_EQ(EventSystem::Current()->RaycastAll(kCenter), (std::vector{face, window}));
    EXPECT_EQ(Draw().Quads().back().color, Color::white);
}

TEST_F(UiInputTest, SwitchingTheEventSystemOffEndsThePressWithoutAClick)
{
    Node* node = Show(kButton);
    CountClicks(*node->Get<Button>());
    const Recorder* recorder = node->Add<Recorder>();
    EventSystem* system = EventSystem::Current();
    Press(kCenter);
    system->SetEnabled(false);
    // The press gets its "up" at once, so nothing stays held down; the later release finds no
    // press to turn into a click.
    EXPECT_EQ(recorder->heard, "enter down up ");
    system->SetEnabled(true);
    Release(kCenter);
    EXPECT_EQ(clicks, 0);
}

TEST_F(UiInputTest, AScrollViewClipsTouchesAndADragCancelsTheClickAndCoasts)
{
    Show(kList);
    CountClicks(Named<Button>("Content"));
    // 300 below the centre is still within the tall content but outside the view, which reaches
    // only 200 down.
    Tap(kCenter - Vector2{0, 300});
    Press(kCenter);
    // Five units of travel still count as a tap: the click arrives and nothing scrolls.
    MoveTo(kCenter + Vector2{0, 5});
    Release(kCenter + Vector2{0, 5});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Scrolled(), 0);

    Press(kCenter);
    for (float y = 20; y <= 100; y += 20)
        MoveTo(kCenter + Vector2{0, y});
    // The content has caught up with the whole travel of the finger, the first 20 units included.
    EXPECT_EQ(Scrolled(), 100);
    Release(kCenter + Vector2{0, 120});
    StepSeconds(3);
    EXPECT_EQ(clicks, 1);
    const float rest = Scrolled();
    // The finger let go at 120, so the rest of the way was coasting. One more frame then shows
    // that it has come to a full stop.
    EXPECT_GT(rest, 300);
    Step();
    EXPECT_EQ(Scrolled(), rest);
}

TEST_F(UiInputTest, AScrollViewSpringsBackAndTheWheelStopsAtItsEnd)
{
    const ScrollView* view = Show(kList)->Get<ScrollView>();
    Press(kCenter);
    MoveTo(kCenter - Vector2{0, 300});
    // Pulled 300 past the start, the content follows only part of the way, and goes back to 0 once
    // released.
    EXPECT_LT(Scrolled(), -50);
    EXPECT_GT(Scrolled(), -200);
    Release(kCenter - Vector2{0, 300});
    StepSeconds(1);
    EXPECT_EQ(Scrolled(), 0);

    // The wheel acts on what lies under the pointer, so the pointer is put over the view first.
    Input::PostHover(kCenter);
    Input::PostWheel(-99);
    Step();
    // However far the wheel turns, it stops at 2000 - 400, where the normalized position is 0.
    EXPECT_EQ(Scrolled(), 1600);
    EXPECT_EQ(view->NormalizedPosition().y, 0);
}

TEST_F(UiInputTest, ARecyclingGridKeepsOnlyTheCellsInView)
{
    Node* node = Show(R"({"rect": {"size": [200, 300]},
        "components": {"ScrollView": {}, "RecyclingGrid": {"cellTemplates": ["Cell"]}},
        "children": [{"name": "Content", "rect": {}, "children": [
            {"name": "Cell", "rect": {"size": 100}, "components": {"Text": {}}}]}]})");
    RecyclingGrid& grid = *node->Get<RecyclingGrid>();
    // A cell may come back from another index with its old text, so the text is set every time.
    grid.Init(501, [](RecyclingGrid& source, int index) {
        Node* cell = source.NewCell("Cell");
        cell->Get<Text>()->SetText(std::to_string(index));
        return cell;
    });
    const Node* third = grid.ShownCell(2);
    grid.RefreshShownCells();
    // Refreshing builds the cells anew through the callback, yet the same node returns to its
    // place.
    EXPECT_EQ(grid.ShownCell(2), third);

    Input::PostHover(kCenter);
    for (int frame = 0; frame < 200; ++frame) {
        Input::PostWheel(-1);
        Step();
    }
    const std::vector<Text*> shown = node->GetAllInTree<Text>();
    // Two columns put items 0 to 500 in 251 rows, the last with one cell. The 300 units in view
    // hold the last three rows: 496 to 499 and 500.
    ASSERT_EQ(shown.size(), 5u);
    EXPECT_EQ(shown.front()->GetText(), "496");
    EXPECT_EQ(shown.back()->GetRect()->WorldRect(), (Rect{{440, 810}, {540, 910}}));
    EXPECT_LE(node->GetAllInTree<Text>(true).size(), 9u);

    // The list is now far shorter than the scrolled distance, so the view has to come back before
    // the three cells show.
    grid.SetItemCount(3, false);
    StepSeconds(2);
    EXPECT_EQ(node->GetAllInTree<Text>().size(), 3u);
}

TEST_F(UiInputTest, ASliderFollowsTheFingerWithinItsRange)
{
    const Slider* slider = Show(R"({"rect": {"size": [400, 50]},
        "components": {"Image": {}, "Slider": {"fill": "Fill", "maxValue": 10, "wholeNumbers": true}},
        "children": [{"name": "Fill", "rect": {"anchor": [0, 0, 1, 1]}}]})")
                               ->Get<Slider>();
    Press(kCenter + Vector2{-85, 0});
    // The finger is 115 units from the left end of 400, which is 2.875 of 10 and rounds to 3. The
    // fill then follows the rounded value: 0.3 * 400 is 120.
    EXPECT_EQ(slider->Value(), 3);
    EXPECT_FLOAT_EQ(RectOf("Fill").Width(), 120);
    MoveTo({1070, 0});
    EXPECT_EQ(slider->Value(), 10);
}

TEST_F(UiInputTest, AnInputFieldTakesTypingOnlyWhileItIsSelected)
{
    InputField& field =
        *Show(R"({"rect": {"size": 200}, "components": {"Image": {}, "InputField": {"characterLimit": 3}},
        "children": [{"name": "Text", "rect": {"size": 200}, "components": {"Text": {}}}]})")
             ->Get<InputField>();
    std::vector<std::string> ended;
    field.onEndEdit.Add([&](const std::string& text) { ended.push_back(text); });
    // Sends the text and one full key stroke within the same frame; KeyCode::None stands for text
    // alone.
    const auto type = [&](std::string_view text, KeyCode key) {
        Input::PostText(text);
        Input::PostKey(key, true);
        Input::PostKey(key, false);
        Step();
    };
    type("x", KeyCode::None);
    Tap(kCenter);
    type("12é4", KeyCode::None);
    // The limit counts characters and not bytes: é takes two bytes but one place, and the 4 is
    // dropped.
    EXPECT_EQ(Named<Text>("Text").GetText(), "12é");
    type("", KeyCode::Backspace);
    // Return ends the edit with "12" and the selection with it, so the y goes nowhere. The next
    // tap resumes with the old text, and a tap elsewhere ends that edit too.
    type("", KeyCode::Return);
    type("y", KeyCode::None);
    Tap(kCenter);
    type("5", KeyCode::None);
    Tap({10, 10});
    EXPECT_EQ(ended, (std::vector<std::string>{"12", "125"}));
}
