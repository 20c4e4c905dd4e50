#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

struct AnalyticsParameter {
    std::string name;
    std::variant<int64_t, double, std::string> value;

    bool operator==(const AnalyticsParameter&) const = default;
};

/// A sink for events.
class AnalyticsService {
public:
    enum class Status { Available, Disabled, Missing, Outdated };

    // The standard names of an ad impression and of its parameters.
    static constexpr const char* kAdImpression = "ad_impression";
    static constexpr const char* kAdPlatform = "ad_platform";
    static constexpr const char* kAdSource = "ad_source";
    static constexpr const char* kAdUnitName = "ad_unit_name";
    static constexpr const char* kAdFormat = "ad_format";
    static constexpr const char* kValue = "value";
    static constexpr const char* kCurrency = "currency";
    /// Stands for the ad unit's name wherever an event is written down on this machine.
    static constexpr const char* kWithheld = "(withheld)";

    virtual ~AnalyticsService() = default;

    virtual std::string Name() const = 0;
    /// May answer on any thread, also before it returns.
    virtual void CheckAndFixDependencies(std::function<void(Status)> onChecked) = 0;
    /// Called on any thread, but on one at a time.
    virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
};
