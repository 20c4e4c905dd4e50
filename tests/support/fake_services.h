/*
 * Ad, analytics and attribution services that answer on the caller's thread, without a network or
 * a delay, and record the calls made to them. Initialize and CheckAndFixDependencies call back
 * before they return, so the caller must be ready for that. Ad events come solely from Raise,
 * which needs a listener subscribed for the format.
 */
#pragma once

#include "engine/platform/ad_service.h"
#include "engine/platform/analytics_service.h"
#include "engine/platform/attribution_service.h"

#include <map>
#include <optional>

/// Starts at once, and after that says only what the test makes it Raise.
struct FakeAds : AdService {
    // One listener for each format; subscribing again replaces it.
    std::map<AdFormat, Listener> listeners;
    std::map<AdFormat, int> loads, shows;
    // Holds for every format and unit, and only the test changes it: raising Loaded does not.
    bool isReady = false;
    std::optional<BannerPosition> bannerPosition;
    bool isBannerVisible = false;

    void Raise(AdFormat format, AdEvent::Kind kind, AdImpression impression = {})
    {
        // Throws std::out_of_range if nothing has subscribed to the format.
        listeners.at(format)({kind, std::move(impression)});
    }

    void Initialize(const std::string&, std::function<void()> onInitialized) override { onInitialized(); }
    void Subscribe(AdFormat format, Listener listener) override { listeners[format] = std::move(listener); }
    void Load(AdFormat format, const std::string&) override { ++loads[format]; }
    bool IsReady(AdFormat, const std::string&) override { return isReady; }
    // Only counts. Displayed and Hidden have to be raised by the test.
    void Show(AdFormat format, const std::string&) override { ++shows[format]; }
    void CreateBanner(const std::string&, BannerPosition position) override { bannerPosition = position; }
    void SetBannerBackground(const std::string&, Color) override {}
    void SetBannerVisible(const std::string&, bool isVisible) override { isBannerVisible = isVisible; }
};

struct FakeAnalytics : AnalyticsService {
    struct Event {
        std::string name;
        std::vector<AnalyticsParameter> parameters;

        bool operator==(const Event&) const = default;
    };

    // Set it before the engine checks, as the answer is given during the call.
    Status status = Status::Available;
    std::vector<Event> events;

    std::string Name() const override { return "Fake analytics"; }
    void CheckAndFixDependencies(std::function<void(Status)> onChecked) override { onChecked(status); }

    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override
    {
        events.push_back({name, parameters});
    }
};

struct FakeAttribution : AttributionService, AttributionInstance {
    std::string key;
    /// The key of each.
    std::vector<std::string> connections;

    void SetAppStore(AppStore) override {}
    void Connect() override { connections.push_back(key); }
    void SubscribeToAdImpressions() override {}

    // Every key gets this same object, and Connect records the key asked for last. After
    // InstanceFor("a") and InstanceFor("b"), connecting through either reference records "b".
    AttributionInstance& InstanceFor(const std::string& wanted) override
    {
        key = wanted;
        return *this;
    }
};
