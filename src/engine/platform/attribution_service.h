#pragma once

#include <string>

enum class AppStore { Unspecified, Android };

/// The attribution of one app key.
class AttributionInstance {
public:
    virtual ~AttributionInstance() = default;

    virtual void SetAppStore(AppStore store) = 0;
    virtual void Connect() = 0;
    /// From now on it hears of the ad service's paid impressions.
    virtual void SubscribeToAdImpressions() = 0;
};

/// Learns where players come from. Main thread only.
class AttributionService {
public:
    virtual ~AttributionService() = default;

    virtual AttributionInstance& InstanceFor(const std::string& key) = 0;
};
