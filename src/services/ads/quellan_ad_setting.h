#pragma once

#include "engine/core/json_value.h"
#include "services/ads/sdk_mediation.h"

/// The key and the unit ids must never reach a log. An empty unit id leaves its placement out.
struct QuellanAdSetting {
    static constexpr std::string_view kPath = "QuellanAdSetting";

    std::string appkey;
    std::string Andriod_Video_ID;
    std::string Andriod_Interstitial_ID;
    std::string Andriod_Banner_ID;
    std::string Ios_Video_ID;
    std::string Ios_Interstitial_ID;
    std::string Ios_Banner_ID;
    BannerAlign banner_align = BannerAlign::Bottom;

    static QuellanAdSetting From(JsonValue json);
};
