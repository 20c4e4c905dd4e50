/*
 * Gives the game its ad calls, sends an analytics event for video and interstitial calls, and
 * returns each result to the callback given with the show. InitSDKManager must have completed
 * first, because isInit guards the calls to the layer below.
 */
#include "services/ads/quellan_ad_mgr.h"

#include "framework/core/quellan_debug.h"
#include "services/ads/quellan_ad_imp.h"
#include "services/analytics/event_mgr.h"
#include "services/vessa_main_thread_dispatcher.h"

REGISTER_COMPONENT(QuellanAdMgr);

bool QuellanAdMgr::InitSDKManager(Callback<> onComplete)
{
    // Creates the dispatcher before the ad service can answer. That answer waits in its queue,
    // which is emptied only by the component's Update.
    VessaMainThreadDispatcher::Instance();
    m_adMediation = &QuellanAdImp::Instance();
    const auto onStarted = [this, onComplete](bool) {
        // Set before onComplete, so that the game can already ask for ads from inside it.
        isInit = true;
        onComplete();
        m_adMediation->RegisterCallBack(this);
    };
    m_adMediation->Initialize({this, onStarted});
    return true;
}

bool QuellanAdMgr::IsCanPlayVideo()
{
    if (!isInit)
        return false;
    const bool can = m_adMediation->IsCanPlayVideo();
    // Each question asked after the start sends an event, so asking in every frame would send one
    // per frame.
    EventMgr::SendCanWatchVideo(can);
    return can;
}

bool QuellanAdMgr::ShowRewardVideo(Callback<bool> onComplete)
{
    if (!isInit)
        return false;
    EventMgr::SendWatchVideo();
    // Registered before the show, so that the result finds this callback and not that of an
    // earlier show.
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
    EventMgr::SendCanWatchInsert(can);
    return can;
}

bool QuellanAdMgr::ShowInterstitialAD(Callback<bool> onComplte)
{
    if (!isInit)
        return false;
    EventMgr::SendWatchInsert();
    RegisterInterstitialCallBack(std::move(onComplte));
    return m_adMediation->ShowInterstitialAD();
}

bool QuellanAdMgr::ShowOrHideBannerAD(bool flag)
{
    // Until the start the right side isn't evaluated, so m_adMediation isn't touched while it is
    // unset.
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
