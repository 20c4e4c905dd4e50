#pragma once

#include "framework/core/vessa_singleton.h"
#include "services/ads/quellan_ad_setting.h"

/// Starts the ad service, and then the placements that the settings name. Shows return true also where there
/// is no placement; how they went is told to the callback.
class QuellanAdImp final : public QuellanSdk::VessaSingleton<QuellanAdImp>, public ISDKMediation {
public:
    /// Throws ContentError.
    void Initialize(Callback<bool> onComplete) override;
    bool IsCanShowInterstitialAD() override { return m_InterstitialImp && m_InterstitialImp->IsReady(); }
    bool ShowInterstitialAD() override;
    bool ShowOrHideBanner(bool show) override;
    bool IsCanPlayVideo() override { return m_VideoImp && m_VideoImp->IsReady(); }
    bool ShowVideo() override;
    void RegisterCallBack(ISDKMediatonCallBack* callback) override;

private:
    void OnInit() override { DontDes = true; }
    void SetUpPlacements();

    QuellanAdSetting adSetting;
    Ref<IVideoImp> m_VideoImp;
    Ref<IInterstitialImp> m_InterstitialImp;
    Ref<IBannerImp> m_BannerImp;
    Callback<bool> onInitComplete;
};
