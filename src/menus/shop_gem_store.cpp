/*
 * Gives gems for a watched video, up to a daily number read from the tables. Init has to run
 * before a reward, since OnVideoWatched flies the gems through the tab it stores. Update redraws
 * the count after a new day or an enable, and a reward redraws it at once.
 */
#include "menus/shop_gem_store.h"

#include "data/tables/table_config_ctr.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "menus/panel_menu_shop.h"
#include "progression/managers/reward_mgr.h"
#include "progression/managers/token_mgr.h"
#include "progression/save/player_mgr.h"
#include "ui/widgets/kq_gray.h"
#include "ui/widgets/rewarded_video.h"

#include <fmt/core.h>

REGISTER_COMPONENT(ShopGemStore);

namespace {

constexpr auto kGemsPerVideo = cfg::discrete::kGemsPerVideo, kVideosPerDay = cfg::discrete::kGemVideosPerDay;

int Get(cfg::Constant<int> term)
{
    return DesignTables().Read(term);
}

int VideosLeft()
{
    // Held at 0 when more draws are recorded than the table allows: a limit of 3 with 4 used gives
    // 0, not -1.
    return std::max(Get(kVideosPerDay) - PlayerMgr::Instance().GetGemDraws(), 0);
}

} // namespace

void ShopGemStore::Describe(Fields& fields)
{
    fields.Child("AD_Btn", AD_Btn);
    fields.Child("AD_Txt", AD_Txt);
    fields.Child("ADCount_Txt", ADCount_Txt);
    fields.Child("GoldCenter", GoldCenter);
}

void ShopGemStore::Init(Panel_MenuShop& tab)
{
    shop = &tab;
    AD_Txt->SetText(fmt::format("X{}", Get(kGemsPerVideo)));
}

void ShopGemStore::Started()
{
    AD_Btn->onClick.Add({this, [this] { RewardedVideo::Offer({this, &ShopGemStore::OnVideoWatched}); }});
}

void ShopGemStore::Update()
{
    // Both are asked each frame: each forgets what it said.
    const bool turned = day.HasTurned(), asked = std::exchange(refresh, false);
    if (turned || asked)
        Refresh();
}

void ShopGemStore::Refresh()
{
    AD_Btn->node->Get<KqGray>()->SetUseGray(VideosLeft() == 0);
    ADCount_Txt->SetText(fmt::format("{}/{}", VideosLeft(), Get(kVideosPerDay)));
}

void ShopGemStore::OnVideoWatched()
{
    // The click handler does not look at the count, so this test is what withholds gems once none
    // are left.
    if (VideosLeft() == 0)
        return;
    shop->FlyGems(GoldCenter->Position());
    RewardMgr::Instance().Add(static_cast<int>(cfg::ItemType::Token), TokenMgr::kGems, Get(kGemsPerVideo));
    PlayerMgr::Instance().SetGemDraws();
    Refresh();
}
