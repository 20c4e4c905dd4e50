/*
 * Measures whether a fight can be read: the boss's bar, numbers and coins stay above its head,
 * damage numbers stay apart, and energy costs fit their cards. The two Start methods seed a save,
 * boot and enter the fight, after which the tests step it and read positions from the live scene.
 * For the boss, drawn points go through the camera into world units; the other tests compare
 * rectangles estimated from the laid-out text.
 */
#include "battle/monsters/monster_base.h"
#include "data/tables/table_config_ctr.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/draw/camera.h"
#include "engine/draw/draw_list.h"
#include "engine/platform/screen.h"
#include "engine/ui/text.h"
#include "playtest/selector.h"
#include "scenarios/menu_scenario.h"
#include "ui/widgets/g_trans_bar.h"

#include <set>

namespace {

/// What the letters of a number take, around its middle.
Rect Ink(const Text& text, Vector2 middle)
{
    // The height is the full font size, more than the digits themselves take, so the estimate errs
    // towards reporting an overlap.
    return Rect::Around(middle, {text.PreferredLength(Axis::Horizontal), text.FittedFontSize()});
}

bool Covers(const Rect& a, const Rect& b)
{
    // The comparisons are strict, so rectangles that only touch do not cover each other: one from
    // 0 to 10 and one from 10 to 20 are apart.
    return a.max.x > b.min.x && a.min.x < b.max.x && a.max.y > b.min.y && a.min.y < b.max.y;
}

/// A fight on the shipped content, as a player sees it.
struct Fight : MenuScenario {
    static constexpr int kPatience = 3600;
    /// The border and darker lip of a nine-sliced card, in pixels.
    static constexpr float kLip = 14;
    /// Of the bar's background, in units before its scale.
    static constexpr float kBarHalfHeight = 0.09f;

    void StartBossLevel(int level)
    {
        const auto boxes = nlohmann::json::parse(R"([{"lv": 5, "weaponSaveData": {"id": 1}}])");
        Put("levelDataCommon", nlohmann::json{{"levelId", level + 1}}.dump());
        Put("levelDataBoss",
            nlohmann::json{{"levelId", level}, {"levelEnum", 1}, {"boxSaveDatas", boxes}}.dump());
        Put("tokenData", Seeded::Holdings({{kKeys, 1}}));
        Boot();
        OpenTab("Boss");
        Tap("Panel_MenuBoss/BossBtn");
        Tap("StartBtn");
        // TheBoss reads the first match with at(0), which throws when there is none, so a boss
        // must be in the scene before a test goes on.
        Wait("@Monster_Boss", kPatience);
    }

    void StartFirstLevel()
    {
        const auto boxes = nlohmann::json::parse(R"([
            {"lv": 3, "weaponSaveData": {"id": 1}}, {"lv": 3, "weaponSaveData": {"id": 2}},
            {"lv": 3, "weaponSaveData": {"id": 3}}])");
        Put("levelDataCommon", nlohmann::json{{"levelId", 1}, {"boxSaveDatas", boxes}}.dump());
        Boot();
        Tap("StartBtn");
    }

    static MonsterBase& TheBoss() { return *Selector("@Monster_Boss").Matches().at(0)->Get<MonsterBase>(); }

    /// The highest point of its drawing, in world units.
    static float DrawnTop(const MonsterBase& monster)
    {
        const Camera& camera = *Camera::Main();
        // The skeleton is drawn into a list of its own, so the pose of this very frame is measured
        // from its corners and not from the node's place.
        DrawList list;
        list.Begin(Screen::Size());
        monster.node->GetInTree<SkeletonAnimation>()->Draw(list, camera.WorldToScreen());
        float top = -1e9f;
        for (const Quad& quad : list.Quads())
            for (const Vector2 corner : quad.corners)
                top = std::max(top, corner.y);
        // Only the height is used, so any x will do for the conversion.
        return camera.ScreenToWorld({0, top}).y;
    }
};

