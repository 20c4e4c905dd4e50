/*
 * Fills a grid with one cell per grantable thing and applies the testers' choices to the running
 * game. GetInitData builds the list, the grid turns its indices into GM_Item cells, and a tap on a
 * cell hands its item to Panel_GM::Choose, which keeps it until the AddReward button grants it.
 * Speed and level take a separate path: they are read from their input fields when their button is
 * pressed, and bad text ends in a notice instead of a change.
 */
#include "menus/panel_gm.h"

#include "data/tables/table_config_ctr.h"
#include "engine/core/numbers.h"
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/recycling_grid.h"
#include "progression/managers/reward_mgr.h"
#include "progression/save/level_mgr.h"
#include "ui/widgets/notice_helper.h"
#include "ui/widgets/ui_helper.h"

#include <fmt/core.h>

#include <cmath>

REGISTER_COMPONENT(GM_Item);
REGISTER_COMPONENT(Panel_GM);

namespace {

constexpr int kAmount = 99999;

// Each row is built here with the same amount, so the table rows supply only the id.
cfg::LB_ItemType Entry(cfg::ItemType kind, int id)
{
    cfg::LB_ItemType entry;
    entry.Type = kind;
    entry.Id = id;
    entry.Num = kAmount;
    return entry;
}

std::string Caption(const ItemStruct& item)
{
    return fmt::format("{}+{}", item.name, item.num);
}

} // namespace

void GM_Item::Describe(Fields& fields)
{
    fields.Child("TextName", TextName);
    fields.Child("Icon", Icon);
}

void GM_Item::Started()
{
    // The click reads itemStruct when it happens, not when it is registered, so a cell that is
    // given new data by SetItemData grants what it currently shows. The cell must sit below a
    // Panel_GM in the tree.
    node->Get<Button>()->onClick.Add({this, [this] { node->GetInParents<Panel_GM>()->Choose(itemStruct); }});
}

void GM_Item::SetItemData(const cfg::LB_ItemType& entry)
{
    itemStruct = RewardMgr::Instance().GetItemStruct(entry);
    TextName->SetText(Caption(itemStruct));
    // Run gold is described without an icon.
    Icon->sprite = itemStruct.icon ? itemStruct.icon : UIHelper::GetSprite("Main", "token_1");
}

void Panel_GM::Describe(Fields& fields)
{
    BaseWindow::Describe(fields);
    fields.Child("GridViewItem", GridViewItem);
    fields.Child("ItemTxt", ItemTxt);
    fields.Child("InputFieldSpeed", InputFieldSpeed);
    fields.Child("InputFieldLevel", InputFieldLevel);
}

void Panel_GM::OnInitProperty(UIWindowProperty&)
{
    // The list has to be filled first, because the grid is told its size on the next line and uses
    // its indices to look up the entries.
    GetInitData();
    GridViewItem->Init(static_cast<int>(lB_ItemTypes.size()), [this](RecyclingGrid& grid, int index) {
        Node* cell = grid.NewCell("GmItem");
        cell->Get<GM_Item>()->SetItemData(lB_ItemTypes.at(index));
        return cell;
    });
}

void Panel_GM::GetInitData()
{
    // Run gold has no table row of its own: it is entered as type None, with the mode whose level
    // receives it as the id.
    for (LevelEnum mode : {LevelEnum::Common, LevelEnum::Boss})
        lB_ItemTypes.push_back(Entry(cfg::ItemType::None, static_cast<int>(mode)));
    for (const cfg::TokenData& token : DesignTables().LB_TokeConfig.DataList())
        lB_ItemTypes.push_back(Entry(cfg::ItemType::Token, token.Id));
    for (const cfg::ItemData& item : DesignTables().LB_ItemConfig.DataList())
        lB_ItemTypes.push_back(Entry(cfg::ItemType::Item, item.Id));
}

void Panel_GM::Choose(const ItemStruct& item)
{
    chooseGMItemData = item;
    ItemTxt->SetText(Caption(item));
}

void Panel_GM::OnClickCollider(Node& button)
{
    if (button.name == "btn_Hide")
        Hide();
    else if (button.name == "AddReward")
        AddReward();
    else if (button.name == "AddSpeed")
        AddSpeed();
    else if (button.name == "AddLevel")
        AddLevel();
}

void Panel_GM::AddReward() const
{
    // An item with amount 0 grants nothing and shows no notice.
    if (chooseGMItemData.num == 0)
        return;
    RewardMgr::Instance().Add(chooseGMItemData);
    NoticeHelper::ShowNotcie("道具添加成功！！！");
}

void Panel_GM::AddSpeed() const
{
    // Text that does not parse becomes 0 and so fails the same check as a typed 0 or -2. The
    // finite test is needed as well, since NaN is not <= 0 and would pass the second half alone.
    const float speed = TryParseFloat(InputFieldSpeed->GetText()).value_or(0);
    if (!std::isfinite(speed) || speed <= 0)
        return NoticeHelper::ShowNotcie("gm_bad_speed");
    Time::SetScale(speed);
    // The notice reads the scale back from Time, so it reports the value in effect and not the
    // typed one.
    NoticeHelper::ShowNotcie("游戏速度修改为：" + FloatText(Time::Scale()));
}

void Panel_GM::AddLevel() const
{
    // "abc" becomes 0 and is refused below, while "12" puts the common mode on level 12. The boss
    // mode is not touched.
    const int level = TryParseInt(InputFieldLevel->GetText()).value_or(0);
    if (level <= 0)
        return NoticeHelper::ShowNotcie("修改关卡失败请输入正确数字");
    LevelClassData& common = LevelMgr::Instance().GetLevelClassData(LevelEnum::Common);
    common.SetLevelId(level);
    common.CaCheSave();
    NoticeHelper::ShowNotcie(fmt::format("已将当前关卡修改{}关卡,请重启!", level));
}
