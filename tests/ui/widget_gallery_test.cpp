/*
 * Drives the interface widgets of one gallery scene with touches and time, and checks where they
 * come to rest and what they report. OpenGallery does the wiring a window would do, and each
 * GalleryTest starts from a fresh gallery that has run one frame. Listeners made by Note append to
 * a shared list of events, so tests can compare the order of callbacks. The last test builds its
 * own host and engine, and saves a picture of the whole gallery.
 */
#include "engine/resources/resources.h"
#include "engine/resources/template_loader.h"
#include "engine/scene/fields.h"
#include "playtest/simulated_host.h"
#include "support/test_canvas.h"
#include "ui/test_clip.h"
#include "ui/widgets/child_panel_base.h"
#include "ui/widgets/g_book_ui_page.h"
#include "ui/widgets/g_cooldown_button.h"
#include "ui/widgets/g_floating_text.h"
#include "ui/widgets/g_image_size_adaptive.h"
#include "ui/widgets/g_img_loader.h"
#include "ui/widgets/g_red_point.h"
#include "ui/widgets/g_switch_buton.h"
#include "ui/widgets/g_switcher.h"
#include "ui/widgets/gui_centering.h"
#include "ui/widgets/gui_cyclic_list_v.h"
#include "ui/widgets/loop_display.h"
#include "ui/widgets/page_indicator.h"
#include "ui/widgets/ui_sprite_loader.h"
#include "ui/widgets/ui_video_player.h"

#include <gmock/gmock.h>

#include <array>

namespace {

using testing::ElementsAre;

// Implements the page hooks as empty, since the tests watch the book and not its pages.
// Registering it lets a template name it as a component.
class GalleryPage final : public GBookUIPage {
    void OnInit() override {}
    void OnShow(const std::any&) override {}
    void OnHide() override {}
    void OnRecycle() override {}
};
REGISTER_COMPONENT(GalleryPage);

// Writes its index into its text, which is how the list test reads back the entry that a recycled
// item stands for.
class GalleryItem final : public Widget, public ICyclicItem {
    void InitSet(float, float) override {}
    void SetIndex(int index) override { node->GetInTree<Text>()->SetText(std::to_string(index)); }
    void Refresh() override {}
    RectTransform* GetRectTransform() override { return GetRect(); }
};
REGISTER_COMPONENT(GalleryItem);

constexpr int kEntries = 100;

/// Does what a window would do with the widgets of gallery/Gallery.json.
Node* OpenGallery(Node* canvas)
{
    // The folders must be set before the first template is asked for, since the gallery lives in
    // the test folder.
    Resources::SetFolders({TEST_FOLDER, TestEngine::BakedResources()});
    Node* gallery = Instantiate(Resources::Template("gallery/Gallery"), canvas);
    auto* book = gallery->GetInTree<GBookUIContainer>();
    auto* dots = gallery->GetInTree<PageIndicator>();
    dots->Init();
    dots->SetData(book->pageCount());
    // The book reports its page to the dots through this callback, so the dots follow each turn.
    book->InitSet(nullptr, nullptr, {dots, &PageIndicator::SetPage}, nullptr);
    // The 7 is the book's data; it comes back in the event at the end of the last page.
    book->Refresh(7);
    gallery->GetInTree<GUICyclicList_V>()->InstantiateItem(nullptr, nullptr, kEntries);
    gallery->GetInTree<ChildPanelBase>(true)->Init();
    return gallery;
}

struct GalleryTest : testing::Test, TestCanvas {
    Node* gallery = OpenGallery(canvas);
    std::vector<std::string> events;

    void SetUp() override { Step(); }
    // An error left in the log fails the test, so a test that provokes one must clear it itself.
    void TearDown() override { EXPECT_THAT(Log::Errors(), testing::IsEmpty()); }

    bool IsActive(std::string_view name) const { return gallery->FindDescendant(name)->IsActive(); }
    void TapOn(std::string_view name) { Tap(RectOf(name).Center()); }
    auto Note(std::string event)
    {
        // Takes whatever arguments a listener is called with, so one helper fits callbacks of
        // different signatures. The text is copied, but the fixture is held by pointer.
        return [this, event](auto&&...) { events.push_back(event); };
    }