TEST_F(Fight, ABossKeepsItsBarItsNumbersAndItsCoinsAboveItsHead)
{
    // This boot serves to read the level table; the game is quit again because each boss level
    // boots with a save of its own.
    Boot();
    std::set<int> bosses;
    std::vector<int> levels;
    // Keeps the first level of each boss, as insert reports true only for a new id: bosses 4, 4, 5
    // on levels 1, 2, 3 leave levels 1 and 3.
    for (const cfg::LevelData& level : DesignTables().LB_LevelConfig.DataList())
        if (bosses.insert(level.BossId).second)
            levels.push_back(level.Id);
    Quit();

    for (const int level : levels) {
        StartBossLevel(level);
        // The highest head so far, not that of the current frame, is what bar, numbers and coins
        // must clear. It starts far below the scene, so the first measured frame replaces it.
        float head = -1e9f;
        int numbers = 0, coins = 0;
        for (int frame = 0; frame < 600; ++frame) {
            Step();
            const MonsterBase& boss = TheBoss();
            // A raised club may pass the bar; the head may not.
            if (boss.node->GetInTree<SkeletonAnimation>()->Playing(0).empty())
                head = std::max(head, DrawnTop(boss));
            // The bar's lower edge: its middle less the half height at its current scale, so at a
            // scale of 2 the edge lies 0.18 below the middle.
            const float bar =
                boss.gTransBar->node->Position().y - kBarHalfHeight * boss.gTransBar->node->LocalScale().y;
            ASSERT_GT(bar, head) << boss.node->name;
            for (const SeenObject& shown : Find("trans_Parent_DamageText/prefab_DamageText")) {
                ++numbers;
                ASSERT_GT(Camera::Main()->ScreenToWorld(shown.screen).y, head) << boss.node->name;
            }
            for (const SeenObject& coin : Find("@Item_Img_Token")) {
                ++coins;
                ASSERT_GT(Camera::Main()->ScreenToWorld(coin.screen).y, head) << boss.node->name;
            }
        }
        // Without a number or a coin the checks in the loop would have passed on nothing.
        EXPECT_GT(numbers, 0);
        EXPECT_GT(coins, 0);
        Quit();
    }
}

TEST_F(Fight, DamageNumbersNeverCoverEachOther)
{
    StartFirstLevel();
    int most = 0;
    for (int frame = 0; frame < 1800; ++frame) {
        Step();
        std::vector<Rect> inks;
        for (const Node* node : Selector("trans_Parent_DamageText/prefab_DamageText").Matches()) {
            inks.push_back(Ink(*node->Get<::Text>(), node->Position()));
        }
        most = std::max(most, static_cast<int>(inks.size()));
        // b starts behind a, so each pair is compared once and no number with itself.
        for (size_t a = 0; a < inks.size(); ++a)
            for (size_t b = a + 1; b < inks.size(); ++b)
                ASSERT_FALSE(Covers(inks[a], inks[b])) << "frame " << frame;
    }
    // At least three numbers must have been up together, or the comparison of pairs would say
    // little.
    EXPECT_GE(most, 3);
}

TEST_F(Fight, EnergyCostsAreLargeAndInsideTheirCards)
{
    // Digits stand about 0.71 of the font size; the floor is 28 px.
    constexpr float kLeastFont = 28 / 0.71f;
    StartFirstLevel();
    const std::vector<std::string> buttons = {"@SingleSkillLoader[0]", "@SingleSkillLoader[1]",
                                              "@SingleSkillLoader[2]", "grenadeLoader"};
    for (const std::string& button : buttons) {
        const Rect card = *Get(button + "/btn_Use").rect;
        const Node& cost = *Selector(button + "/txt_EnergyNeed").Matches().at(0);
        const ::Text& text = *cost.Get<::Text>();
        // 28 / 0.71 is about 39.4, so a fitted size of 39 fails and one of 40 passes.
        EXPECT_GE(text.FittedFontSize(), kLeastFont) << button;
        // The text's size comes from its layout and its middle from the place on screen, which
        // gives a rectangle to hold against the card's.
        const Rect ink = Ink(text, Get(button + "/txt_EnergyNeed").screen);
        // Clear of the card's border and its lip.
        EXPECT_GT(ink.min.y, card.min.y + kLip) << button;
        EXPECT_LT(ink.max.y, card.max.y - kLip) << button;
        // The same margin holds on all four sides: a card from 100 to 220 leaves 114 to 206 for
        // the digits.
        EXPECT_GT(ink.min.x, card.min.x + kLip) << button;
        EXPECT_LT(ink.max.x, card.max.x - kLip) << button;
    }
}

} // namespace
