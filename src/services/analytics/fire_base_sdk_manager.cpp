/*
 * Delivers events to the platform's analytics service in the order in which they were sent. OnInit
 * asks the service to check its dependencies; until a good answer comes, SendEvent converts events
 * and caches them, and then OnDependenciesChecked replays the cache. The flag and the cache change
 * under one lock, which is what keeps the order across threads. If the check fails, isStarted
 * stays false and events go on being cached.
 */
#include "services/analytics/fire_base_sdk_manager.h"

#include "engine/platform/platform.h"
#include "framework/core/quellan_debug.h"
#include "services/vessa_main_thread_dispatcher.h"

namespace {

using Status = AnalyticsService::Status;

AnalyticsService& Service()
{
    return *Platform::Get().analytics;
}

// Looks the name up by the enumerator's number, so the list has to follow the order of Status. A
// number above 3 makes at() throw.
std::string_view StatusName(Status status)
{
    constexpr std::array names{"Available", "Disabled", "Missing", "Outdated"};
    return names.at(static_cast<size_t>(status));
}

// any_cast matches the exact type only, so each accepted type needs its own branch. An int is
// widened to int64_t, a float to double, and a bool becomes text. Another type, such as unsigned,
// is logged and sent as "error", so the event itself isn't lost.
AnalyticsParameter ToParameter(const std::string& key, const std::any& value)
{
    if (const auto* number = std::any_cast<int>(&value))
        return {key, int64_t{*number}};
    if (const auto* number = std::any_cast<int64_t>(&value))
        return {key, *number};
    if (const auto* number = std::any_cast<float>(&value))
        return {key, double{*number}};
    if (const auto* number = std::any_cast<double>(&value))
        return {key, *number};
    if (const auto* text = std::any_cast<std::string>(&value))
        return {key, *text};
    if (const auto* text = std::any_cast<const char*>(&value))
        return {key, *text};
    if (const auto* flag = std::any_cast<bool>(&value))
        return {key, *flag ? "true" : "false"};
    QuellanDebug::LogErrorFormat("{0}不支持的参数类型{1}", key, TypeName(value.type()));
    return {key, "error"};
}

// Keeps the ad unit's id out of the log; the service still gets the real value.
std::string LoggedValue(const AnalyticsParameter& parameter)
{
    if (parameter.name == AnalyticsService::kAdUnitName)
        return AnalyticsService::kWithheld;
    return std::visit([](const auto& value) { return fmt::format("{}", value); }, parameter.value);
}

} // namespace

void FireBaseSDKManager::OnInit()
{
    const Callback<Status> onChecked(&lifetime, [this](Status status) { OnDependenciesChecked(status); });
    Service().CheckAndFixDependencies(VessaMainThreadDispatcher::Relay(onChecked));
}

void FireBaseSDKManager::OnDependenciesChecked(Status status)
{
    if (status != Status::Available)
        return QuellanDebug::LogErrorFormat("{} cannot start: {}", Service().Name(), StatusName(status));

    // Held through the whole replay, so another thread's event waits and goes out after the cached
    // ones. SendEvent takes the lock again on this thread, hence a recursive mutex.
    const std::lock_guard lock(cacheLock);
    // Set before the replay; otherwise SendEvent would put each event back into the cache.
    isStarted = true;
    // Goes straight to the service, ahead of the cached events.
    Service().LogEvent("SDK", {{"IniFirebaseSDK", "Success"}});
    CallInitializedMethods();
    QuellanDebug::Log(Service().Name() + " has started", Color::green);
}

void FireBaseSDKManager::CallInitializedMethods()
{
    // Empties the cache first and walks over the events taken out of it.
    for (const FireBaseEvent& event : std::exchange(eventCache, {}))
        SendEvent(event.m_eventName, event.m_eventDict);
}

void FireBaseSDKManager::SendEvent(const std::string& eventName, const EventDict& dict)
{
    if (eventName.empty())
        return QuellanDebug::LogError("SendEvent error");
    QuellanDebug::LogWarning("SendEvent succeeful! ID: " + eventName);

    // Converted before the lock is taken, which keeps other senders waiting for less time.
    std::vector<AnalyticsParameter> parameters;
    for (const auto& [key, value] : dict)
        parameters.push_back(ToParameter(key, value));

    const std::lock_guard lock(cacheLock);
    if (!isStarted) {
        // Converted values, since a text that the sender only lent would be gone by the replay.
        EventDict& copy = eventCache.emplace_back(eventName).m_eventDict;
        for (const auto& [key, value] : parameters)
            copy.emplace_back(key, std::visit([](const auto& held) { return std::any(held); }, value));
        return;
    }
    for (const AnalyticsParameter& parameter : parameters)
        QuellanDebug::LogWarningFormat("事件名: {0}, 参数: {1}, {2}", eventName, parameter.name,
                                       LoggedValue(parameter));
    Service().LogEvent(eventName, parameters);
}

void FireBaseSDKManager::RegisterRemoteListener(Callback<> callback)
{
    // Once the flag is set, a listener is called at once and not stored. An earlier one waits for
    // TriggerRemoteListener.
    if (isRemoteConfigGet)
        callback();
    else
        remoteEventCache.Add(std::move(callback));
}
