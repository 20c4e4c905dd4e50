/*
 * Fills a pooled reward cell with one of four layouts, chosen by the kind of item. An amount from
 * the tables is first turned into an ItemStruct, so both SetData overloads end in the same code.
 * That code hides the groups, shows the one that fits, and then reads back whether a group is
 * active to decide about the name.
 */
#include "menus/common_item_ui.h"

#include "data/tables/table_config_ctr.h"
#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/core/pools/pool_helper.h"
#include "progression/managers/reward_mgr.h"
#include "ui/widgets/kq_tool.h"

#include <algorithm>
#include <array>

REGISTER_COMPONENT(CommonItemUI);

CommonItemUI* CommonItemUI::Pop(Node* parent)
{
    const Ref<Node> cell = PoolHelper::Pop(kPath);
    cell->SetParent(parent, false);
    // The cell may have been used before under another parent, so its scale and active state are
    // set afresh.
    cell->SetLocalScale({1, 1});
    cell->SetActive(true);
    return cell->Get<CommonItemUI>();
}

void CommonItemUI::Describe(Fields& fields)
{
    fields.Child("EquipObj", EquipObj);
    fields.Child("EquipBg", EquipBg);
    fields.Child("EquipIcon", EquipIcon);
    fields.Child("EquipUpObj", EquipUpObj);
    fields.Child("EquipUpIcon", EquipUpIcon);
    fields.Child("EquipUpNum", EquipUpNum);
    fields.Child("WeaponUpObj", WeaponUpObj);
    fields.Child("WeaponUpBg", WeaponUpBg);
    fields.Child("WeaponUpIcon", WeaponUpIcon);
    fields.Child("WeaponUpNum", WeaponUpNum);
    fields.Child("TokenObj", TokenObj);
    fields.Child("TokenIcon", TokenIcon);
    fields.Child("TokenNum", TokenNum);
    fields.Child("NameTxt", NameTxt);
}

void CommonItemUI::SetData(const cfg::LB_ItemType& amount, bool numStore)
{
    SetData(RewardMgr::Instance().GetItemStruct(amount), numStore);
}

void CommonItemUI::SetData(const ItemStruct& item, bool)
{
    // Starting with nothing shown means that a kind without a branch below leaves the cell blank,
    // not with the previous item in it.
    ShowOnly(nullptr);
    if (item.itemType == cfg::ItemType::Token) {
        ShowOnly(TokenObj.Get());
        TokenIcon->sprite = item.icon;
        TokenNum->SetText(KqTool::NumToStringK(item.num));
    } else if (item.itemType == cfg::ItemType::Item) {
        SetMaterial(item);
    } else if (item.itemType == cfg::ItemType::Equip) {
        ShowOnly(EquipObj.Get());
        EquipBg->sprite = item.equipRewardBg;
        EquipIcon->sprite = item.icon;
        EquipIcon->SetNativeSize();
    }
    // The branches may have matched nothing, and then the name is hidden along with the groups.
    const bool isShown = std::ranges::any_of(std::array{EquipObj, EquipUpObj, WeaponUpObj, TokenObj},
                                             [](const Ref<Node>& group) { return group->IsActive(); });
    NameTxt->node->SetActive(isShown);
    NameTxt->SetText(item.name);
}

void CommonItemUI::SetMaterial(const ItemStruct& item)
{
    const auto fill = [&](const Node* group, Image& icon, Text& count) {
        ShowOnly(group);
        icon.sprite = item.icon;
        icon.SetNativeSize();
        count.SetText(KqTool::NumToStringK(item.num));
    };
    // The table row picks the layout: WeaponUp also has a background to set, EquipUp has not, and
    // any other use leaves the four groups hidden.
    const cfg::ItemUpType use = DesignTables().LB_ItemConfig[item.id].ItemType;
    if (use == cfg::ItemUpType::WeaponUp) {
        fill(WeaponUpObj.Get(), *WeaponUpIcon, *WeaponUpNum);
        WeaponUpBg->sprite = item.bg;
    } else if (use == cfg::ItemUpType::EquipUp) {
        fill(EquipUpObj.Get(), *EquipUpIcon, *EquipUpNum);
    }
}

void CommonItemUI::ShowOnly(const Node* group)
{
    // One pass shows the wanted group and hides the rest, so a reused cell cannot show two layouts
    // at once.
    for (const Ref<Node>& each : {EquipObj, EquipUpObj, WeaponUpObj, TokenObj})
        each->SetActive(each == group);
}
