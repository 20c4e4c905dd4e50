/*
 * Writes one price entry, leaving it to the subclasses how the needed figure is printed.
 */
#include "menus/cost_line.h"

#include "engine/scene/fields.h"
#include "engine/ui/text.h"
#include "progression/managers/reward_mgr.h"
#include "ui/widgets/kq_tool.h"

#include <fmt/core.h>

REGISTER_COMPONENT(CostLine);
REGISTER_COMPONENT(EquipUpBase1);
REGISTER_COMPONENT(WeaponMainItemUIBase1);

void CostLine::Describe(Fields& fields)
{
    fields.Child("NumTxt", NumTxt);
}

void CostLine::SetItemData(const cfg::LB_ItemType& cost)
{
    const ItemStruct item = RewardMgr::Instance().GetItemStruct(cost);
    // Holding exactly the needed amount counts as enough. With 3 held and 5 needed the held figure
    // is red; with 5 held it is green. The needed figure stays outside the colour tag.
    NumTxt->SetText(fmt::format("<color=#{}>{}</color>/{}", item.numStore < item.num ? "ff5d5d" : "7cff68",
                                KqTool::NumToStringK(item.numStore), NeededText(item.num)));
}

std::string EquipUpBase1::NeededText(int needed) const
{
    return std::to_string(needed);
}

std::string WeaponMainItemUIBase1::NeededText(int needed) const
{
    return KqTool::NumToStringK(needed);
}
