#include "battle/monsters/monster_base.h"
#include "data/tables/table_config_ctr.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/draw/camera.h"
#include "engine/draw/draw_list.h"
#include "engine/platform/screen.h"
#include "framework/widgets/g_trans_bar.h"
#include "playtest/selector.h"
#include "scenarios/menu_scenario.h"

#include <fmt/core.h>

#include <set>

namespace {

/// A fight on the shipped content, as a player sees it.
struct Fight : MenuScenario {
    static constexpr int kPatience = 3600;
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
        Wait("@Monster_Boss", kPatience);
    }

    static MonsterBase& TheBoss() { return *Selector("@Monster_Boss").Matches().at(0)->Get<MonsterBase>(); }

    /// The highest point of its drawing, in world units.
    static float DrawnTop(const MonsterBase& monster)
    {
        const Camera& camera = *Camera::Main();
        DrawList list;
        list.Begin(Screen::Size());
        monster.node->GetInTree<SkeletonAnimation>()->Draw(list, camera.WorldToScreen());
        float top = -1e9f;
        for (const Quad& quad : list.Quads())
            for (const Vector2 corner : quad.corners)
                top = std::max(top, corner.y);
        return camera.ScreenToWorld({0, top}).y;
    }
};

TEST_F(Fight, ABossKeepsItsBarItsNumbersAndItsCoinsAboveItsHead)
{
    Boot();
    std::set<int> bosses;
    std::vector<int> levels;
    for (const cfg::LevelData& level : DesignTables().LB_LevelConfig.DataList())
        if (bosses.insert(level.BossId).second)
            levels.push_back(level.Id);
    Quit();

    for (const int level : levels) {
        StartBossLevel(level);
        float head = -1e9f;
        int numbers = 0, coins = 0;
        for (int frame = 0; frame < 600; ++frame) {
            Step();
            const MonsterBase& boss = TheBoss();
            // A raised club may pass the bar; the head may not.
            if (boss.node->GetInTree<SkeletonAnimation>()->Playing(0).empty())
                head = std::max(head, DrawnTop(boss));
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
        EXPECT_GT(numbers, 0);
        EXPECT_GT(coins, 0);
        Quit();
    }
}

} // namespace
