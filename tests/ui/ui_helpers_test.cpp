/*
 * Tests the interface helpers: number, time and colour texts, screen lengths, toasts, a scaling
 * button, the health bar and icon flights. The KqToolTest cases call plain functions without an
 * engine, while the UIHelpersTest cases run inside a TestEngine and hang their nodes under the
 * UIManager's root canvas. Those that animate advance time by hand and look at nodes, callbacks,
 * played sounds and logged errors between steps. The chosen waits fall on either side of a delay,
 * so changing an animation's timing can fail them.
 */
#include "data/localization/localization_mgr.h"
#include "engine/platform/screen.h"
#include "engine/resources/resources.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "support/test_engine.h"
#include "ui/widgets/g_image_size_adaptive.h"
#include "ui/widgets/g_trans_bar.h"
#include "ui/widgets/item_flight_ani_manager.h"
#include "ui/widgets/item_img_token.h"
#include "ui/widgets/kq_btn_scale.h"
#include "ui/widgets/kq_tool.h"
#include "ui/widgets/notice_helper.h"
#include "ui/widgets/panel_notice.h"
#include "ui/widgets/screen_adapt_util.h"
#include "ui/widgets/ui_helper.h"
#include "ui/windows/ui_manager.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

using testing::IsEmpty;

namespace {

// Pairs of an input and the text expected for it.
template<class T>
using Cases = std::vector<std::pair<T, std::string>>;

// Rounding may carry into the next unit: 999,949 stays 999.9K, but 999,999 becomes 1.0M and not
// 1000.0K. Proportions are counted in hundredths of a percent and lose trailing zeros, so 1550
// gives 15.5%. Times keep the zero units below the largest one, so 3600 gives 1H0M0S, and 90061 =
// 86400 + 3600 + 60 + 1 fills all four.
TEST(KqToolTest, WritesNumbersAndTimes)
{
    for (const auto& [n, text] : Cases<int>{{999, "999"},
                                            {1000, "1.0K"},
                                            {1250, "1.3K"},
                                            {999'949, "999.9K"},
                                            {999'999, "1.0M"},
                                            {2'345'678, "2.3M"}})
        EXPECT_EQ(KqTool::NumToStringK(n), text);
    for (const auto& [n, text] :
         Cases<int>{{1500, "15%"}, {1550, "15.5%"}, {1234, "12.34%"}, {5, "0.05%"}, {0, "0%"}})
        EXPECT_EQ(KqTool::NumToStringProportion(n), text);
    for (const auto& [n, text] :
         Cases<int>{{59, "59S"}, {60, "1M0S"}, {3600, "1H0M0S"}, {86400, "1D0H0M0S"}, {90061, "1D1H1M1S"}})
        EXPECT_EQ(KqTool::TimeToString(n), text);
}

TEST(KqToolTest, ReadsColoursAndStaysWithinTheQualities)
{
    // Parsing twice proves that the result, which has no leading #, is accepted as input and comes
    // out unchanged. Short forms double each digit, so #F08 gives FF0088, and unreadable text
    // gives white.
    for (const auto& [text, hex] :
         Cases<std::string>{{"#59dd53", "59DD53"}, {"#F08", "FF0088"}, {"Navy", "000080"}, {"#12", "FFFFFF"}})
        EXPECT_EQ(KqTool::TryParseHtmlString(KqTool::TryParseHtmlString(text)), hex);
    // Qualities beyond the ends still get a colour; -3 gets that of quality 0.
    for (const auto& [quality, hex] : Cases<int>{{-3, "d2dce1"}, {0, "d2dce1"}, {2, "59dd53"}, {9, "ff2ca3"}})
        EXPECT_EQ(KqTool::GetCommonColorStr(quality), hex);
}

struct UIHelpersTest : testing::Test, TestEngine {
    // Bases are constructed before members, so the TestEngine is already up when the root is asked
    // for.
    Node* canvas = UIManager::Instance().Root()->node;

    size_t IconsInFlight() const { return canvas->GetAllInTree<Item_Img_Token>(true).size(); }
};

// Other characters are dropped before the number is read. A text that has no digits or more than
// one point gives 0, so 1.2.3 is not cut down to 1.2.
TEST_F(UIHelpersTest, GetFloatKeepsDigitsAndOnePoint)
{
    EXPECT_EQ(UIHelper::GetFloat("US$ 4.5!"), 4.5f);
    for (const char* text : {"", "free", ".", "1.2.3"})
        EXPECT_EQ(UIHelper::GetFloat(text), 0) << text;
}

TEST_F(UIHelpersTest, LengthsDrawnForALandscapeScreenGrowWithTheHeightOfOurs)
{
    // Every screen of the game is narrower than the design's, and none is flatter.
    const struct {
        // The expected values follow length * height / 1080 * 1920 / 1080. At 2160, a length of 3
        // gives 3 * 2 * 1.7778 = 10.6667. The int overload rounds to the nearest whole number,
        // here 11, where truncation would give 10.
        float height;
        int length;
        float fromHeight;
        int roundedFromHeight;
    } cases[] = {{1920, 3, 9.4815f, 9}, {2160, 3, 10.6667f, 11}, {2400, 100, 395.062f, 395}};
    for (const auto& [height, length, fromHeight, roundedFromHeight] : cases) {
        SCOPED_TRACE(height);
        Screen::SetHeight(height);
        EXPECT_NEAR(ScreenAdaptUtil::LengthFromHeight(static_cast<float>(length)), fromHeight, 1e-3);
        EXPECT_EQ(ScreenAdaptUtil::LengthFromHeight(length), roundedFromHeight);
        // Lengths taken from the width stay as they are at all three heights.
        EXPECT_EQ(ScreenAdaptUtil::LengthFromWidth(static_cast<float>(length)), length);
        EXPECT_EQ(ScreenAdaptUtil::LengthFromWidth(length), length);
    }
}

TEST_F(UIHelpersTest, EveryPieceOfTheKitLoads)
{
    const std::vector<std::string> paths = Resources::List("UIPrefabs/Kit");
    // Without this check an empty listing would pass, as the loop would load nothing.
    ASSERT_THAT(paths, testing::Not(IsEmpty()));
    for (const std::string& path : paths)
        Instantiate(Resources::Template(path), canvas);
    // One frame is run so that errors raised after creation are logged too.
    Step();
    EXPECT_THAT(Log::Errors(), IsEmpty());
}

TEST_F(UIHelpersTest, WritesTheDecimalMarkOfThePlayersLanguage)
{
    const std::pair<LanguageName, const char*> marks[] = {
        {LanguageName::c_english, "."},   {LanguageName::c_chs, "."},        {LanguageName::c_japanese, "."},
        {LanguageName::c_thai, "."},      {LanguageName::c_german, ","},     {LanguageName::c_french, ","},
        {LanguageName::c_spanish, ","},   {LanguageName::c_portuguese, ","}, {LanguageName::c_russian, ","},
        {LanguageName::c_indonesia, ","}, {LanguageName::c_vietnamese, ","},
    };
    // Both the K and M forms, a fraction below one and a proportion are tried, since each writes a
    // mark. 999 has no decimals and therefore looks the same in each language.
    for (const auto& [language, mark] : marks) {
        LocalizationMgr::ChangeLanguage(language);
        EXPECT_EQ(KqTool::NumToStringK(1250), fmt::format("1{}3K", mark));
        EXPECT_EQ(KqTool::NumToStringK(2'345'678), fmt::format("2{}3M", mark));
        EXPECT_EQ(KqTool::NumToStringK(0.4f), fmt::format("0{}4", mark));
        EXPECT_EQ(KqTool::NumToStringProportion(1550), fmt::format("15{}5%", mark));
        EXPECT_EQ(KqTool::NumToStringK(999), "999");
    }
    // The language is set through a static call, and the KqToolTest cases expect a point, so
    // English is put back.
    LocalizationMgr::ChangeLanguage(LanguageName::c_english);
}

TEST_F(UIHelpersTest, TellsATimeByItsTwoLargestUnitsInThePlayersLanguage)
{
    for (const auto& [key, text] : Cases<std::string>{{"time_days", "{0} day {1} hr"},
                                                      {"time_hours", "{0} hr {1} min"},
                                                      {"time_minutes", "{0} min {1} sec"},
                                                      {"time_seconds", "{0} sec"}})
        LocalizationMgr::AddLanguage("c_english", key, text);
    // Negative times count as 0. A time beyond the largest int is held there: 2147483647 seconds
    // are 24855 days and 3 hours, which is what 2^40 gives. Units after the second are dropped,
    // not rounded, so 90061 loses its minute and second.
    for (const auto& [n, text] : Cases<int64_t>{{-5, "0 sec"},
                                                {59, "59 sec"},
                                                {179, "2 min 59 sec"},
                                                {3600, "1 hr 0 min"},
                                                {90061, "1 day 1 hr"},
                                                {int64_t{1} << 40, "24855 day 3 hr"}})
        EXPECT_EQ(KqTool::TimeToText(n), text);
}

// The first notice is given a key and a place, the second a ready text without a place. The second
// is shown while the first is fading, so a leftover alpha or position from the first would be
// noticed.
TEST_F(UIHelpersTest, AToastRisesAndFadesAndTheNextStartsAfreshAtTheAnchor)
{
    LocalizationMgr::AddLanguage("c_english", "greeting", "Hello");
    NoticeHelper::ShowNotcieWithPos("greeting", 200, 300, 2);
    const Node* window = NoticeHelper::GetWindow()->node;
    const Text* text = window->GetInTree<Text>();
    const CanvasGroup* toast = window->GetInTree<CanvasGroup>();
    EXPECT_EQ(text->GetText(), "Hello");
    EXPECT_LT(Distance(toast->node->Position(), {200, 300}), 0.01f);
    // At 1.8 of its 2 seconds the toast is already fading.
    StepSeconds(1.8f);
    EXPECT_LT(toast->alpha, 0.9f);

    NoticeHelper::ShowNotcie("Already translated", 2);
    // An empty notice must neither replace the text nor disturb the toast just shown.
    NoticeHelper::ShowNotcie("", 2);
    const Vector2 anchor = window->FindChild("pos_notice")->Position();
    StepSeconds(1.5f);
    EXPECT_EQ(text->GetText(), "Already translated");
    EXPECT_EQ(toast->alpha, 1);
    // The toast must let touches through, so tapping it leaves no interface element under the
    // touch.
    Tap(toast->node->Position());
    EXPECT_EQ(UIManager::GetOverUI(), nullptr);
    // Together with the 1.5 seconds above this passes the toast's 2 seconds, so it has ended 100
    // units above its anchor.
    StepSeconds(0.6f);
    EXPECT_LT(Distance(toast->node->Position(), anchor + Vector2{0, 100}), 0.01f);
    EXPECT_FALSE(text->IsLive());
    EXPECT_THAT(Log::Errors(), IsEmpty());
}

TEST_F(UIHelpersTest, AScalingButtonRestsAfterAClickAndSurvivesBeingHiddenWhileHeld)
{
    auto* button = Spawn(R"({"layer": "UI", "rect": {"size": [200, 200]},
        "components": {"Image": {}, "Kq_BtnScale": {"m_clickIntervalEnable": true}}})",
                         canvas)
                       ->Get<Kq_BtnScale>();
    int clicks = 0;
    button->onClick.Add([&] { ++clicks; });
    const Vector2 center = button->node->Position();
    // The second tap falls into the rest after the first click and is not counted.
    Tap(center);
    Tap(center);
    EXPECT_EQ(clicks, 1);

    // Waits out the rest, so that the next press is accepted.
    StepSeconds(0.25f);
    Press(center);
    StepSeconds(0.25f);
    EXPECT_FLOAT_EQ(button->node->LocalScale().x, 0.9f);
    // Hiding comes between press and release, so the release must not count as a click, nor may
    // the button stay at 0.9 when it is shown again. Only the tap afterwards brings the count to
    // 2.
    button->Hide();
    Release(center);
    button->Show();
    Tap(center);
    StepSeconds(0.25f);
    EXPECT_EQ(clicks, 2);
    EXPECT_FLOAT_EQ(button->node->LocalScale().x, 1);
}

// The second hit lands 0.2 seconds after the first, while the trail is still full. At 0.56 seconds
// from the first hit the trail has reached 0.3, the latest value, so the later hit did not start
// the wait again.
TEST_F(UIHelpersTest, TheHealthBarsTrailWaitsFromTheFirstHitOfABurst)
{
    auto* health = Instantiate(Resources::Template("Prefabs/Other/HealthBar"))->Get<GTransBar>();
    health->SetValue(0.5f);
    EXPECT_TRUE(health->allBarParent->IsActive());
    StepSeconds(0.2f);
    health->SetValue(0.3f);
    EXPECT_EQ(health->tempBar->LocalScale().x, 1);
    StepSeconds(0.36f);
    EXPECT_FLOAT_EQ(health->tempBar->LocalScale().x, 0.3f);

    // Values outside 0 to 1 are clamped for the bar: -0.5 empties it, and 1.2 counts as full,
    // which hides the whole bar.
    health->SetValue(-0.5f);
    EXPECT_EQ(health->bar->LocalScale().x, 0);
    health->SetValue(1.2f);
    EXPECT_FALSE(health->allBarParent->IsActive());
}

// Each landing icon adds a dot and the end adds an exclamation mark, so the text shows both count
// and order. A limited flight of 4 tokens uses two icons and gives "..!", while 10 tokens use
// four, or five when unlimited. Zero tokens start nothing and report no end either.
TEST_F(UIHelpersTest, TokenFlightsReportEachIconAndThenTheEnd)
{
    const struct {
        int num;
        bool isLimited;
        std::string landings;
    } cases[] = {{0, true, ""},    {1, true, ".!"},     {3, true, ".!"},
                 {4, true, "..!"}, {10, true, "....!"}, {10, false, ".....!"}};
    for (const auto& [num, isLimited, expected] : cases) {
        std::string landings;
        ItemFlightAniManager::Instance().DdTokenFlightAni(
            num, 1, {500, 500}, {50, 1800}, canvas, isLimited, nullptr, [&] { landings += '.'; },
            [&] { landings += '!'; });
        // No icon has landed after 0.45 seconds, and all have by 1.05, which keeps the cases from
        // overlapping.
        StepSeconds(0.45f);
        EXPECT_EQ(landings, "");
        StepSeconds(0.6f);
        EXPECT_EQ(landings, expected) << num;
        EXPECT_EQ(IconsInFlight(), 0u);
    }
}

TEST_F(UIHelpersTest, ABurstFitsItsSpriteAndLandsOnceAlsoBehindAHiddenWindow)
{
    int ends = 0;
    const Sprite* wide = UIHelper::GetSprite("Main", "tab_battle");
    ItemFlightAniManager::Instance().DoFlightAni(12, 1, {500, 500}, {50, 1800}, canvas, wide, [&] {
        ++ends;
        // The icons must be gone before the end is reported, so this is checked inside the
        // callback.
        EXPECT_EQ(IconsInFlight(), 0u);
    });
    EXPECT_EQ(IconsInFlight(), 12u);
    const Node* picture = canvas->GetInTree<GImage_SizeAdaptive>()->node;
    // The picture takes 95% of its parent's width, and its height follows from the sprite's
    // proportions.
    const float width = picture->Parent()->GetRect()->Size().x * 0.95f;
    EXPECT_LT(Distance(picture->GetRect()->Size(), wide->size * (width / wide->size.x)), 0.01f);

    // Hiding the canvas in mid-flight must not strand the burst: the end and the sound still come,
    // once for all twelve icons.
    canvas->SetActive(false);
    StepSeconds(0.9f);
    EXPECT_THAT(audio.played, IsEmpty());
    StepSeconds(0.5f);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(audio.played.size(), 1u);
    EXPECT_THAT(Log::Errors(), IsEmpty());
}

} // namespace
