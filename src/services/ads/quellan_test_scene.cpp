/*
 * Lets a tester try the ads with four buttons and a line of text. Describe names the children,
 * Created ties the buttons to their handlers, and Started starts the ads and both analytics
 * services. The handlers go through QuellanAdMgr, as the game does.
 */
#include "services/ads/quellan_test_scene.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/core/quellan_debug.h"
#include "services/ads/quellan_ad_mgr.h"
#include "services/analytics/fire_base_sdk_manager.h"
#include "services/analytics/quellan_tenjin.h"

REGISTER_COMPONENT(QuellanTestScene);

void QuellanTestScene::ShowTip(const std::string& content)
{
    mTip->SetText(content);
}

void QuellanTestScene::Describe(Fields& fields)
{
    // The names have to match the scene's child nodes. Created uses the buttons without a check,
    // so they must be bound by then.
    fields.Child("mTip", mTip);
    fields.Child("mVideoBtn", mVideoBtn);
    fields.Child("mCpBtn", mCpBtn);
    fields.Child("mBannerBtn", mBannerBtn);
    fields.Child("mHideBannerBtn", mHideBannerBtn);
}

void QuellanTestScene::Created()
{
    mVideoBtn->onClick.Add({this, &QuellanTestScene::ShowVideo});
    mCpBtn->onClick.Add({this, &QuellanTestScene::ShowInterstitial});
    mBannerBtn->onClick.Add({this, [this] { ShowBanner(true); }});
    mHideBannerBtn->onClick.Add({this, [this] { ShowBanner(false); }});
}

void QuellanTestScene::Started()
{
    // Starts without a completion callback. Until the ads are up, the video and interstitial
    // buttons only show their "not ready" tips.
    QuellanAdMgr::Instance().InitSDKManager();
    FireBaseSDKManager::Instance().Init();
    QuellanTenjin::Instance().Init();
}

void QuellanTestScene::ShowVideo()
{
    if (!QuellanAdMgr::Instance().IsCanPlayVideo())
        return ShowTip("激励视频未准备好!");
    // The facade keeps this callback for later shows, perhaps past the scene's end, so it captures
    // nothing of the scene.
    QuellanAdMgr::Instance().ShowRewardVideo([](bool isWatched) {
        if (isWatched)
            QuellanDebug::Log("成功观看完视频获得奖励", Color::green);
        else
            QuellanDebug::Log("视频中途退出或其他情况", Color::yellow);
    });
}

void QuellanTestScene::ShowInterstitial()
{
    if (QuellanAdMgr::Instance().IsCanShowInterstitialAD())
        QuellanAdMgr::Instance().ShowInterstitialAD();
    else
        ShowTip("插屏未准备好!");
}

void QuellanTestScene::ShowBanner(bool isShow)
{
    // The tip tells which call is made, not whether a banner appears, since the facade's answer is
    // ignored.
    ShowTip(fmt::format("播放Banner,isShow:{}", isShow ? "True" : "False"));
    QuellanAdMgr::Instance().ShowOrHideBannerAD(isShow);
}
