#include "services/ads/quellan_ad_mgr.h"

#include "framework/core/quellan_debug.h"

REGISTER_COMPONENT(QuellanAdMgr);

bool QuellanAdMgr::IsCanPlayVideo()
{
    if (!isInit)
        return false;
    const bool can = m_adMediation->IsCanPlayVideo();
    return can;
}

bool QuellanAdMgr::ShowRewardVideo(Callback<bool> onComplete)
{
    if (!isInit)
        return false;
    RegisterVideoCallBack(std::move(onComplete));
    return m_adMediation->ShowVideo();
}

bool QuellanAdMgr::IsCanShowInterstitialAD()
{
    if (!isInit) {
        QuellanDebug::Log("广告初始化失败");
        return false;
    }
    const bool can = m_adMediation->IsCanShowInterstitialAD();
    return can;
}

bool QuellanAdMgr::ShowInterstitialAD(Callback<bool> onComplte)
{
    if (!isInit)
        return false;
    RegisterInterstitialCallBack(std::move(onComplte));
    return m_adMediation->ShowInterstitialAD();
}

bool QuellanAdMgr::ShowOrHideBannerAD(bool flag)
{
    return isInit && m_adMediation->ShowOrHideBanner(flag);
}

// Both call a copy, because the callback may show the next ad and so replace itself.

void QuellanAdMgr::OnVideoFinished(bool success)
{
    const Callback<bool> callback = videoFinished;
    callback(success);
}

void QuellanAdMgr::OnInterstitialFinished(bool success)
{
    const Callback<bool> callback = interstitialFinished;
    callback(success);
}
