/*
 * Sells summons singly, by ten or for a video, and paints the buttons to match what the player can
 * afford. Prices and limits are read from the design tables at each call. The static calls hand
 * the draw to ShopMgr, while Refresh only repaints, so the owner has to call it again after the
 * gems or the day's video count change.
 */
#include "menus/summon_offer.h"

#include "data/localization/localization_mgr.h"
#include "data/tables/table_config_ctr.h"
#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "progression/managers/shop_mgr.h"
#include "progression/managers/token_mgr.h"
#include "progression/save/player_mgr.h"
#include "ui/widgets/kq_gray.h"

namespace {

constexpr auto kPriceOfOne = cfg::discrete::kSummonOnePrice, kPriceOfTen = cfg::discrete::kSummonTenPrice,
               kDrawsPerVideo = cfg::discrete::kSummonsPerVideo,
               kVideosPerDay = cfg::discrete::kSummonVideosPerDay;

int Get(cfg::Constant<int> term)
{
    return DesignTables().Read(term);
}

bool CanPay(cfg::Constant<int> price)
{
    return TokenMgr::Instance().IsNum(TokenMgr::kGems, Get(price));
}

} // namespace

void SummonOffer::BuyOne()
{
    ShopMgr::Instance().SetSummon(1, Get(kPriceOfOne));
}

void SummonOffer::BuyTen()
{
    ShopMgr::Instance().SetSummon(10, Get(kPriceOfTen));
}

int SummonOffer::VideosLeft()
{
    // The floor keeps a count above the limit from going negative: a limit of 5 with 6 counted
    // gives 0, not -1.
    return std::max(Get(kVideosPerDay) - PlayerMgr::Instance().GetEquipDraws(), 0);
}

void SummonOffer::RedeemVideo()
{
    if (VideosLeft() == 0)
        return;
    // Counted before the draw, so whatever the draw sets off already sees the new number of videos
    // left.
    PlayerMgr::Instance().SetEquipDraws();
    ShopMgr::Instance().DrawSummon(Get(kDrawsPerVideo));
}

void SummonOffer::Describe(Fields& fields)
{
    fields.Child("OneBtn", OneBtn);
    fields.Child("TenBtn", TenBtn);
    fields.Child("AdBtn", AdBtn);
    fields.Child("OnePriceTxt", OnePriceTxt);
    fields.Child("TenPriceTxt", TenPriceTxt);
    fields.Child("Ad_Txt", Ad_Txt);
    fields.Child("AdTxt", AdTxt);
    fields.Child("TenObj", TenObj);
    fields.Child("AdObj", AdObj);
}

void SummonOffer::Refresh() const
{
    OnePriceTxt->SetText(std::to_string(Get(kPriceOfOne)));
    TenPriceTxt->SetText(std::to_string(Get(kPriceOfTen)));
    Ad_Txt->SetText(fmt::format("{}X{}", LocalizationMgr::GetString("Roll"), Get(kDrawsPerVideo)));
    AdTxt->SetText(fmt::format("{}/{}", VideosLeft(), Get(kVideosPerDay)));
    OneBtn->node->Get<KqGray>()->SetUseGray(!CanPay(kPriceOfOne));
    TenBtn->node->Get<KqGray>()->SetUseGray(!CanPay(kPriceOfTen));

    // The ten-draw and the video take turns, and exactly one of them is active. At a price of 100,
    // a player with 99 gems and a video left gets the video; with no video left, the ten-draw
    // comes back grayed.
    const bool offersVideo = !CanPay(kPriceOfTen) && VideosLeft() > 0;
    TenObj->SetActive(!offersVideo);
    AdObj->SetActive(offersVideo);
}
