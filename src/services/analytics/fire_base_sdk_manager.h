#pragma once

#include "engine/core/signal.h"
#include "engine/platform/analytics_service.h"
#include "framework/core/singleton.h"
#include "services/analytics/event_dict.h"

struct FireBaseEvent {
    std::string m_eventName;
    EventDict m_eventDict;
};

/// Sends events to the analytics service, and keeps those that come before it is ready.
class FireBaseSDKManager final : public QuellanSdk::Singleton<FireBaseSDKManager> {
public:
    bool isRemoteConfigGet = false;

    /// From any thread, once the main thread has set the manager up.
    void SendEvent(const std::string& eventName, const EventDict& dict = {});

    void RegisterRemoteListener(Callback<> callback);
    void RemoveRemoteListener(const Callback<>& callback) { remoteEventCache.Remove(callback); }
    void TriggerRemoteListener() { remoteEventCache(); }

private:
    void OnInit() override;
    void OnDependenciesChecked(AnalyticsService::Status status);
    void CallInitializedMethods();

    /// Guards the flag together with the cache, so that no event slips in behind the replay.
    std::recursive_mutex cacheLock;
    bool isStarted = false;
    std::vector<FireBaseEvent> eventCache;
    Signal<> remoteEventCache;
    /// An answer of the service that comes after the manager's end is dropped.
    Object lifetime;
};
