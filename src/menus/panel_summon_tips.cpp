/*
 * Pages through the summon levels and lists the chance of each quality at the level shown.
 * OnInitProperty makes one row for each quality, and ShowLevel fills the same rows again for each
 * page. The window opens at the present summon level; the arrows step from the level held in
 * index, and a click on another collider hides it.
 */
#include "menus/panel_summon_tips.h"

#include "data/localization/localization_mgr.h"
#include "data/tables/table_config_ctr.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/core/resources/resource_manager.h"
#include "progression/managers/shop_mgr.h"
#include "ui/widgets/kq_gray.h"
#include "ui/widgets/kq_tool.h"

REGISTER_COMPONENT(ItemTipsSummon);
REGISTER_COMPONENT(Panel_SummonTips);

namespace {

// Row i stands for the quality with value i + 1, so the count is right only while qualities run
// from 1 to Eternal without a gap.
constexpr int kQualityCount = static_cast<int>(cfg::EquipType::Eternal);

} // namespace

void ItemTipsSummon::Describe(Fields& fields)
{
    fields.Child("Icon", Icon);
    fields.Child("TypeTxt", TypeTxt);
    fields.Child("ProbabilityTxt", ProbabilityTxt);
}

void ItemTipsSummon::SetData(cfg::EquipType equipType, int lottery)
{
    TypeTxt->SetText(LocalizationMgr::GetString(cfg::ToString(equipType)));
    ProbabilityTxt->SetText(KqTool::NumToStringProportion(lottery));
    Icon->sprite = KqTool::GetCommonSprite(static_cast<int>(equipType));
}

void Panel_SummonTips::Describe(Fields& fields)
{
    BaseWindow::Describe(fields);
    fields.Child("LvTxt", LvTxt);
    fields.Child("Grid", Grid);
    fields.Child("LeftBtn", LeftBtn);
    fields.Child("RightBtn", RightBtn);
}

void Panel_SummonTips::OnInitProperty(UIWindowProperty&)
{
    const Ref<ItemTipsSummon> row = ResourceManager::Instance().LoadComponent<ItemTipsSummon>(itemPath);
    for (int i = 0; i < kQualityCount; ++i)
        rows.emplace_back(Instantiate(row->node, Grid.Get())->Get<ItemTipsSummon>());
}

void Panel_SummonTips::OnShow(const UIWindowContextData&)
{
    ShowLevel(ShopMgr::Instance().GetSummonLv());
}

void Panel_SummonTips::OnClickCollider(Node& button)
{
    if (button.name == "LeftBtn")
        ShowLevel(index - 1);
    else if (button.name == "RightBtn")
        ShowLevel(index + 1);
    else
        Hide();
}

void Panel_SummonTips::ShowLevel(int level)
{
    const auto& levels = DesignTables().LB_EquipLotteryConfig;
    const auto lastLevel = std::ssize(levels.DataList());
    // Levels count from 1. An arrow pressed at either end asks for 0 or lastLevel + 1, returns
    // here and leaves the page and index as they are.
    if (level < 1 || level > lastLevel)
        return;
    index = level;
    LvTxt->SetText(LocalizationMgr::Format("level_short", index));
    LeftBtn->SetUseGray(index == 1);
    RightBtn->SetUseGray(index == lastLevel);
    // The level's list needs an entry for each row: row 0 shows quality 1 with entry 0.
    for (int i = 0; i < kQualityCount; ++i)
        rows[i]->SetData(static_cast<cfg::EquipType>(i + 1), levels[index].EquipLotteryList.at(i));
}
