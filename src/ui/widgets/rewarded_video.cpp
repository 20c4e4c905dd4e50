/*
 * Plays a video if one is ready, and pays out from its closing callback when that reports it as
 * watched.
 */
#include "ui/widgets/rewarded_video.h"

#include "framework/core/quellan_debug.h"
#include "services/ads/quellan_ad_mgr.h"
#include "ui/widgets/notice_helper.h"

bool RewardedVideo::Offer(Callback<> grant)
{
    QuellanAdMgr& ads = QuellanAdMgr::Instance();
    if (!ads.IsCanPlayVideo()) {
        NoticeHelper::ShowNotcie("Ad not ready!", 2);
        return false;
    }
    // The callback keeps `grant`, as the video can outlast this call.
    return ads.ShowRewardVideo([grant = std::move(grant)](bool isWatched) {
        if (!isWatched)
            return QuellanDebug::Log("观看视频失败!");
        grant();
        QuellanDebug::Log("观看视频成功!");
    });
}
