/*
 * Stands between the ad facade and the single placements. Initialize loads the settings and starts
 * the platform's ad service; its answer leads to SetUpPlacements, which creates the placements and
 * then reports completion. Shows and questions are passed to the placement concerned, if it
 * exists.
 */
#include "services/ads/quellan_ad_imp.h"

#include "engine/core/log.h"
#include "engine/platform/platform.h"
#include "services/ads/qel_banner.h"
#include "services/ads/qel_interstitial.h"
#include "services/ads/qel_video.h"
#include "services/settings_asset.h"
#include "services/vessa_main_thread_dispatcher.h"

REGISTER_COMPONENT(QuellanAdImp);

void QuellanAdImp::Initialize(Callback<bool> onComplete)
{
    // Kept before the service starts, because SetUpPlacements calls it. If loading the settings
    // throws, the service isn't started and this is never called.
    onInitComplete = std::move(onComplete);
    adSetting = LoadSettingsAsset<QuellanAdSetting>();
    const Callback<> onInitialized(this, &QuellanAdImp::SetUpPlacements);
    // The relay takes the answer to the main thread, where the placements are to be created.
    Platform::Get().ads->Initialize(adSetting.appkey, VessaMainThreadDispatcher::Relay(onInitialized));
}

void QuellanAdImp::SetUpPlacements()
{
    if (!adSetting.Andriod_Video_ID.empty()) {
        m_VideoImp = &QelVideo::Instance();
        m_VideoImp->InitConfig(adSetting.Andriod_Video_ID);
    }
    if (!adSetting.Andriod_Interstitial_ID.empty()) {
        m_InterstitialImp = &QelInterstitial::Instance();
        m_InterstitialImp->InitConfig(adSetting.Andriod_Interstitial_ID);
    }
    if (!adSetting.Andriod_Banner_ID.empty()) {
        m_BannerImp = &QelBanner::Instance();
        m_BannerImp->InitConfig(adSetting.Andriod_Banner_ID, adSetting.banner_align);
    }
    // Comes after the placements, so that whoever hears it can already register a callback with
    // them or show an ad.
    onInitComplete(true);
    Log::Info("MyLog AdtInitListener.onSuccess()");
}

bool QuellanAdImp::ShowInterstitialAD()
{
    if (m_InterstitialImp)
        m_InterstitialImp->ShowInterstitial();
    return true;
}

bool QuellanAdImp::ShowOrHideBanner(bool show)
{
    if (m_BannerImp)
        show ? m_BannerImp->Show() : m_BannerImp->Hide();
    return true;
}

bool QuellanAdImp::ShowVideo()
{
    if (m_VideoImp)
        m_VideoImp->ShowVideo();
    return true;
}

// Reaches only the placements that exist at this moment. Called before SetUpPlacements it would
// find none, and the callback isn't kept for later.
void QuellanAdImp::RegisterCallBack(ISDKMediatonCallBack* callback)
{
    if (m_VideoImp)
        m_VideoImp->RegisterCallBack(callback);
    if (m_InterstitialImp)
        m_InterstitialImp->RegisterCallBack(callback);
    if (m_BannerImp)
        m_BannerImp->RegisterCallBack(callback);
}
