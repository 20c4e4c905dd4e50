/*
 * Turns the ad settings' JSON into a QuellanAdSetting. A new key needs a place in the allowed list
 * as well as a read of its own.
 */
#include "services/ads/quellan_ad_setting.h"

static void Read(JsonValue json, BannerAlign& align)
{
    // The names stand in the order of BannerAlign's values, Bottom then Top; keep the two in step.
    ReadEnum(json, align, {"Bottom", "Top"});
}

QuellanAdSetting QuellanAdSetting::From(JsonValue json)
{
    json.AllowOnly({"appkey", "Andriod_Video_ID", "Andriod_Interstitial_ID", "Andriod_Banner_ID",
                    "Ios_Video_ID", "Ios_Interstitial_ID", "Ios_Banner_ID", "banner_align"});
    QuellanAdSetting setting;
    // An absent key leaves the member's default, which is an empty text, or Bottom for the
    // alignment.
    json.ReadIfPresent("appkey", setting.appkey);
    json.ReadIfPresent("Andriod_Video_ID", setting.Andriod_Video_ID);
    json.ReadIfPresent("Andriod_Interstitial_ID", setting.Andriod_Interstitial_ID);
    json.ReadIfPresent("Andriod_Banner_ID", setting.Andriod_Banner_ID);
    json.ReadIfPresent("Ios_Video_ID", setting.Ios_Video_ID);
    json.ReadIfPresent("Ios_Interstitial_ID", setting.Ios_Interstitial_ID);
    json.ReadIfPresent("Ios_Banner_ID", setting.Ios_Banner_ID);
    json.ReadIfPresent("banner_align", setting.banner_align);
    return setting;
}
