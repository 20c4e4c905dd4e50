/*
 * Offers a weapon two buffs drawn at random from those WeaponBuffManager lists for it, next to the
 * ones it owns. Show opens the window only when at least two candidates exist, and Refresh counts
 * on that. A watched video draws a new pair, after which Redraw hides the button until the window
 * is shown again.
 */
#include "menus/panel_weapon_skill_select.h"

#include "battle/buffs/weapon_buff_manager.h"
#include "data/tables/table_config_ctr.h"
#include "engine/ui/image.h"
#include "framework/core/utils.h"
#include "menus/skill_cells.h"
#include "progression/models/weapon_class_data.h"
#include "ui/widgets/rewarded_video.h"
#include "ui/widgets/ui_helper.h"

REGISTER_COMPONENT(Panel_WeaponSkillSelect);

namespace {

std::vector<const cfg::WeaponBuffData*> OfferableBuffs(const WeaponClassData& weapon)
{
    return WeaponBuffManager::Instance().GetBuffDatasWithWeapon(weapon.id, weapon.GetSkillInts());
}

} // namespace

void WeaponSkillSelectHelper::Show(const std::shared_ptr<WeaponClassData>& weaponClassData)
{
    // Refresh removes each buff it draws, so a single candidate would leave nothing for the second
    // button.
    if (OfferableBuffs(*weaponClassData).size() > 1)
        Open(Context().Add("WeaponClassData", weaponClassData));
}

void Panel_WeaponSkillSelect::Describe(Fields& fields)
{
    BaseWindow::Describe(fields);
    fields.Child("SkillGrid", SkillGrid);
    fields.Child("skillChooseBtn1", skillChooseBtn1, "SkillBtn1");
    fields.Child("skillChooseBtn2", skillChooseBtn2, "SkillBtn2");
    fields.Child("ADBtn", ADBtn);
    fields.Child("BuffIcon", BuffIcon);
}

void Panel_WeaponSkillSelect::OnInitProperty(UIWindowProperty&)
{
    for (SkillItemUI* cell : SkillGrid->GetAllInTree<SkillItemUI>(true))
        skillItemUIs.emplace_back(cell);
}

void Panel_WeaponSkillSelect::OnAfterShow(const UIWindowContextData& data)
{
    weaponClassData = data.Get<std::shared_ptr<WeaponClassData>>("WeaponClassData");
    ADBtn->SetActive(true);
    Refresh();
}

void Panel_WeaponSkillSelect::Refresh()
{
    std::vector<int> owned = weaponClassData->GetSkillInts();
    // Only this copy is sorted; the weapon's own order stays as it is.
    std::sort(owned.begin(), owned.end());
    for (size_t i = 0; i < skillItemUIs.size(); ++i) {
        // The cells are a fixed set collected at setup: with 3 owned buffs, cells 0 to 2 are
        // filled and the rest hidden.
        skillItemUIs[i]->node->SetActive(i < owned.size());
        if (i < owned.size())
            skillItemUIs[i]->SetData(DesignTables().LB_WeaponBuffConfig[owned[i]]);
    }

    auto candidates = OfferableBuffs(*weaponClassData);
    for (const Ref<SkillChooseBtn>& offer : {skillChooseBtn1, skillChooseBtn2}) {
        const auto drawn = candidates.begin() + Utils::GetRandom(static_cast<int>(candidates.size()));
        offer->SetData(weaponClassData, **drawn);
        // Comes after SetData, since erasing makes the iterator invalid. With the drawn buff gone,
        // the second button cannot be given the same one.
        candidates.erase(drawn);
    }

    BuffIcon->sprite = UIHelper::GetSprite("Main", "weaponbuff_" + std::to_string(weaponClassData->id));
    BuffIcon->SetNativeSize();
}

void Panel_WeaponSkillSelect::OnClickCollider(Node& button)
{
    if (button.name == "ADBtn")
        RewardedVideo::Offer({this, &Panel_WeaponSkillSelect::Redraw});
}

void Panel_WeaponSkillSelect::Redraw()
{
    // A choice made before the video began may have left fewer than two buffs to offer.
    if (!IsShown())
        return;
    ADBtn->SetActive(false);
    Refresh();
}
