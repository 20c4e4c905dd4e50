#pragma once

#include "engine/platform/ad_service.h"
#include "services/ads/sdk_mediation.h"

/// What the three placements share: an ad unit, whose events they hear on the main thread and whose paid
/// impressions are reported.
class AdPlacement {
protected:
    explicit AdPlacement(AdFormat format) : format(format) {}
    ~AdPlacement() = default;

    static AdService& Service();
    /// Events end with `owner`.
    void Subscribe(const Object* owner, const std::string& adUnit);
    virtual void OnAdEvent(AdEvent::Kind kind) = 0;

    const AdFormat format;
    std::string unitID;
    bool isLoading = false;
    Ref<ISDKMediatonCallBack> m_callback;
};

/// A placement that keeps one ad loaded, and waits ever longer after each load that fails.
class FullScreenPlacement : public AdPlacement {
protected:
    using AdPlacement::AdPlacement;
    ~FullScreenPlacement() = default;

    void LoadAd();
    void OnLoaded();
    void OnLoadFailed();
    /// Tells the callback how the ad ended, and loads the next.
    void Finish(void (ISDKMediatonCallBack::*report)(bool));

    int retryAttempt = 0;
    bool m_EarnedReward = false;
};
