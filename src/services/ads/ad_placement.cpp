/*
 * Runs the load cycle that the ad placements share. Events are relayed to the main thread, where
 * paid impressions go to analytics and the rest to OnAdEvent. A full-screen placement has one load
 * under way at a time, tries a failed one again after a growing delay, and loads the next ad once
 * Finish has reported the last.
 */
#include "services/ads/ad_placement.h"

#include "engine/core/log.h"
#include "engine/platform/platform.h"
#include "services/analytics/event_mgr.h"
#include "services/sdk_coroutines.h"
#include "services/vessa_main_thread_dispatcher.h"

namespace {
/// The wait doubles from 2 s to 64 s.
constexpr int kMostDoublings = 6;
} // namespace

AdService& AdPlacement::Service()
{
    return *Platform::Get().ads;
}

void AdPlacement::Subscribe(const Object* owner, const std::string& adUnit)
{
    unitID = adUnit;
    const auto hear = [this](const AdEvent& event) {
        if (event.kind != AdEvent::Kind::RevenuePaid)
            return OnAdEvent(event.kind);
        const AdImpression& paid = event.impression;
        EventMgr::SendTaichiAndARO(paid.networkName, paid.adUnitId, paid.adFormat, paid.revenue);
    };
    Service().Subscribe(format, VessaMainThreadDispatcher::Relay(Callback<AdEvent>(owner, hear)));
}

void FullScreenPlacement::LoadAd()
{
    // Marked before the request, so further calls do nothing until OnLoaded or OnLoadFailed clears
    // it.
    if (!std::exchange(isLoading, true))
        Service().Load(format, unitID);
}

void FullScreenPlacement::OnLoaded()
{
    isLoading = false;
    retryAttempt = 0;
}

void FullScreenPlacement::OnLoadFailed()
{
    isLoading = false;
    // The first failure waits 2 s, the second 4 s, the sixth and later ones 64 s, until a load
    // succeeds.
    const auto delay = static_cast<float>(1 << std::min(++retryAttempt, kMostDoublings));
    // This class is no Object itself, so the cast finds the Object part of the derived placement.
    const Callback<> retry(dynamic_cast<const Object*>(this), [this] { LoadAd(); });
    QuellanSdk::CoroutineController::Instance().DelayDoAction(delay, retry);
}

void FullScreenPlacement::Finish(void (ISDKMediatonCallBack::*report)(bool))
{
    // Cleared as it is read, so a reward earned with this ad cannot count for the next.
    const bool success = std::exchange(m_EarnedReward, false);
    // A window that fails to grant its reward must not be the end of all ads.
    if (m_callback)
        Guarded([&] { (*m_callback.*report)(success); });
    LoadAd();
}
