/*
 * Queues lists of rewards and shows them one at a time, four cells to a row. ShowEquipUp adds a
 * request and tries ShowNext, which does nothing while the popup is open; a click on Panel hides
 * it, runs the list's callback and tries the queue again. Cells go back to a pool on hiding, while
 * rows stay under Grid, inactive.
 */
#include "menus/panel_reward.h"

#include "engine/scene/rect_transform.h"
#include "engine/scene/scene.h"
#include "engine/ui/layout.h"
#include "framework/core/pools/pool_helper.h"
#include "menus/common_item_ui.h"

REGISTER_COMPONENT(Panel_Reward);

namespace {

constexpr int kCellsPerRow = 4;
/// What the shortest screen leaves between the title and the hint.
constexpr float kMostGridHeight = 1300;

} // namespace

void RewardHelper::ShowEquipUp(std::vector<ItemStruct> itemStructs, Callback<> onClose)
{
    waiting->push_back({std::move(itemStructs), std::move(onClose)});
    ShowNext();
}

void RewardHelper::ShowNext()
{
    if (IsShown() || waiting->empty())
        return;
    const Request& next = waiting->front();
    Context().Add("itemStructs", next.itemStructs).Add("onClose", next.onClose);
    waiting->pop_front();
    Open(Context());
}

void Panel_Reward::Describe(Fields& fields)
{
    BaseWindow::Describe(fields);
    fields.Child("Grid", Grid);
    fields.Child("ItemParent", ItemParent);
}

void Panel_Reward::OnAfterShow(const UIWindowContextData& data)
{
    const auto items = data.Get<std::vector<ItemStruct>>("itemStructs");
    onClickCloseCallback = data.Get<Callback<>>("onClose");
    LayOut(items);
    FitGrid();
}

/// Equipment at the head of the list has its rows to itself.
void Panel_Reward::LayOut(const std::vector<ItemStruct>& items)
{
    bool isInEquipment = true;
    int column = 0;
    Node* row = nullptr;
    for (const ItemStruct& item : items) {
        // The exchange succeeds once, at the first item that is not Equip, and starts a new row
        // there: 5 Equip and then 2 others give rows of 4, 1 and 2.
        if (item.itemType != cfg::ItemType::Equip && std::exchange(isInEquipment, false))
            column = 0;
        if (column++ % kCellsPerRow == 0)
            row = NewRow();
        CommonItemUI* cell = CommonItemUI::Pop(row);
        cell->SetData(item);
        commonItemUIs.emplace_back(cell);
    }
}

Node* Panel_Reward::NewRow()
{
    if (commonParentList.empty())
        commonParentList.emplace_back(Instantiate(ItemParent.Get(), Grid.Get()));
    Node* row = commonParentList.front().Get();
    commonParentList.pop_front();
    row->SetActive(true);
    return row;
}

void Panel_Reward::FitGrid()
{
    Layout::RebuildNow(Grid.Get());
    // A tall grid is shrunk: a height of 2600 gives 1300 / 2600 = 0.5, and the frame becomes 1300
    // tall. Up to 1300 the scale stays 1.
    const float scale = kMostGridHeight / std::max(Grid->GetRect()->Size().y, kMostGridHeight);
    Grid->SetLocalScale({scale, scale});
    RectTransform* frame = Grid->Parent()->GetRect();
    frame->SetSize({frame->Size().x, Grid->GetRect()->Size().y * scale});
}

void Panel_Reward::OnBeforeHide(const UIWindowContextData&)
{
    for (const Ref<CommonItemUI>& cell : std::exchange(commonItemUIs, {}))
        PoolHelper::Push(cell->node);
    // Rebuilt from Grid's children, so it holds used and idle rows alike, none of them twice.
    commonParentList.assign(Grid->Children().begin(), Grid->Children().end());
    for (const Ref<Node>& row : commonParentList)
        row->SetActive(false);
}

void Panel_Reward::OnClickCollider(Node& button)
{
    if (button.name != "Panel")
        return;
    Hide();
    // The field is emptied before the call, so a list opened by the callback keeps its own.
    std::exchange(onClickCloseCallback, {})();
    RewardHelper::ShowNext();
}
