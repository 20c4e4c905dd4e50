#pragma once

#include "framework/core/vessa_singleton.h"
#include "services/ads/sdk_mediation.h"

/// The game's one door to ads. Until the layer has started, every question and every show answers false.
/// A window that rewards a video goes through RewardedVideo::Offer.
class QuellanAdMgr final : public QuellanSdk::VessaSingleton<QuellanAdMgr>, public ISDKMediatonCallBack {
public:
    bool isInit = false;
    Callback<> OnBanerClosed;

    bool InitSDKManager(Callback<> onComplete = nullptr);

    bool IsCanPlayVideo();
    /// `onComplete` hears whether the video was watched to its end. It stays for later shows that bring none.
    bool ShowRewardVideo(Callback<bool> onComplete);
    bool ShowRewardVideo() { return ShowRewardVideo(videoFinished); }

    bool IsCanShowInterstitialAD();
    bool ShowInterstitialAD(Callback<bool> onComplte);
    bool ShowInterstitialAD() { return ShowInterstitialAD(interstitialFinished); }

    bool ShowOrHideBannerAD(bool flag);

    void RegisterVideoCallBack(Callback<bool> callback) { videoFinished = std::move(callback); }
    void RegisterInterstitialCallBack(Callback<bool> callback) { interstitialFinished = std::move(callback); }

private:
    void OnInit() override {}
    void OnVideoFinished(bool success) override;
    void OnInterstitialFinished(bool success) override;
    void OnBannerClosed() override { OnBanerClosed(); }

    Ref<ISDKMediation> m_adMediation;
    Callback<bool> videoFinished;
    Callback<bool> interstitialFinished;
};
