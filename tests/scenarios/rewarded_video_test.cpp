#include "scenarios/scenario.h"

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

} // namespace
