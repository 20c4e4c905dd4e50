#pragma once

#include "engine/platform/analytics_service.h"
#include "engine/platform/attribution_service.h"

#include <mutex>
#include <nlohmann/json_fwd.hpp>

class Device;

/// analytics.jsonl, one JSON object a line. When it is full it replaces analytics.old.jsonl and starts
/// afresh. A line that cannot be written is dropped: none is worth disturbing play for. Anything but an
/// ordinary file in its place, such as a pipe that would keep the game waiting, is left alone for the rest of
/// the launch, with one line in the log.
class EventJournal {
public:
    static constexpr size_t kMostBytes = 256 * 1024;

    EventJournal(const std::string& folder, Device& clock);

    /// Adds the time.
    void Append(nlohmann::ordered_json entry);

private:
    void Refuse();

    std::mutex mutex;
    std::string file;
    std::string oldFile;
    Device& clock;
    bool isRefused = false;
};

class LocalAnalytics final : public AnalyticsService {
public:
    explicit LocalAnalytics(EventJournal& journal) : journal(journal) {}

    std::string Name() const override { return "Local analytics"; }
    void CheckAndFixDependencies(std::function<void(Status)> onChecked) override
    {
        onChecked(Status::Available);
    }
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;

private:
    EventJournal& journal;
};

/// Notes each connection. It has no use for the key, and the journal has the impressions already.
class LocalAttribution final : public AttributionService, private AttributionInstance {
public:
    explicit LocalAttribution(EventJournal& journal) : journal(journal) {}

    AttributionInstance& InstanceFor(const std::string&) override { return *this; }

private:
    void SetAppStore(AppStore newStore) override { store = newStore; }
    void Connect() override;
    void SubscribeToAdImpressions() override {}

    EventJournal& journal;
    AppStore store = AppStore::Unspecified;
};
