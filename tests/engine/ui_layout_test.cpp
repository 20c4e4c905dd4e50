/*
 * Checks the rectangles that layout groups, fitters and anchors produce, and the area that a
 * filled image covers. Most tests build a tree from JSON, change a text or a member, and let one
 * Step carry the change through the nested groups before they measure. World rectangles have their
 * origin at the bottom left of a canvas 1080 wide, with (540, 960) as its centre until the screen
 * changes. Texts are 20 units wide for each glyph, so the expected widths can be added up by hand.
 */
#include "engine/platform/screen.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "support/test_canvas.h"

#include <gtest/gtest.h>

struct LayoutTest : testing::Test, TestCanvas {};

TEST_F(LayoutTest, TheRootCanvasFollowsTheScreen)
{
    // With the anchors spread over the width, a size of 0 means exactly as wide as the parent.
    Show(R"({"rect": {"anchor": [0, 1, 1, 1], "pivot": [0.5, 1], "size": [0, 100]}})");
    Screen::SetHeight(2400);
    Step();
    EXPECT_EQ(canvas->Children()[0]->GetRect()->WorldRect(), (Rect{{0, 2300}, {1080, 2400}}));
}

TEST_F(LayoutTest, NestedGroupsFollowTheirTextsAndMembersInTheSameFrame)
{
    Node* column = Show(R"({"rect": {}, "components": {"VerticalLayoutGroup": {"spacing": 10, "padding": 5},
                                                       "SizeFitter": {"horizontal": true, "vertical": true}},
        "children": [
            {"name": "Title", "rect": {"size": [100, 30]}},
            {"name": "Badge", "rect": {"size": 999}, "components": {"LayoutElement": {"ignoreLayout": true}}},
            {"name": "Row", "rect": {"size": [0, 50]},
             "components": {"HorizontalLayoutGroup": {"controlWidth": true}, "SizeFitter": {"horizontal": true}},
             "children": [{"name": "Icon", "rect": {"size": 50}},
                          {"name": "Price", "rect": {"size": 50}, "components": {"Text": {"outline": false}}}]}]})");
    // The width is the Title's 100 and twice the padding of 5; the height is 5 + 30 + 10 + 50 + 5.
    // Badge, 999 wide, must not count.
    EXPECT_EQ(column->GetRect()->Size(), (Vector2{110, 100}));

    Named<Text>("Price").SetText("12345");
    Step();
    // Five glyphs make Price 100 wide and Row 150, which now outgrows Title. One Step has to carry
    // this from the text through Row to the column.
    EXPECT_EQ(column->GetRect()->Size(), (Vector2{160, 100}));
    EXPECT_EQ(RectOf("Price"), (Rect{{515, 915}, {615, 965}}));

    column->FindChild("Title")->SetActive(false);
    // Takes effect without a Step. Only Row is left, so the column is 60 high around y 960 and
    // Icon's top edge is at 990 - 5.
    Layout::RebuildNow(column);
    EXPECT_EQ(RectOf("Icon"), (Rect{{465, 935}, {515, 985}}));
}

TEST_F(LayoutTest, ARowSharesOutSpareRoomAndSqueezesOnlyItsText)
{
    Show(R"({"rect": {"size": [300, 50]}, "components": {"HorizontalLayoutGroup": {"controlWidth": true}},
        "children": [{"name": "Icon", "rect": {"size": 50}},
                     {"name": "Gap", "rect": {}, "components": {"LayoutElement": {"flexible": 1}}},
                     {"name": "Name", "rect": {}, "components": {"Text": {"text": "ab", "outline": false}}}]})");
    // Icon takes 50 and the two letters 40, which leaves 210 of 300 for the only flexible member.
    EXPECT_EQ(RectOf("Gap").Width(), 210);
    Named<Text>("Name").SetText(std::string(20, 'x'));
    Step();
    EXPECT_EQ(RectOf("Icon").Width(), 50);
    // The text asks for 400 but gets what Icon leaves; Icon keeps its own width, having no text to
    // shrink.
    EXPECT_EQ(RectOf("Name").Width(), 250);
}

TEST_F(LayoutTest, AGridFillsRowsAndGrowsWithItsCells)
{
    Node* grid = Show(R"({"rect": {"size": [340, 0], "pivot": [0.5, 1]},
        "components": {"GridLayoutGroup": {"cellSize": 100, "spacing": 10}, "SizeFitter": {"vertical": true}}})");
    for (int i = 0; i < 4; ++i)
        Spawn(R"({"rect": {}})", grid);
    Step();
    // Three cells and two gaps take 320 of the 340 units, so the fourth cell starts a second row:
    // 100 + 10 + 100.
    EXPECT_EQ(grid->GetRect()->Size().y, 210);
    // The row of 320 is centred, so it starts 10 units in from the left edge at 370. The pivot at
    // the top makes the grid grow downwards from y 960.
    EXPECT_EQ(grid->Children()[3]->GetRect()->WorldRect(), (Rect{{380, 750}, {480, 850}}));
}

TEST_F(LayoutTest, NothingIsArrangedWhileNothingChanges)
{
    struct Counter : LayoutController {
        int passes = 0;
        // Arrange is called for each axis; counting one of them gives one for each pass.
        void Arrange(Axis axis) override { passes += axis == Axis::Vertical; }
    };
    Node* group =
        Show(R"({"rect": {}, "children": [{"name": "Label", "rect": {}, "components": {"Text": {}}}]})");
    const Counter* counter = group->Add<Counter>();
    for (int frame = 0; frame < 5; ++frame) {
        // Only the first call changes the text. Setting the same one again must not ask for
        // another pass.
        Named<Text>("Label").SetText("same");
        Step();
    }
    EXPECT_EQ(counter->passes, 1);
}

TEST_F(LayoutTest, FilledImagesCoverTheirShare)
{
    Image& image = *Show(R"({"rect": {"size": 100}, "components": {"Image": {}}})")->Get<Image>();
    const auto areaAt = [&](Image::Fill fill, float amount) {
        image.fill = fill;
        image.fillAmount = amount;
        float twice = 0;
        for (const Quad& quad : Draw().Quads()) {
            // The cross product of the diagonals is twice the area of a quad, whichever way its
            // corners turn and even when two of them meet. For the full square it is 20000.
            const Vector2 a = quad.corners[2] - quad.corners[0], b = quad.corners[3] - quad.corners[1];
            twice += std::abs(a.x * b.y - a.y * b.x);
        }
        return std::round(twice / 2);
    };
    EXPECT_EQ(areaAt(Image::Fill::Left, 0.3f), 3000);
    // An amount above 1 fills the whole image, and NAN below fills none of it.
    EXPECT_EQ(areaAt(Image::Fill::Top, 7), 10000);
    // Five eighths of a turn cover five triangles of 1250 each.
    EXPECT_EQ(areaAt(Image::Fill::Clockwise, 0.625f), 6250);
    EXPECT_EQ(areaAt(Image::Fill::Right, NAN), 0);
}
