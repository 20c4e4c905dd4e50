/*
 * Declares the rewarded video as a full-screen placement that the ad layer reaches through
 * IVideoImp.
 */
#pragma once

#include "framework/core/vessa_singleton.h"
#include "services/ads/ad_placement.h"

/// The rewarded video's placement.
class QelVideo final : public QuellanSdk::VessaSingleton<QelVideo>,
                       public IVideoImp,
                       public FullScreenPlacement {
public:
    // Follows the events: true from Loaded on, false after a failed load or as soon as a show
    // begins. IsReady doesn't read it and asks the service instead.
    bool videoAvailable = false;

    QelVideo() : FullScreenPlacement(AdFormat::Rewarded) {}

    void InitConfig(const std::string& adUnit) override;
    bool IsReady() override { return Service().IsReady(format, unitID); }
    bool ShowVideo() override;
    void RegisterCallBack(ISDKMediatonCallBack* callback) override { m_callback = callback; }

private:
    void OnInit() override { DontDes = true; }
    void OnAdEvent(AdEvent::Kind kind) override;
};
