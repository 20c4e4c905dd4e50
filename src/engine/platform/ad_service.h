#pragma once

#include "engine/core/color.h"

#include <functional>
#include <string>

enum class AdFormat { Rewarded, Interstitial, Banner };
enum class BannerPosition { BottomCenter, TopCenter };

struct AdImpression {
    std::string networkName;
    std::string adUnitId;
    std::string adFormat;
    double revenue = 0;
};

struct AdEvent {
    enum class Kind {
        Loaded,
        LoadFailed,
        Displayed,
        DisplayFailed,
        Clicked,
        Hidden,
        RewardReceived,
        Expanded,
        Collapsed,
        RevenuePaid
    };

    Kind kind;
    /// Only of RevenuePaid.
    AdImpression impression;
};

/// A source of ads. It is called on the main thread, and may call back on any, also before it returns.
class AdService {
public:
    using Listener = std::function<void(AdEvent)>;

    virtual ~AdService() = default;

    virtual void Initialize(const std::string& key, std::function<void()> onInitialized) = 0;
    /// A format has one listener.
    virtual void Subscribe(AdFormat format, Listener listener) = 0;

    // Of the two formats that fill the screen. Showing uses up the ad that was loaded.
    virtual void Load(AdFormat format, const std::string& unit) = 0;
    virtual bool IsReady(AdFormat format, const std::string& unit) = 0;
    virtual void Show(AdFormat format, const std::string& unit) = 0;

    /// The banner appears as soon as it has loaded.
    virtual void CreateBanner(const std::string& unit, BannerPosition position) = 0;
    virtual void SetBannerBackground(const std::string& unit, Color color) = 0;
    virtual void SetBannerVisible(const std::string& unit, bool isVisible) = 0;
};