    /// Moves by `way` in ten steps, after the one that starts the drag. Returns where the finger is.
    Vector2 DragAndHold(Vector2 from, Vector2 way)
    {
        Press(from);
        // The first 17 units start the drag and are not part of `way`. Pressing at y 390 with a
        // way of -150 continues from 373 and ends at 223.
        from += way.Normalized() * 17;
        for (int step = 0; step <= 10; ++step)
            MoveTo(from + way * (step / 10.f));
        return from + way;
    }

    void Drag(Vector2 from, Vector2 way) { Release(DragAndHold(from, way)); }
};

// The drawer's top edge runs from 0, closed, to 400, open. After a rest the nearer end wins: 400 -
// 150 = 250 opens and 150 closes. Without a rest, 40 units in ten steps count as a flick and beat
// nearness, so 360 closes and 140 opens. 20 units are too slow for that, and nearness decides
// again.
TEST_F(GalleryTest, ADrawerGoesWhereItIsFlickedOrElseToTheNearerEnd)
{
    const struct {
        float from, way, rest;
        bool opens;
    } cases[] = {{400, -150, 0.5f, true}, {400, -250, 0.5f, false}, {400, -40, 0, false},
                 {400, -20, 0, true},     {100, 40, 0, true},       {100, 20, 0, false}};
    auto& drawer = Named<ChildPanelBase>("Drawer");
    for (const auto& [from, way, rest, opens] : cases) {
        SCOPED_TRACE(testing::Message() << from << " by " << way);
        drawer.Show(true);
        StepSeconds(0.5f);
        // Places the drawer part way by hand, so that a case can start near the closed end.
        drawer.rectTransform->SetAnchoredPosition({0, from});
        const Vector2 finger = DragAndHold({540, from - 10}, {0, way});
        EXPECT_NEAR(RectOf("Drawer").max.y, from + way, 0.01);
        // Holding the finger still for half a second takes the speed out of the drag before the
        // release.
        StepSeconds(rest);
        Release(finger);
        StepSeconds(0.5f);
        EXPECT_EQ(RectOf("Drawer").max.y, opens ? 400 : 0);
        EXPECT_EQ(IsActive("Drawer"), opens);
    }
}

TEST_F(GalleryTest, ATapOutsideClosesTheDrawerUnlessItIsShownAgainMeanwhile)
{
    auto& drawer = Named<ChildPanelBase>("Drawer");
    drawer.uIFollowMouse->SetData(drawer.rectTransform.Get(), DirEnum::UPDOWN, {0, 400}, {}, {270, 480},
                                  true);
    // The first round lets the drawer close. The second shows it again right after the tap, while
    // it is closing, and the pending close must not hide it later.
    for (const bool isShownAgain : {false, true}) {
        drawer.Show(true);
        StepSeconds(0.5f);
        EXPECT_EQ(RectOf("Drawer").max.y, 400);
        Tap(kCenter);
        if (isShownAgain)
            drawer.Show(true);
        StepSeconds(0.5f);
        EXPECT_EQ(drawer.isShow, isShownAgain);
        EXPECT_EQ(IsActive("Outside"), isShownAgain);
    }
}

// The drags build on each other, each starting from the page where the last one ended. A way of 40
// springs back and 80 turns the page. At the first and last page a drag towards the missing
// neighbour stays put, even at 200 or 300.
TEST_F(GalleryTest, APageSpringsBackFromAShortDragAndTurnsOnALongOne)
{
    const struct {
        float way;
        int page;
    } drags[] = {{200, 0}, {-40, 0}, {-80, 1}, {40, 1}, {-300, 2}, {-300, 2}, {80, 1}};
    const Rect book = RectOf("Book");
    int last = 0;
    for (const auto& [way, page] : drags) {
        SCOPED_TRACE(testing::Message() << "from " << last << " by " << way);
        Drag(book.Center(), {way, 0});
        // Expected while the page is still moving: the mask is up whenever there is a neighbour on
        // that side, also for a drag that will spring back.
        EXPECT_EQ(IsActive("mask"), way < 0 ? last < 2 : last > 0);
        StepSeconds(0.4f);
        for (int other = 0; other < 3; ++other)
            EXPECT_EQ(IsActive(fmt::format("Page{}", other)), other == page);
        EXPECT_EQ(RectOf(fmt::format("Page{}", page)), book);
        EXPECT_FALSE(IsActive("mask"));
        EXPECT_EQ(gallery->FindDescendant("Dots")->Children()[page]->Get<Image>()->sprite,
                  Resources::GetSprite("Main/pip_on"));
        last = page;
    }
}

TEST_F(GalleryTest, TheNextButtonIsMaskedWhileAPageSlidesAndReportsTheEnd)
{
    auto& book = Named<GBookUIContainer>("Book");
    book.afterPageChange.Add([&](int page) { events.push_back(fmt::format("page {}", page)); });
    book.onPageEnd_End.Add(
        [&](const std::any& data) { events.push_back(fmt::format("end {}", std::any_cast<int>(data))); });
    const Vector2 next = RectOf("btn_Next").Center();
    for (int turn = 0; turn < 3; ++turn) {
        Tap(next);
        // Fourteen frames later the page is still sliding, so the second tap must hit the mask and
        // add no event.
        Step(14);
        Tap(next);
        StepSeconds(0.2f);
        EXPECT_EQ(events.size(), turn + 1u);
    }
    // The third round starts on the last page, so it reports the end with the 7 given to Refresh,
    // in place of a page.
    EXPECT_THAT(events, ElementsAre("page 1", "page 2", "end 7"));

    // The pages are 0 to 2, so 3 is out of range and logs an error. It is cleared because TearDown
    // expects none.
    book.JumpToPage(3, {}, false);
    EXPECT_THAT(Log::Errors(), ElementsAre(testing::StartsWith("跳转页数超出范围")));
    Log::ClearErrors();
}

// Tapping the selected button again reports a repeat and not a new selection. The tap on TabC
// leaves no event, and TabB stays selected.
TEST_F(GalleryTest, ARadioGroupLeavesTheOldButtonBeforeItSelectsTheNew)
{
    for (const std::string name : {"TabA", "TabB", "TabC"}) {
        auto& tab = Named<GRadioButton>(name);
        tab.AddListener_OnSelected(Note(name + " on"));
        tab.AddListener_OnExit(Note(name + " off"));
        tab.AddListener_OnRepeatedSelected(Note(name + " again"));
    }
    for (const char* name : {"TabA", "TabA", "TabB", "TabC"})
        TapOn(name);
    EXPECT_THAT(events, ElementsAre("TabA on", "TabA again", "TabA off", "TabB on"));
    EXPECT_FALSE(Named<GRadioButton>("TabA").clickTrans->IsActive());
    EXPECT_TRUE(Named<GRadioButton>("TabB").clickTrans->IsActive());
}

TEST_F(GalleryTest, ACooldownCountsFromCreationAndFromEachAcceptedClick)
{
    Named<Button>("Cooldown").onClick.Add(Note("click"));
    // The waits are in seconds before each tap. The first tap comes too soon after creation, the
    // second at about 1.2 seconds is accepted, the third is refused 0.3 seconds later, and the
    // fourth passes 1.1 seconds after the accepted one.
    for (const auto& [wait, clicks] : {std::pair{0.5f, 0u}, {0.7f, 1u}, {0.3f, 1u}, {0.8f, 2u}}) {
        StepSeconds(wait);
        TapOn("Cooldown");
        EXPECT_EQ(events.size(), clicks);
    }
}

// After one frame the press has only reached 0.98, yet the release jumps to 0.92 and grows from
// there, so that even a quick tap is visible. Four frames later the button is back at 1.
TEST_F(GalleryTest, AReleaseStartsFromTheBottomOfThePressAndAHiddenButtonDoesNotStayShrunk)
{
    Node* button = gallery->FindDescendant("Cooldown");
    Press(button->Position());
    Step();
    EXPECT_FLOAT_EQ(button->LocalScale().x, 0.98f);
    Release(button->Position());
    EXPECT_FLOAT_EQ(button->LocalScale().x, 0.92f);
    Step(4);
    EXPECT_EQ(button->LocalScale().x, 1);

    Press(button->Position());
    Step(10);
    EXPECT_FLOAT_EQ(button->LocalScale().x, 0.9f);
    // Hiding a held button must restore its size at once, without another frame.
    button->SetActive(false);
    EXPECT_EQ(button->LocalScale().x, 1);
}

TEST_F(GalleryTest, TheListIsScrolledToItsEndAndBackWithTheSameFewItems)
{
    const Rect view = RectOf("List");
    const Node* content = gallery->FindDescendant("Content");
    // Reads the entries in view in reading order. Places grow upwards, so negating y sorts the top
    // row first, and x sorts within a row. Each entry must be one more than the one before, which
    // catches gaps, repeats and items in the wrong place.
    const auto entriesInView = [&] {
        std::map<std::pair<float, float>, int> byPlace;
        for (const Text* text : content->GetAllInTree<Text>())
            if (const Vector2 place = text->node->Position(); view.Contains(place))
                byPlace[{-place.y, place.x}] = std::stoi(text->GetText());
        std::vector<int> entries;
        for (const auto& [place, entry] : byPlace) {
            EXPECT_TRUE(entries.empty() || entry == entries.back() + 1) << entry;
            entries.push_back(entry);
        }
        return entries;
    };
    const auto scroll = [&](float way) {
        for (int swipe = 0; swipe < 30; ++swipe) {
            Drag(view.Center(), {0, way});
            // Called for its checks alone, so the order is tested after each swipe and not just at
            // the ends.
            entriesInView();
        }
        // Gives the list time to come to rest after the last swipe.
        StepSeconds(2);
    };

    scroll(300);
    EXPECT_THAT(entriesInView(), ElementsAre(96, 97, 98, 99));
    scroll(-300);
    EXPECT_THAT(entriesInView(), ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8));
    // Twelve items have served all 100 entries, as they are reused and not created anew.
    EXPECT_EQ(content->Children().size(), 12u);

