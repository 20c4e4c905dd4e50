/*
 * Builds small node trees from JSON on a test canvas, lets time pass with Step or StepSeconds, and
 * checks the sizes, positions, colours and scales that result. Most components are written into
 * the JSON and act as the steps run, while animations and loaders are set going by a direct call
 * once the tree exists. A value read before any time passes shows the starting pose of an
 * animation.
 */
#include "engine/draw/camera.h"
#include "engine/draw/sprite.h"
#include "support/test_canvas.h"
#include "ui/widgets/animation_ui_translate.h"
#include "ui/widgets/g_floating_text.h"
#include "ui/widgets/g_img_loader.h"
#include "ui/widgets/g_irregular_layout_group.h"
#include "ui/widgets/ui_animation_helper.h"
#include "ui/widgets/ui_math.h"

#include <gmock/gmock.h>

namespace {

using namespace Game::UI::Core;

// Runs after each test body, so an error that a widget merely logs still fails the test.
struct WidgetTest : testing::Test, TestCanvas {
    void TearDown() override { EXPECT_THAT(Log::Errors(), testing::IsEmpty()); }
};

TEST_F(WidgetTest, AnIrregularLayoutWrapsAndHoldsItsLargestMember)
{
    // The expected numbers fit a gap of 10. Filling rows, 100 + 10 + 60 = 170 fits into 220 but
    // another 100 does not, so the third member opens a second row and the height becomes 100 + 10
    // + 80 = 190. Filling columns, 100 + 10 + 90 = 200 fits, and the width becomes 100 + 10 + 100
    // = 210. The axis that wraps keeps its 220.
    const struct {
        Axis create, sort;
        Vector2 lastCorner, size;
    } cases[] = {{Axis::Horizontal, Axis::Horizontal, {110, -110}, {220, 190}},
                 {Axis::Vertical, Axis::Vertical, {110, -90}, {210, 220}},
                 {Axis::Vertical, Axis::Horizontal, {70, -90}, {210, 220}}};
    for (const auto& [create, sort, lastCorner, size] : cases) {
        Node* shown =
            Spawn(R"({"rect": {"size": 220}, "components": {"GIrregularLayoutGroup": {}}, "children": [
            {"rect": {"size": 100}}, {"rect": {"size": [60, 90]}}, {"rect": {"size": [100, 80]}}, {"rect": {"size": 40}}]})",
                  canvas);
        shown->Get<GIrregularLayoutGroup>()->createAxis = create;
        shown->Get<GIrregularLayoutGroup>()->sortAxis = sort;
        Step();
        // The last member is 40 square and placed by its centre, so half its size is added to the
        // expected top left corner.
        EXPECT_EQ(shown->Children().back()->GetRect()->AnchoredPosition(), (lastCorner + Vector2{20, -20}));
        EXPECT_EQ(shown->GetRect()->Size(), size);
    }
}

TEST_F(WidgetTest, FollowersTrackAFittedTextThatIsHeldToItsWidest)
{
    Show(R"({"rect": {}, "children": [
        {"name": "Long", "rect": {"size": [0, 50]},
         "components": {"Text": {"text": "a very long line of text"}, "SizeFitter": {"horizontal": true}, "UIMaxSize": {"max": 200}}},
        {"name": "Wide", "rect": {"size": 10}, "components": {"GSetSize": {"aim": "Long", "isUpdate": true}}},
        {"name": "Twin", "rect": {"position": [0, 30]},
         "components": {"UISizeFollow": {"follow": "Long"}, "GFollow_UI": {"followTrans": "Long"}}}]})");
    Named<RectTransform>("Long").SetAnchoredPosition({5, 5});
    Step(3);
    // Only the width is taken over; the height stays at its own 10.
    EXPECT_EQ(RectOf("Wide").Size(), (Vector2{200, 10}));
    // Twin takes both sizes and keeps its offset of 30 from the text: 5 + 0 across and 5 + 30 up.
    EXPECT_EQ(RectOf("Twin"), Rect::Around(kCenter + Vector2{5, 35}, {200, 50}));
}

