/*
 * Checks how QuellanAdMgr loads, retries, shows and reports ads when the test itself decides what
 * the ad service says. InitSDKManager comes first, then Raise sends events to the listeners that
 * the facade subscribed and runs a frame. The outcome is read from the counts in FakeAds and from
 * the answers that note collects.
 */
#include "services/ads/quellan_ad_mgr.h"
#include "support/test_engine.h"

#include <gmock/gmock.h>

using namespace testing;
using enum AdFormat;
using enum AdEvent::Kind;

namespace {

struct PlacementsTest : Test, TestEngine {
    // Base classes are built before members, so TestEngine's engine is already running when
    // Instance is asked for here.
    QuellanAdMgr& facade = QuellanAdMgr::Instance();
    std::vector<bool> results;
    Callback<bool> note = [this](bool success) { results.push_back(success); };

    void Start()
    {
        facade.InitSDKManager();
        Step();
    }

    void Raise(AdFormat format, std::initializer_list<AdEvent::Kind> kinds)
    {
        // The whole list is raised before the one frame, so its events reach the facade in order
        // but with no frame between them.
        for (const AdEvent::Kind kind : kinds)
            ads.Raise(format, kind);
        Step();
    }

    long SecondsToRetry(AdFormat format)
    {
        // Fails the outstanding load and counts frames until the next one. Rounding takes up a
        // frame more or less: 119 or 120 frames both give 2. The limit of 100 seconds lies above
        // the longest wait expected, 64.
        const int before = ads.loads[format];
        Raise(format, {LoadFailed});
        int frames = 0;
        for (; ads.loads[format] == before && frames < 100 * 60; ++frames)
            Step();
        return std::lround(frames / 60.0);
    }
};

TEST_F(PlacementsTest, BeforeTheStartEverythingIsRefusedUnreported)
{
    // The service claims to be ready, so the refusals can only come from the missing start.
    ads.isReady = true;
    EXPECT_FALSE(facade.IsCanPlayVideo());
    EXPECT_FALSE(facade.ShowRewardVideo(note));
    EXPECT_FALSE(facade.IsCanShowInterstitialAD());
    EXPECT_FALSE(facade.ShowInterstitialAD(note));
    EXPECT_FALSE(facade.ShowOrHideBannerAD(true));
    Step(2);
    EXPECT_THAT(analytics.events, IsEmpty());
}

TEST_F(PlacementsTest, RetriesWaitFromTwoTo64SecondsAndStartOverAfterASuccess)
{
    Start();
    for (const AdFormat format : {Rewarded, Interstitial}) {
        // The wait doubles up to 64 and stays there. Each call fails the load that ended the call
        // before.
        for (const int seconds : {2, 4, 8, 16, 32, 64, 64})
            EXPECT_EQ(SecondsToRetry(format), seconds);
        // Loaded sets the wait back to its start, and Hidden uses the ad up so that there is a new
        // load to fail.
        Raise(format, {Loaded, Hidden});
        EXPECT_EQ(SecondsToRetry(format), 2);

        const int loads = ads.loads[format];
        Raise(format, {DisplayFailed});
        EXPECT_EQ(ads.loads[format], loads) << "a load is outstanding";
    }
}

TEST_F(PlacementsTest, ACallbackThatThrowsNeitherStopsLoadingNorPassesItsRewardOn)
{
    Start();
    facade.ShowRewardVideo([](bool) { throw std::runtime_error("broken"); });
    Raise(Rewarded, {Loaded, Displayed, RewardReceived, Hidden});
    // One load from the start and one after the ad closed, in spite of the exception.
    EXPECT_EQ(ads.loads[Rewarded], 2);
    facade.ShowRewardVideo(note);
    Raise(Rewarded, {Loaded, Displayed, Hidden});
    facade.ShowRewardVideo();
    Raise(Rewarded, {Loaded, RewardReceived, DisplayFailed});
    // Only note writes here, so neither the reward of the throwing round nor the one raised before
    // DisplayFailed reached it as true.
    EXPECT_THAT(results, ElementsAre(false, false));
}

TEST_F(PlacementsTest, AnInterstitialReportsOnlyWhenItIsClosed)
{
    Start();
    facade.ShowInterstitialAD(note);
    Raise(Interstitial, {Loaded, DisplayFailed});
    EXPECT_THAT(results, IsEmpty());
    EXPECT_EQ(ads.loads[Interstitial], 2);
    // The callback given before the failed display is still held and answers for this ad.
    Raise(Interstitial, {Loaded, Displayed, Hidden});
    EXPECT_THAT(results, ElementsAre(true));
}

TEST_F(PlacementsTest, OnlyTheUnitsOfTheSettingsExistAndAnEarlyBannerShowsOnceLoaded)
{
    // The settings must be in place before Start. They name a banner unit and no other.
    AddResource("QuellanAdSetting.json", R"({"Andriod_Banner_ID": "unit", "banner_align": "Top"})");
    ads.isReady = true;
    Start();
    EXPECT_FALSE(facade.IsCanPlayVideo());
    EXPECT_TRUE(facade.ShowRewardVideo(note));
    EXPECT_THAT(ads.shows, IsEmpty());

    EXPECT_EQ(ads.bannerPosition, BannerPosition::TopCenter);
    // The wish to show is kept while the banner has not loaded, and Loaded then fulfils it.
    facade.ShowOrHideBannerAD(true);
    EXPECT_FALSE(ads.isBannerVisible);
    Raise(Banner, {Loaded});
    EXPECT_TRUE(ads.isBannerVisible);

    ads.Raise(Banner, RevenuePaid, {"network", "unit", "banner", 0.004});
    Step();
    EXPECT_NEAR(preferences.Get("TaichiTroasCache"), 0.004, 1e-8);
}

} // namespace
