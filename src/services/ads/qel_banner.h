#pragma once

#include "framework/core/vessa_singleton.h"
#include "services/ads/ad_placement.h"

/// The banner's placement. It is created once: one that fails to load stays away until the next launch.
class QelBanner final : public QuellanSdk::VessaSingleton<QelBanner>, public IBannerImp, public AdPlacement {
public:
    QelBanner() : AdPlacement(AdFormat::Banner) {}

    void InitConfig(const std::string& adUnit, BannerAlign align) override;
    void Show() override;
    void Hide() override;
    void RegisterCallBack(ISDKMediatonCallBack* callback) override { m_callback = callback; }

private:
    void OnInit() override { DontDes = true; }
    void OnAdEvent(AdEvent::Kind kind) override;
    void LoadAd();

    BannerAlign mAlign = BannerAlign::Bottom;
    bool isLoaded = false;
    bool isShow = false;
};