TEST_F(WidgetTest, AnImageLoaderCoversItsFrameAndItsButtonThrowsThePictureAway)
{
    auto* loader = Show(R"({"rect": {"size": 200},
        "components": {"GImgLoader": {"isTextureAdaptive": true, "textureParent": "."}},
        "children": [{"name": "rawImage", "rect": {}, "components": {"Image": {}}},
                     {"name": "btn_Cancel", "rect": {"size": 50}, "components": {"Graphic": {}, "Button": {}}}]})")
                       ->Get<GImgLoader>();
    const auto picture = std::make_shared<Sprite>();
    picture->size = {2, 1};
    picture->bitmap = {2, 1, std::vector<uint8_t>(8)};
    loader->SetImg(picture);
    // The height decides: 1 is scaled to 200, so the width becomes 2 * 200 = 400 and runs over the
    // frame.
    EXPECT_EQ(RectOf("rawImage").Size(), (Vector2{400, 200}));
    Tap(kCenter);
    // The test shares ownership of the sprite, so it can still see that the pixels were released.
    EXPECT_TRUE(picture->bitmap.rgba.empty());
    EXPECT_TRUE(Draw().Quads().empty());
}

TEST_F(WidgetTest, SlidesAndFloatingTextsPassThroughTheirPlace)
{
    Node* text = Show(R"({"rect": {"size": [200, 60]}, "components": {"Text": {}, "GFloatingText": {}}})");
    RectTransform* panel = Show(R"({"rect": {"size": 200}})")->GetRect();
    text->Get<GFloatingText>()->ShowFloating(5);
    // Play puts the panel one panel height away at once, 200 * -1 = -200. The temporary object
    // ends with this statement, yet the slide runs on.
    Animation_UITranslate(panel, {0, -1}, nullptr).Play();
    EXPECT_EQ(text->Get<Text>()->GetText(), "+5s");
    EXPECT_EQ(panel->AnchoredPosition().y, -200);
    for (const float y : {-60.f, 0.f, 60.f}) {
        EXPECT_NEAR(text->LocalPosition().y, y, 0.1);
        EXPECT_NEAR(text->Get<Text>()->color.a, y == 0, 0.01);
        StepSeconds(0.5f);
    }
    EXPECT_EQ(panel->AnchoredPosition().y, 0);
}

TEST_F(WidgetTest, AScaleAnimationOvershootsAndRunsOnceAtATime)
{
    Node* panel = Show(R"({"rect": {}})");
    int finished = 0;
    // The first call is halfway at 0.5 s, a tenth above its target of 2. The second comes while
    // that run is going and does not restart it: 0.6 s later, at 1.1 s, the scale rests at 2. The
    // third starts afresh and is still unfinished at the end, which leaves one completion.
    for (int call = 0; call < 3; ++call) {
        UIAnimationHelper::UIScaleAnimation_Open(panel, [&] { ++finished; }, 1, {}, {2, 2});
        StepSeconds(call == 1 ? 0.6f : 0.5f);
        EXPECT_NEAR(panel->LocalScale().x, call == 1 ? 2 : 2.2, 0.01);
    }
    EXPECT_EQ(finished, 1);
}

TEST_F(WidgetTest, EdgeLinesLeaveEachCornerAwayFromTheWidget)
{
    // Both lines have a slope of 2, so they are parallel and never meet.
    EXPECT_FALSE(UIMath::CalculateIntersection({0, 0}, {1, 2}, {1, 0}, {3, 4}));
    const auto lines = UIAnimationHelper::CalculateTweenLines(Camera::All().front(), {100, 200}, {100, 400},
                                                              {300, 400}, {300, 200}, 8)
                           .value();
    const std::pair<Vector2, int> ends[] = {{{100, 0}, 2}, {{0, 400}, 3}, {{300, 1920}, 1}, {{1080, 200}, 4}};
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_LT(Distance(lines[i].CalculateBetterEdgePoint_world(), ends[i].first), 0.01f);
        EXPECT_EQ(lines[i].edgeType, ends[i].second);
    }
}

} // namespace