    // Jumps straight to the bottom, so items must move by many rows within a single frame.
    Named<ScrollView>("List").SetNormalizedPosition({0, 0});
    Step();
    EXPECT_THAT(entriesInView(), ElementsAre(96, 97, 98, 99)) << "many rows in one frame";
    // Shrinks the list to four entries while it is scrolled to the end; the view must return to
    // entry 0 and not stay on empty space.
    Named<GUICyclicList_V>("List").Refresh(4);
    Step();
    EXPECT_THAT(entriesInView(), ElementsAre(0, 1, 2, 3));
}

TEST_F(GalleryTest, SwitchesAndRedPoints)
{
    // With true as the last argument, "on" is reported during registration, before any touch. The
    // tap then gives "off".
    Named<GSwitchButon>("Switch").AddListeners(Note("on"), Note("off"), true);
    TapOn("Switch");
    EXPECT_THAT(events, ElementsAre("on", "off"));
    EXPECT_TRUE(IsActive("obj_TurnOff") && !IsActive("obj_TurnOn"));

    Named<GSwitcher>("Switcher").MultipleChoice("Gem");
    EXPECT_TRUE(IsActive("Gem") && !IsActive("Coin"));

    // The Dot shows as long as one of the points below it is on. Turning Gem off must not clear it
    // while Coin is still on.
    Named<GRedPoint>("Coin").TurnOn();
    Named<GRedPoint>("Gem").TurnOff();
    EXPECT_TRUE(IsActive("Dot"));
    Named<GRedPoint>("Coin").TurnOff();
    EXPECT_FALSE(IsActive("Dot"));
}

