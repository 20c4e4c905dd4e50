/*
 * Works the shop by touch and checks the saved tokens and equipment against the prices and limits
 * in the design tables, so the expected numbers follow the tables when these change. A test seeds
 * its gems through OpenShop, buys with taps or videos, and then compares what is on screen with
 * what was committed. The first summon is made in the shop and opens a result window, which has
 * its own buttons for further summons; both places draw on the same gems and the same daily
 * videos.
 */
#include "data/localization/localization_mgr.h"
#include "engine/platform/platform.h"
#include "menus/panel_reward.h"
#include "progression/managers/reward_mgr.h"
#include "scenarios/menu_scenario.h"

#include <fmt/core.h>

namespace {

struct ShopScenario : MenuScenario {
    using Json = nlohmann::json;
    static constexpr int kTokenKind = static_cast<int>(cfg::ItemType::Token);
    static constexpr int kItemKind = static_cast<int>(cfg::ItemType::Item);

    std::vector<std::string> Texts(std::string_view selector) const
    {
        std::vector<std::string> texts;
        for (const SeenObject& shown : Find(selector))
            texts.push_back(shown.text.value());
        return texts;
    }

    void OpenShop(int gems)
    {
        // The gems have to be in the save before Boot, which reads them.
        Put("tokenData", Seeded::Holdings({{kGems, gems}}));
        Boot();
        OpenTab("Shop");
    }

    // The extra frames let the video end and its reward arrive before the caller looks at the
    // result.
    void Watch(std::string_view button)
    {
        Tap(button);
        Step(30);
    }

    static int PriceOfOne() { return DesignTables().Read(cfg::discrete::kSummonOnePrice); }
    static int PriceOfTen() { return DesignTables().Read(cfg::discrete::kSummonTenPrice); }
    static int DrawsPerVideo() { return DesignTables().Read(cfg::discrete::kSummonsPerVideo); }
    static int VideosPerDay() { return DesignTables().Read(cfg::discrete::kSummonVideosPerDay); }
    // The panel in the selector keeps cells of the same kind in other windows out of the count.
    int ShownResults() const { return Count("Panel_SummonReward/@CommonItemUI"); }
};

} // namespace

TEST_F(ShopScenario, GemVideosPayUpToTheDailyLimit)
{
    OpenShop(0);
    const int gems = DesignTables().Read(cfg::discrete::kGemsPerVideo),
              limit = DesignTables().Read(cfg::discrete::kGemVideosPerDay);
    for (int video = 1; video <= limit; ++video) {
        Watch("GemStore/AD_Btn");
        EXPECT_EQ(SavedTokens(kGems), video * gems);
        EXPECT_EQ(Text("ADCount_Txt"), fmt::format("{}/{}", limit - video, limit));
    }
    // With the limit reached, twenty more taps must leave the total at limit x gems.
    EXPECT_TRUE(IsGray("AD_Btn"));
    Hammer("AD_Btn", 20);
    EXPECT_EQ(SavedTokens(kGems), limit * gems);
    EXPECT_EQ(Text("Panel_MenuShop/Gems/Amount"), KqTool::NumToStringK(limit * gems));
    EXPECT_TRUE(Shows("ShopRed"));
}

TEST_F(ShopScenario, AVideoThatFailsGrantsNothing)
{
    OpenShop(0);
    SetAds(AdMode::Fail);
    Watch("GemStore/AD_Btn");
    Watch("Summon/AdBtn");
    EXPECT_EQ(SavedTokens(kGems), 0);
    EXPECT_EQ(SavedBagSize(), 0);
}

