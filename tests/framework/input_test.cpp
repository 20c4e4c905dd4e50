/*
 * Feeds simulated touches and keys to three input layers: a drag area on the screen, the pointer
 * events of the UI, and key bindings by number. The tests post input through the engine fixture,
 * let frames pass, and compare a string to which the callbacks append a word or sign each. Such a
 * trace checks the order of the callbacks as well as the absence of unwanted ones. Several tests
 * break a drag off halfway, because the drag state lives on between frames and has to be cleared
 * on each of these ways out.
 */
#include "engine/draw/camera.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/pointer_events.h"
#include "framework/core/g_screen_drag_input.h"
#include "framework/core/input_event_listener_base.h"
#include "support/test_engine.h"

#include <gtest/gtest.h>

namespace {

struct ScreenDragTest : testing::Test, TestEngine {
    // The area is 400 wide and high around (500, 500), so the first point is its middle and the
    // second lies beyond it on both axes.
    static constexpr Vector2 kInside{500, 500}, kOutside{900, 1500};

    G_ScreenDragInput* input = Spawn(R"({"rect": {"position": [500, 500], "size": [400, 400]},
                                         "components": {"G_ScreenDragInput": {}}})")
                                   ->Get<G_ScreenDragInput>();
    std::string trace;

    ScreenDragTest()
    {
        auto* camera = Node::Create("camera")->Add<Camera>();
        camera->viewWidth = 1080;
        camera->pivot = {};
        input->SetData(camera);
        input->SetEnable();
        input->onStartDrag.Add([this](Vector2) { trace += "start "; });
        input->onDrag.Add([this](Vector2, Vector2) { trace += "drag "; });
        input->onEndDrag.Add([this](Vector2) { trace += "end "; });
        input->onClick.Add([this](Vector2) { trace += "click "; });
    }

    // Five units along one axis are enough to turn the press into a drag, so the trace reads
    // "start drag " after this.
    void StartDrag()
    {
        Press(kInside);
        MoveTo(kInside + Vector2{5, 0});
    }
};

TEST_F(ScreenDragTest, ASmallMoveInsideIsAClick)
{
    Tap(kOutside);
    Press(kInside);
    // The move is about 5.7 long and still no drag, while StartDrag gets one from 5 along x: the
    // length of the move is not what is compared.
    MoveTo(kInside + Vector2{4, -4});
    Release(kInside);
    EXPECT_EQ(trace, "start click ");
}

TEST_F(ScreenDragTest, ADragGoesOnBelowTheThreshold)
{
    StartDrag();
    // Only one unit from where the press began, yet it counts, since a drag that is under way is
    // not measured against the threshold again.
    MoveTo(kInside + Vector2{1, 0});
    EXPECT_EQ(input->lastDragPos.x, 501);
    Release(kInside);
    EXPECT_EQ(trace, "start drag drag end ");
}

TEST_F(ScreenDragTest, AQuickSecondTouchIsNoNewStartButDragsIfTheFirstWasInside)
{
    for (const Vector2 spot : {kInside, kOutside}) {
        Press(spot);
        Release(spot);
        Press(spot);
        // The case rests on the engine taking the second press for a double tap, so this is made
        // sure of before going on.
        ASSERT_EQ(Input::Touches().front().tapCount, 2);
        MoveTo(spot + Vector2{50, 0});
        EXPECT_EQ(input->isDraging, spot == kInside);
        Release(spot + Vector2{50, 0});
    }
    // 500 + 50 from the inside round; the outside round would have left 950.
    EXPECT_EQ(input->lastDragPos.x, 550);
    EXPECT_EQ(trace, "start click drag end ");
}

TEST_F(ScreenDragTest, ADragEndsWhenItsWindowIsHidden)
{
    StartDrag();
    // The release comes when the node is already inactive, so hiding alone has to end the drag.
    input->node->SetActive(false);
    Release(kInside);
    EXPECT_FALSE(input->isDraging);
}

TEST_F(ScreenDragTest, DisablingDropsTheDragSilently)
{
    StartDrag();
    input->SetDisable();
    Release(kInside);
    EXPECT_FALSE(input->isDraging);
    // No "end " follows: whoever disables the input gets no callback for the drag that was cut
    // short.
    EXPECT_EQ(trace, "start drag ");
}

TEST_F(ScreenDragTest, ADragThatLostItsFingerDoesNotStayOn)
{
    StartDrag();
    // A second finger comes and goes during the drag, and its end is posted before the first one
    // is released. The drag must be over afterwards, though no "end " is reported for it.
    Input::PostTouch(1, TouchPhase::Began, kOutside);
    Step();
    Input::PostTouch(1, TouchPhase::Ended, kOutside);
    Release(kInside);
    Step();
    EXPECT_FALSE(input->isDraging);
    EXPECT_EQ(trace, "start drag ");
}

struct PressTrace : Component, IPointerDownHandler, IPointerUpHandler, IPointerClickHandler {
    std::string trace;

    void OnPointerDown(PointerEvent&) override { trace += "down "; }
    void OnPointerUp(PointerEvent&) override { trace += "up "; }
    void OnPointerClick(PointerEvent&) override { trace += "click "; }
};

struct DragCount : Component, IDragHandler {
    int drags = 0;

    void OnDrag(PointerEvent&) override { ++drags; }
};

struct MyInputModuleTest : testing::Test, TestEngine {};

TEST_F(MyInputModuleTest, ADragKeepsThePressButCancelsTheClick)
{
    Node* root = Spawn(R"({"layer": "UI", "children": [
        {"name": "Camera", "components": {"Camera": {"viewWidth": 1080, "pivot": 0}, "MyInputModule": {}, "EventSystem": {}}},
        {"name": "list", "rect": {}, "components": {"Canvas": {}, "GraphicRaycaster": {}},
         "children": [{"name": "cell", "rect": {"size": [400, 400]}, "components": {"Graphic": {}}}]}]})");
    // The drag handler sits on the parent and the press handlers on the child, so one gesture has
    // to reach two different nodes.
    const auto* list = root->FindDescendant("list")->Add<DragCount>();
    const auto* cell = root->FindDescendant("cell")->Add<PressTrace>();
    Step();
    Press({540, 960});
    MoveTo({540, 1060});
    EXPECT_EQ(list->drags, 1);
    EXPECT_EQ(cell->trace, "down ");
    Release({540, 1060});
    // The cell still gets its "up ", so it can leave its pressed look, but no "click " after the
    // list has moved by 100.
    EXPECT_EQ(cell->trace, "down up ");
}

struct KeyBindingTest : testing::Test, TestEngine, InputEventListenerBase<int> {};

TEST_F(KeyBindingTest, ReportsPressHoldAndRelease)
{
    std::string trace;
    LoadKeyData({{7, KeyCode::Space}});
    _AddEvent(7, [&] { trace += "v"; });
    // A second entry for the same number adds to the first instead of replacing it, and its press
    // callback may be null.
    _AddEvent(
        7, nullptr, [&] { trace += "-"; }, [&] { trace += "^"; });
    isRun = true;
    for (const bool isDown : {true, false}) {
        Input::PostKey(KeyCode::Space, isDown);
        for (int frame = 0; frame < 2; ++frame) {
            Step();
            ListenerUpdate();
        }
    }
    // The key is down for two frames and up for two: one press, one hold for each frame it is
    // down, and one release.
    EXPECT_EQ(trace, "v--^");
}

} // namespace
