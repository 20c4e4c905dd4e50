/*
 * Runs the shop's summon section: the level, its progress bar and three ways to draw. Clicks lead
 * to SummonOffer, by way of a video for the third, and redraw nothing themselves. Token and
 * equipment events raise a flag instead, and Update answers it, or a new day, with one redraw of
 * level and offer.
 */
#include "menus/shop_summon.h"

#include "data/localization/localization_mgr.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/core/event_dispatcher.h"
#include "menus/panel_summon_tips.h"
#include "progression/managers/shop_mgr.h"
#include "ui/widgets/rewarded_video.h"

REGISTER_COMPONENT(ShopSummon);

namespace {

/// A draw by video spends no gems, but every draw fills the bag.
constexpr EventNameDataBase kChanges[] = {EventNameDataBase::RefreshToken, EventNameDataBase::RefreshEquip};

} // namespace

void ShopSummon::Describe(Fields& fields)
{
    offer.Describe(fields);
    fields.Child("Lv_Txt", Lv_Txt);
    fields.Child("Progress_Img", Progress_Img);
    fields.Child("TipsBtn", TipsBtn);
    fields("progressWidth", progressWidth);
}

void ShopSummon::Started()
{
    TipsBtn->onClick.Add({this, [] { UIManager::Instance().ShowWindow<Panel_SummonTips>(); }});
    offer.OneBtn->onClick.Add({this, [] { SummonOffer::BuyOne(); }});
    offer.TenBtn->onClick.Add({this, [] { SummonOffer::BuyTen(); }});
    offer.AdBtn->onClick.Add({this, &ShopSummon::OfferVideo});
}

void ShopSummon::Enabled()
{
    // Events sent while the section is disabled are not heard, so each enable asks for a redraw.
    SetRefresh();
    for (EventNameDataBase change : kChanges)
        EventDispatcher::Instance().AddEvent(change, {this, &ShopSummon::SetRefresh});
}

void ShopSummon::Disabled()
{
    for (EventNameDataBase change : kChanges)
        EventDispatcher::Instance().RemoveEvent(change, {this, &ShopSummon::SetRefresh});
}

void ShopSummon::Update()
{
    // Both are asked each frame: each forgets what it said.
    const bool turned = day.HasTurned(), asked = std::exchange(refresh, false);
    if (!turned && !asked)
        return;
    RefreshLevel();
    offer.Refresh();
}

void ShopSummon::RefreshLevel()
{
    const ShopMgr& shop = ShopMgr::Instance();
    const bool isMax = shop.IsSummonMaxLv();
    // At the top level the division is skipped and the bar is full. Below it, a count of 30 with a
    // Time of 40 gives 0.75, which makes the bar 150 wide for a progressWidth of 200; Clamp01
    // stops a larger count from overrunning it.
    const float share = isMax ? 1
                              : static_cast<float>(shop.GetSummonCount()) /
                                    static_cast<float>(shop.GetCurEquipLotteryData().Time);
    Lv_Txt->SetText(isMax ? LocalizationMgr::GetString("MAX")
                          : LocalizationMgr::Format("level_short", shop.GetSummonLv()));
    Progress_Img->SetSize({progressWidth * Clamp01(share), Progress_Img->Size().y});
}

void ShopSummon::OfferVideo()
{
    // Tested before the video is offered, so that nobody watches one with no draw left to redeem.
    if (SummonOffer::VideosLeft() > 0)
        RewardedVideo::Offer({this, [] { SummonOffer::RedeemVideo(); }});
}