TEST_F(ShopScenario, SummonsArePaidShownAndRaiseTheLevel)
{
    OpenShop(5000);
    // A Press lifts at once, so the cue can still be heard on the next line; the steps after it
    // give the result window time to open.
    Press("Summon/OneBtn");
    EXPECT_TRUE(IsHeard(MenuCue::Summon));
    Step(30);
    EXPECT_EQ(ShownResults(), 1);
    EXPECT_EQ(SavedTokens(kGems), 5000 - PriceOfOne());

    // Enough tens to pass the first level's Time whatever its value: a Time of 50 would give 50 /
    // 10 + 1 = 6 tens, so 60 draws on top of the single one. The 5000 gems have to cover them all.
    const int tens = DesignTables().LB_EquipLotteryConfig[1].Time / 10 + 1;
    for (int i = 0; i < tens; ++i)
        Tap("Panel_SummonReward/TenBtn");
    EXPECT_EQ(ShownResults(), 10);
    EXPECT_EQ(SavedBagSize(), 1 + 10 * tens);
    EXPECT_EQ(SavedTokens(kGems), 5000 - PriceOfOne() - tens * PriceOfTen());

    Tap("Panel_SummonReward/Panel");
    EXPECT_FALSE(Shows("Panel_SummonReward"));
    EXPECT_EQ(Text("Summon/Lv_Txt"), "Lv.2");
    // The bar's fill is measured against its frame and has to match the saved count over the Time
    // of level 2, the level just reached.
    const float share = Record("shopData")["shopSummonSaveData"]["count"].get<float>() /
                        static_cast<float>(DesignTables().LB_EquipLotteryConfig[2].Time);
    EXPECT_NEAR(Get("Progress_Img").rect->Width() / Get("Summon/Bar").rect->Width(), share, 0.03);
}

TEST_F(ShopScenario, TheLastVideoFromTheResultWindowEndsTheShopsOfferToo)
{
    OpenShop(0);
    EXPECT_TRUE(IsGray("Summon/OneBtn"));
    Watch("Summon/AdBtn");
    // Counting starts at 1 because the first video was watched in the shop. With three videos a
    // day the window would show 2/3 and then 1/3 before its last one.
    for (int video = 1; video < VideosPerDay(); ++video) {
        EXPECT_EQ(Text("Panel_SummonReward/AdTxt"),
                  fmt::format("{}/{}", VideosPerDay() - video, VideosPerDay()));
        Watch("Panel_SummonReward/AdBtn");
        EXPECT_EQ(ShownResults(), DrawsPerVideo());
    }
    EXPECT_FALSE(Shows("AdBtn"));
    Tap("Panel_SummonReward/Panel");
    EXPECT_TRUE(IsGray("Summon/TenBtn"));
    Hammer("Summon/TenBtn", 20);
    EXPECT_EQ(SavedBagSize(), VideosPerDay() * DrawsPerVideo());
}

TEST_F(ShopScenario, EveryDailyCountOnShowStartsAgainWhenTheDayTurns)
{
    // Two minutes before midnight leave time to use up both kinds of video while it is still the
    // first day.
    options.now = DateTime::From(2026, 1, 1, 23, 58);
    OpenShop(0);
    const int gemLimit = DesignTables().Read(cfg::discrete::kGemVideosPerDay);
    for (int video = 0; video < gemLimit; ++video)
        Watch("GemStore/AD_Btn");
    // Spent, the gems leave the summon videos on offer.
    Tap("Summon/OneBtn");
    // Singles are bought until less than one price is left. The tap before the loop is not
    // guarded, so the gem videos have to pay for at least one summon.
    while (SavedTokens(kGems) >= PriceOfOne())
        Tap("Panel_SummonReward/OneBtn");
    for (int video = 0; video < VideosPerDay(); ++video)
        Watch("Panel_SummonReward/AdBtn");
    // These two stop the test if anything is left to watch, since a full count after midnight
    // would then prove little.
    ASSERT_FALSE(Shows("Panel_SummonReward/AdBtn"));
    ASSERT_TRUE(IsGray("GemStore/AD_Btn"));

    // The result window stays open over the shop through midnight.
    while (Platform::Get().device->Now().Day() == options.now.Day())
        Step(60);
    // The loop stops at the first batch of frames that ends on the new day; two more let the open
    // windows show it.
    Step(2);
    const std::string fullSummons = fmt::format("{}/{}", VideosPerDay(), VideosPerDay());
    EXPECT_EQ(Text("Panel_SummonReward/AdTxt"), fullSummons);
    Tap("Panel_SummonReward/Panel");
    EXPECT_EQ(Text("Summon/AdTxt"), fullSummons);
    EXPECT_EQ(Text("GemStore/ADCount_Txt"), fmt::format("{}/{}", gemLimit, gemLimit));
    EXPECT_FALSE(IsGray("GemStore/AD_Btn"));
}