// The distance between handle and title is compared after each single frame. A handle that follows
// one frame late would fail during the slide, though it would end in the right place.
TEST_F(GalleryTest, TheHandleKeepsItsPlaceAboveTheDrawersTitleInTheSameFrame)
{
    const Node* handle = gallery->FindDescendant("Handle");
    const Node* title = gallery->FindDescendant("Title");
    const Vector2 rest{540, 44};
    EXPECT_EQ(handle->Position(), rest);
    const Vector2 offset = rest - title->Position();
    auto& drawer = Named<ChildPanelBase>("Drawer");
    for (const bool isShown : {true, false}) {
        drawer.Show(isShown);
        for (int frame = 0; frame < 30; ++frame) {
            Step();
            EXPECT_LT(Distance(handle->Position() - title->Position(), offset), 0.01f) << frame;
        }
        // The drawer travels 400 units, so the handle ends that much higher when it is shown and
        // back at its start when it is hidden.
        EXPECT_LT(Distance(handle->Position(), rest + Vector2{0, isShown ? 400.f : 0.f}), 0.01f);
    }
}

// A quarter of the span is 620 / 4 = 155 units, and 77.5 at half scale. Turning the row by 90
// degrees leaves the offset horizontal, since it is measured on the screen and not along the row.
TEST_F(GalleryTest, TheMarkerStandsAQuarterOfTheRowsSpanLeftOfItsRightmostMember)
{
    auto& marker = Named<GUICentering>("Marker");
    Node* row = gallery->FindDescendant("Row");
    const Node* rightmost = gallery->FindDescendant("RowC");
    // From the left edge of RowA to the right edge of RowC, before the row's own scale.
    constexpr float kSpan = 620;
    const struct {
        float degrees, scale;
    } cases[] = {{0, 1}, {0, 0.5f}, {90, 1}};
    for (const auto& [degrees, scale] : cases) {
        row->SetLocalRotation(degrees);
        row->SetLocalScale({scale, scale});
        marker.Centering();
        EXPECT_LT(Distance(marker.node->Position(), rightmost->Position() - Vector2{kSpan * scale / 4, 0}),
                  0.01f)
            << degrees << " degrees, scale " << scale;
    }

    const Vector2 placed = marker.node->Position();
    // With a single member left, Centering must leave the marker where it is. It says so in the
    // ordinary log, so the check for errors in TearDown still passes.
    Destroy(gallery->FindDescendant("RowA"));
    Destroy(gallery->FindDescendant("RowB"));
    Step();
    marker.Centering();
    EXPECT_EQ(marker.node->Position(), placed);
    EXPECT_THAT(logLines, testing::Contains("元素过少，不执行居中"));
}

