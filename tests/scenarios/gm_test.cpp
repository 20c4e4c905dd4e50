/*
 * Tries the testers' window with good and bad input: rewards, game speed and level. SetUp boots
 * and opens the window; Submit fills a field and taps its button, and the tests then read the
 * save, the time scale or the notice.
 */
#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "engine/ui/input_field.h"
#include "menus/panel_gm.h"
#include "scenarios/menu_scenario.h"

namespace {

struct GmScenario : MenuScenario {
    void SetUp() override
    {
        Boot();
        window = UIManager::Instance().ShowWindow<Panel_GM>();
        Step(30);
    }

    void Submit(const std::string& what, std::string_view text)
    {
        // Field and button share an ending: "Speed" fills InputFieldSpeed and taps AddSpeed.
        window->node->FindDescendant("InputField" + what)->Get<InputField>()->SetText(text);
        Tap("Add" + what);
    }

    Panel_GM* window = nullptr;
};

} // namespace

TEST_F(GmScenario, GrantsOnlyWhatWasChosen)
{
    const int gold = Record("levelDataCommon")["gold"];
    // With nothing chosen yet, the button must not grant anything.
    Tap("AddReward");
    EXPECT_EQ(Record("levelDataCommon")["gold"], gold);
    Tap("@GM_Item[0]");
    EXPECT_EQ(Text("ItemTxt"), Text("@GM_Item[0]/TextName"));
    Tap("AddReward");
    EXPECT_EQ(Record("levelDataCommon")["gold"], gold + 99999);
}

TEST_F(GmScenario, RefusesASpeedThatWouldStopTheGame)
{
    for (const char* text : {"0", "-1", "", "fast", "nan", "inf"}) {
        Submit("Speed", text);
        // Each refused text must leave the speed as it was, including nan and inf, which parse as
        // numbers.
        EXPECT_EQ(Time::Scale(), 1) << text;
        EXPECT_THAT(Text("lb_notice"), testing::HasSubstr("above 0"));
    }
    Submit("Speed", "2.5");
    EXPECT_EQ(Time::Scale(), 2.5f);
    Tap("btn_Hide");
    EXPECT_FALSE(Shows("Panel_GM"));
}

TEST_F(GmScenario, StillTakesClicksAtACrawl)
{
    Submit("Speed", "1e-9");
    EXPECT_EQ(Time::Scale(), 1e-9f);
    // At this speed sixty frames move the game's time by next to nothing, so the taps that follow
    // cannot depend on it.
    Step(60);
    Submit("Speed", "1");
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(GmScenario, TakesOnlyAWholeLevelAboveZero)
{
    // 2.5 must not be cut down to 2, and the last number, too large for 32 bits, must not wrap
    // into a valid level.
    for (const char* text : {"0", "-3", "", "2.5", "two", "99999999999"}) {
        Submit("Level", text);
        EXPECT_EQ(Record("levelDataCommon")["levelId"], 1) << text;
        EXPECT_EQ(Text("lb_notice"), "修改关卡失败请输入正确数字");
    }
    Submit("Level", "7");
    EXPECT_EQ(Record("levelDataCommon")["levelId"], 7);
}
