/*
 * Shows the pieces drawn by a summon, popping in one after another, with buttons for the next
 * draw. OnShow reads the ids from the window's context, takes a pooled cell for each and refreshes
 * the offer. Cells go back to the pool on hiding, and also before a new fill.
 */
#include "menus/panel_summon_reward.h"

#include "engine/tweens/tween.h"
#include "framework/core/pools/pool_helper.h"
#include "framework/sound/menu_cue.h"
#include "menus/common_item_ui.h"
#include "progression/managers/reward_mgr.h"
#include "ui/widgets/rewarded_video.h"

REGISTER_COMPONENT(Panel_SummonReward);

namespace {

constexpr float kPopSeconds = 0.22f;
constexpr float kPopInterval = 0.03f;

void PopIn(Node& cell, std::size_t turn)
{
    cell.SetLocalScale({0, 0});
    // Turn n waits n * 0.03 s: the tenth cell, turn 9, starts at 0.27 s and ends at 0.49 s.
    Tween::Scale(&cell, 1, kPopSeconds)
        .SetEase(Ease::OutBack)
        .SetDelay(kPopInterval * static_cast<float>(turn));
}

} // namespace

void Panel_SummonReward::Describe(Fields& fields)
{
    BaseWindow::Describe(fields);
    fields.Child("Grid", Grid);
    offer.Describe(fields);
}

void Panel_SummonReward::OnShow(const UIWindowContextData& data)
{
    ReturnCells();
    MenuCue::Play(MenuCue::Summon);
    for (int id : data.Data<std::vector<int>>()) {
        CommonItemUI* cell = CommonItemUI::Pop(Grid.Get());
        cell->SetData(RewardMgr::Instance().GetItemStruct(static_cast<int>(cfg::ItemType::Equip), id, 1));
        // The size is read before the cell is added, so the first cell has turn 0 and no delay.
        PopIn(*cell->node, cells.size());
        cells.emplace_back(cell->node);
    }
    offer.Refresh();
}

void Panel_SummonReward::OnUpdate()
{
    if (day.HasTurned())
        offer.Refresh();
}

// Each draw hides the window first, since one that is still shown would ignore the new result.
void Panel_SummonReward::OnClickCollider(Node& button)
{
    if (button.name == "OneBtn") {
        Hide();
        SummonOffer::BuyOne();
    } else if (button.name == "TenBtn") {
        Hide();
        SummonOffer::BuyTen();
    } else if (button.name == "AdBtn" && SummonOffer::VideosLeft() > 0) {
        RewardedVideo::Offer({this, &Panel_SummonReward::OnVideoWatched});
    } else if (button.name == "Panel") {
        Hide();
    }
}

void Panel_SummonReward::OnVideoWatched()
{
    Hide();
    SummonOffer::RedeemVideo();
}

void Panel_SummonReward::ReturnCells()
{
    for (const Ref<Node>& cell : std::exchange(cells, {})) {
        // Killed before the push, or a running tween would go on scaling a cell that may be in use
        // elsewhere. It can stop at any size, hence the reset to 1.
        Tween::KillAllOf(cell.Get());
        cell->SetLocalScale({1, 1});
        PoolHelper::Push(cell.Get());
    }
}