TEST_F(ShopScenario, FastTapsGetNoMoreThanIsPaidFor)
{
    OpenShop(35);
    Hammer("Summon/OneBtn", 3);
    // The second round runs only if the result window is still open, as there would be no button
    // to hit without it.
    for (int round = 0; round < 2 && Shows("Panel_SummonReward"); ++round)
        Hammer("Panel_SummonReward/OneBtn", 40);
    // Whole summons only: at a price of 10, 35 gems would buy 3 and leave 5, however many taps
    // arrive.
    const int bought = 35 / PriceOfOne();
    EXPECT_EQ(SavedBagSize(), bought);
    EXPECT_EQ(SavedTokens(kGems), 35 % PriceOfOne());

    Hammer("Panel_SummonReward/AdBtn", 200);
    EXPECT_EQ(SavedBagSize(), bought + VideosPerDay() * DrawsPerVideo());
}

TEST_F(ShopScenario, TheOddsPageThroughEveryLevelAndNoFurther)
{
    OpenShop(0);
    Tap("TipsBtn");
    // The page opens on the first level, so a step to the left must change nothing.
    Tap("LeftBtn");
    const auto& levels = DesignTables().LB_EquipLotteryConfig.DataList();
    for (const cfg::EquipLotteryData& level : levels) {
        EXPECT_EQ(Text("Panel_SummonTips/LvTxt"), fmt::format("Lv.{}", level.Id));
        const auto rows = Find("ProbabilityTxt");
        ASSERT_EQ(rows.size(), level.EquipLotteryList.size());
        for (std::size_t i = 0; i < rows.size(); ++i)
            EXPECT_EQ(rows[i].text, KqTool::NumToStringProportion(level.EquipLotteryList[i]));
        // This is tapped on the last level too, and the check after the loop proves that the page
        // stays there.
        Tap("RightBtn");
    }
    EXPECT_EQ(Text("Panel_SummonTips/LvTxt"), fmt::format("Lv.{}", levels.size()));
    Tap("Panel_SummonTips/Panel");
    EXPECT_FALSE(Shows("Panel_SummonTips"));
}

TEST_F(ShopScenario, EveryRewardCellNamesWhatItHolds)
{
    OpenShop(5000);
    Tap("Summon/TenBtn");
    std::vector<std::string> drawn;
    const Json bag = Record("equipData")["equipList"];
    // New pieces are appended to the saved list, so the last ten are those just drawn. The window
    // may show them in another order, which is why the names are compared unordered.
    for (auto piece = bag.end() - 10; piece != bag.end(); ++piece)
        drawn.push_back(LocalizationMgr::GetString(DesignTables().LB_EquipConfig[(*piece)["id"]].Name));
    EXPECT_THAT(Texts("Panel_SummonReward/@CommonItemUI/NameTxt"), testing::UnorderedElementsAreArray(drawn));
    Tap("Panel_SummonReward/Panel");

    // The reward window is opened directly, with one token and each material in the table, so that
    // no kind depends on a lucky draw. Names are gathered alongside in the same loop to keep both
    // lists in step.
    std::vector<ItemStruct> rewards{RewardMgr::Instance().GetItemStruct(kTokenKind, kGems, 5)};
    std::vector<std::string> names{LocalizationMgr::GetString(DesignTables().LB_TokeConfig[kGems].Name)};
    for (const cfg::ItemData& material : DesignTables().LB_ItemConfig.DataList()) {
        rewards.push_back(RewardMgr::Instance().GetItemStruct(kItemKind, material.Id, 3));
        names.push_back(LocalizationMgr::GetString(material.Name));
    }
    RewardHelper::ShowEquipUp(rewards, nullptr);
    Step();
    EXPECT_THAT(Texts("Panel_Reward/@CommonItemUI/NameTxt"), testing::UnorderedElementsAreArray(names));
}