TEST_F(GalleryTest, TheStarBobsUpAndBackEveryTwoSeconds)
{
    const Node* star = gallery->FindDescendant("Bobber");
    // The samples fall on the turning points of the movement, one second apart: up at 740, back at
    // 700, up again.
    for (const float y : {740.f, 700.f, 740.f}) {
        StepSeconds(1);
        EXPECT_NEAR(star->LocalPosition().y, y, 0.01);
    }
}

TEST_F(GalleryTest, TheLinePulsesTwiceAndThenOnceASecondWhileEnabled)
{
    auto& pulse = Named<LoopDisplay>("Pulse");
    const auto& line = Named<CanvasGroup>("obj_Line");
    // Counts the moments when the line becomes bright. A peak that lasts several frames counts
    // once, because wasBright must have been false in the frame before.
    const auto pulsesIn = [&](int seconds) {
        int pulses = 0;
        bool wasBright = false;
        for (int frame = 0; frame < seconds * 60; ++frame) {
            Step();
            pulses += line.alpha > 0.99f && !wasBright;
            wasBright = line.alpha > 0.99f;
        }
        return pulses;
    };
    // Left alone, the line pulses twice within five seconds and stays dark. Enable then makes it
    // go on, once a second.
    EXPECT_EQ(pulsesIn(5), 2);
    EXPECT_EQ(line.alpha, 0);
    pulse.Enable();
    EXPECT_EQ(pulsesIn(5), 5);

    // Disabling hides the line and must also stop the animation, so its alpha may not change over
    // the next 30 frames.
    pulse.Disable(false);
    const float alpha = line.alpha;
    Step(30);
    EXPECT_FALSE(IsActive("obj_Line"));
    EXPECT_EQ(line.alpha, alpha);
}

