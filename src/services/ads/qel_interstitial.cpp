/*
 * Handles one interstitial unit: it loads, answers whether it is ready, shows, and turns the ad
 * service's events into reloads and a result for the callback. InitConfig has to come first, since
 * it subscribes to the unit before it asks for an ad.
 */
#include "services/ads/qel_interstitial.h"

#include "framework/core/quellan_debug.h"

REGISTER_COMPONENT(QelInterstitial);

void QelInterstitial::InitConfig(const std::string& adUnit)
{
    Subscribe(this, adUnit);
    LoadAd();
}

bool QelInterstitial::IsReady()
{
    const bool isReady = Service().IsReady(format, unitID);
    if (!isReady)
        QuellanDebug::LogError("插屏未准备好");
    return isReady;
}

bool QelInterstitial::ShowInterstitial()
{
    Service().Show(format, unitID);
    return true;
}

void QelInterstitial::OnAdEvent(AdEvent::Kind kind)
{
    using enum AdEvent::Kind;
    switch (kind) {
    case Loaded:
        return OnLoaded();
    case LoadFailed:
        return OnLoadFailed();
    // Being displayed is enough here, so the flag is set now and Hidden only has to finish.
    case Displayed:
        m_EarnedReward = true;
        return;
    case DisplayFailed:
        return LoadAd();
    case Hidden:
        return Finish(&ISDKMediatonCallBack::OnInterstitialFinished);
    default:
        return;
    }
}
