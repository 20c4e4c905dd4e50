#pragma once

#include "framework/core/vessa_singleton.h"
#include "services/ads/ad_placement.h"

/// The interstitial's placement. One that was displayed counts as a success; of one that could not be, the
/// callback hears nothing.
class QelInterstitial final : public QuellanSdk::VessaSingleton<QelInterstitial>,
                              public IInterstitialImp,
                              public FullScreenPlacement {
public:
    QelInterstitial() : FullScreenPlacement(AdFormat::Interstitial) {}

    void InitConfig(const std::string& adUnit) override;
    bool IsReady() override;
    bool ShowInterstitial() override;
    void RegisterCallBack(ISDKMediatonCallBack* callback) override { m_callback = callback; }

private:
    void OnInit() override { DontDes = true; }
    void OnAdEvent(AdEvent::Kind kind) override;
};