/// A picture made at run time: a sun low in a sky that darkens upwards.
std::shared_ptr<Sprite> Sky()
{
    constexpr int kSide = 64;
    auto sky = std::make_shared<Sprite>();
    sky->size = {kSide, kSide};
    sky->bitmap = {kSide, kSide, {}};
    // Pixels are appended row by row from the top, so y must be the outer loop.
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            // The shade runs from 60 in the top row to 60 + 2 * 63 = 186 in the bottom one, which
            // fits a byte.
            const auto shade = static_cast<uint8_t>(60 + 2 * y);
            const bool isSun = (x - 40) * (x - 40) + (y - 44) * (y - 44) < 100;
            const std::array<uint8_t, 4> pixel =
                isSun ? std::array<uint8_t, 4>{255, 210, 90, 255}
                      : std::array<uint8_t, 4>{static_cast<uint8_t>(shade / 2), shade, 230, 255};
            sky->bitmap.rgba.insert(sky->bitmap.rgba.end(), pixel.begin(), pixel.end());
        }
    return sky;
}

/// Leaves widget_gallery.png in the folder for temporary files.
TEST(GalleryShotTest, EverythingDrawsWithTheRealFontsAndRenderer)
{
    // Declared before the host and engine, so it is destroyed after them and the clip's folder
    // outlasts the player that reads from it.
    const TempFolder folder;
    TestClip::Write(folder.Path() + "/clip.mp4");
    SimulatedHost host({});
    Engine engine(host.GetPlatform(), host.EngineOptions());
    // There is no TestCanvas here, so the test builds the canvas and a camera 1080 units wide
    // itself.
    const auto stage = JsonDocument::Parse(R"({"layer": "UI", "children": [
        {"name": "Canvas", "rect": {}, "components": {"Canvas": {}}},
        {"name": "Camera", "components": {"Camera": {"viewWidth": 1080, "pivot": 0}}}]})");
    Node* gallery = OpenGallery(Instantiate(BuildTemplate(stage.Root(), "Stage"))->FindChild("Canvas"));
    // Brings each widget into a state worth drawing; several of them show little until they are
    // given a sprite, a clip or a start signal.
    gallery->GetInTree<GRadioButton>()->Click();
    gallery->GetInTree<ChildPanelBase>(true)->Show(true);
    gallery->GetInTree<UISpriteLoader>()->SetSprite(Resources::GetSprite("Main/item_1"), "12", 44);
    gallery->GetInTree<GFloatingText>()->ShowFloating(5);
    gallery->GetInTree<LoopDisplay>()->Enable();
    gallery->GetInTree<UIVideoPlayer>()->SetData(folder.Path() + "/clip.mp4", nullptr);
    gallery->GetInTree<UIVideoPlayer>()->Play();
    gallery->GetInTree<GImage_SizeAdaptive>()->SetSprite(Resources::GetSprite("Main/weapon_3"));
    gallery->GetInTree<GImgLoader>()->SetImg(Sky());
    gallery->GetInTree<GUICentering>()->Centering();
    // Half a second of frames lets the drawer open and the clip, the floating text and the pulse
    // get going before the picture is taken.
    for (int frame = 0; frame < 30; ++frame)
        engine.Frame(1.f / 60);

    DrawList picture;
    engine.Draw(picture);
    host.SaveShot(picture, testing::TempDir() + "widget_gallery.png");
    // Looks for texts that do not fit their boxes.
    for (const Text* text : gallery->GetAllInTree<Text>())
        EXPECT_FALSE(text->Overflows()) << text->GetText();
    EXPECT_THAT(Log::Errors(), testing::IsEmpty());
}

} // namespace
