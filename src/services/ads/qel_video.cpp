/*
 * Handles the rewarded video: the ad service's events drive loading and the reward flag, and the
 * result goes to the callback.
 */
#include "services/ads/qel_video.h"

REGISTER_COMPONENT(QelVideo);

void QelVideo::InitConfig(const std::string& adUnit)
{
    Subscribe(this, adUnit);
    LoadAd();
}

bool QelVideo::ShowVideo()
{
    // The show uses up the loaded ad, so this stays false until the next Loaded.
    videoAvailable = false;
    Service().Show(format, unitID);
    return true;
}

void QelVideo::OnAdEvent(AdEvent::Kind kind)
{
    using enum AdEvent::Kind;
    switch (kind) {
    case Loaded:
        videoAvailable = true;
        return OnLoaded();
    case LoadFailed:
        videoAvailable = false;
        return OnLoadFailed();
    case RewardReceived:
        m_EarnedReward = true;
        return;
    // Clears the reward first, then finishes as a closed video does, so a failed display also
    // reaches the callback.
    case DisplayFailed:
        m_EarnedReward = false;
        [[fallthrough]];
    case Hidden:
        return Finish(&ISDKMediatonCallBack::OnVideoFinished);
    default:
        return;
    }
}
