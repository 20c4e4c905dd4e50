/*
 * Gives each analytics event its name and parameters and passes it to FireBaseSDKManager, which
 * holds it back until the analytics service has started. Ad revenue takes a second path as well:
 * it is added to a total in the preferences, which is sent and reset once it is large enough. That
 * total is read, changed and written back without a lock, so the calls have to stay on one thread.
 */
#include "services/analytics/event_mgr.h"

#include "engine/platform/platform.h"
#include "services/analytics/fire_base_sdk_manager.h"

namespace {

// The total is stored under this key between launches; under another name it would begin anew.
const std::string kRevenueTotalKey = "TaichiTroasCache";
constexpr double kLeastReportedTotal = 0.01;
// Amounts are sent under this currency as they come, without conversion, so callers have to pass
// dollars.
constexpr const char* kCurrency = "USD";

void Send(const std::string& eventName, const EventDict& eventDict = {})
{
    FireBaseSDKManager::Instance().SendEvent(eventName, eventDict);
}

EventDict Typed(int type)
{
    return {{"type", std::to_string(type)}};
}

// The type goes out as text, not as a number: 3 becomes "3".
EventDict Named(const std::string& name, int type)
{
    return {{"name", name}, {"type", std::to_string(type)}};
}

// Collects revenues too small to report one by one. From a stored 0, two impressions of 0.004 make
// 0.008, and nothing is sent; a third makes 0.012, which is sent whole, and 0 is stored.
void AddToRevenueTotal(double revenue)
{
    Preferences& preferences = *Platform::Get().preferences;
    auto total = static_cast<float>(preferences.Get(kRevenueTotalKey) + revenue);
    if (total >= kLeastReportedTotal) {
        Send("Total_Ads_Revenue_001",
             {{AnalyticsService::kValue, total}, {AnalyticsService::kCurrency, kCurrency}});
        total = 0;
    }
    // Written in both cases: the grown total, or the zero that keeps a reported amount from being
    // counted again.
    preferences.Set(kRevenueTotalKey, total);
}

} // namespace

void EventMgr::SendCanWatchVideo(bool can)
{
    Send("s_canwatchvideo", {{"can", can}});
}

void EventMgr::SendWatchVideo()
{
    Send("s_watchvideo");
}

void EventMgr::SendCanWatchInsert(bool can)
{
    Send("s_canwatchinsert", {{"can", can}});
}

void EventMgr::SendWatchInsert()
{
    Send("s_watchinsert");
}

void EventMgr::SendAdLoadFailReason(const std::string& adType, const std::string& reason)
{
    Send("s_adloadfail", {{"adType", adType}, {"reason", reason}});
}

void EventMgr::SendVideoTrigger(const std::string& name, int type)
{
    Send("s_video_trigger", Named(name, type));
}

void EventMgr::SendVideoNotReady(const std::string& name, int type)
{
    Send("s_video_notready", Named(name, type));
}

void EventMgr::SendVideoReward(const std::string& name, int type)
{
    Send("s_video_reward", Named(name, type));
}

void EventMgr::SendVideoImp(const std::string& name, int type)
{
    Send("s_video_imp", Named(name, type));
}

void EventMgr::SendInsertTrigger(const std::string& name, int type)
{
    Send("s_insert_trigger", Named(name, type));
}

void EventMgr::SendInsertNotReady(const std::string& name, int type)
{
    Send("s_insert_notready", Named(name, type));
}

void EventMgr::SendInsertImp(const std::string& name, int type)
{
    Send("s_insert_imp", Named(name, type));
}

void EventMgr::SendUserClickVideoAd(int type)
{
    Send("s_user_clickvideo", Typed(type));
}

void EventMgr::SendUserClickVideoFail(int type)
{
    Send("s_user_clickvideo_fail", Typed(type));
}

void EventMgr::SendUserTriggerInsertAd(int type)
{
    Send("s_user_trigger_insert", Typed(type));
}

void EventMgr::SendUserTriggerInsertFail(int type)
{
    Send("s_user_trigger_insert_fail", Typed(type));
}

void EventMgr::SendCommonEvent(const std::string& eventName, const EventDict& dict)
{
    // Stops an empty name here, before SendEvent would log it as an error.
    if (!eventName.empty())
        Send(eventName, dict);
}

void EventMgr::SendTaichiAndARO(const std::string& networkName, const std::string& adUnitId,
                                const std::string& adFormat, double revenue)
{
    const EventDict impression{
        {AnalyticsService::kAdPlatform, "appLovin"}, {AnalyticsService::kAdSource, networkName},
        {AnalyticsService::kAdUnitName, adUnitId},   {AnalyticsService::kAdFormat, adFormat},
        {AnalyticsService::kValue, revenue},         {AnalyticsService::kCurrency, kCurrency},
    };
    // The same impression goes out under two names, the service's own and a custom one. Each
    // carries the full revenue, so adding the two up would count it twice.
    Send(AnalyticsService::kAdImpression, impression);
    Send("Ad_Impression_Revenue", impression);
    AddToRevenueTotal(revenue);
}
