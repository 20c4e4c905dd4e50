/*
 * Takes a rewarded video through three outcomes, none on offer, one that fails and one that plays,
 * and checks that only the last pays. options.ads sets the outcome before Boot and SetAds changes
 * it in the running game, so each test meets all three in one session.
 */
#include "scenarios/battle_scenario.h"

namespace {

struct RewardedVideoScenario : Scenario {
    static constexpr std::string_view kGoldVideo = "GoldADBtn";

    std::string Gold() const { return Text("GoldTxt"); }
};

TEST_F(RewardedVideoScenario, OnlyAVideoThatPlaysPaysAndItIsOverWithinOneTap)
{
    options.ads = AdMode::Empty;
    Boot();
    const std::string before = Gold();
    Tap(kGoldVideo);
    EXPECT_TRUE(Shows("Panel_Notice"));

    SetAds(AdMode::Fail);
    Tap(kGoldVideo);
    EXPECT_EQ(Gold(), before);

    SetAds(AdMode::Ready);
    Tap(kGoldVideo);
    EXPECT_FALSE(Shows("AdCloseBtn"));
    EXPECT_NE(Gold(), before);
}

struct EnergyVideo : BattleScenario {
    int Energy() const { return Number("txt_EnergyPercent"); }
};

TEST_F(EnergyVideo, AVideoGrantsItsShareOfRecoveryOnceARun)
{
    // A point every 16 s comes too late to disturb the count; the video is worth 1/16 / (3/64) x 20 = 26.7.
    Pin("lb_energyconfig", {{"recover", 0.0625}});
    Pin("lb_discreteconfig", {{"data3", {0.046875, 20}}}, {{"id", cfg::discrete::kEnergyVideoDivisor.row}});
    options.ads = AdMode::Empty;
    Boot();
    Tap("StartBtn");
    // The fraction of 26.7 is dropped; rounding would show 27.
    EXPECT_EQ(Text("txt_AD_BuyEnergy"), "+26");
    const int before = Energy();
    Tap("btn_AD_BuyEnergy");
    EXPECT_TRUE(Shows("Panel_Notice"));

    SetAds(AdMode::Fail);
    Tap("btn_AD_BuyEnergy");
    EXPECT_EQ(Energy(), before);
    ASSERT_TRUE(Shows("btn_AD_BuyEnergy"));

    SetAds(AdMode::Ready);
    Tap("btn_AD_BuyEnergy");
    EXPECT_EQ(Energy(), before + 26);
    EXPECT_FALSE(Shows("btn_AD_BuyEnergy"));

    // The offer counts per run: it went away after the paid video and has to return once this run
    // is lost and another begins.
    Lose();
    Tap("StartBtn");
    EXPECT_TRUE(Shows("btn_AD_BuyEnergy"));
}

} // namespace
