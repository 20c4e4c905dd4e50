/*
 * Raises the weapon of a box, first by levels and then by stages. SetData takes the weapon and
 * repaints; Refresh decides between the level view, which also serves a weapon at its very end,
 * and the stage view. The click handlers change the weapon but do not repaint, so the new state
 * appears with the next SetData. A stage gained by a weapon without a buff leads on to the buff
 * window.
 */
#include "menus/weapon_up_item_ui.h"

#include "data/localization/localization_mgr.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/sound/menu_cue.h"
#include "menus/panel_weapon_skill_select.h"
#include "progression/models/level_class_data.h"
#include "ui/widgets/kq_tool.h"

#include <fmt/core.h>

REGISTER_COMPONENT(WeaponUpItemUI);

void WeaponUpItemUI::Describe(Fields& fields)
{
    fields.Child("UpGrid", UpGrid);
    fields.Child("weaponLevelUp", weaponLevelUp, "WeaponLevelUp");
    fields.Child("weaponLvBtn", weaponLvBtn, "WeaponLvBtn");
    fields.Child("StageTxt", StageTxt);
    fields.Child("DamageTxt", DamageTxt);
    fields.Child("LvPriceTxt", LvPriceTxt, "PriceTxt");
    fields.Child("MaxTxt", MaxTxt);
    fields.Child("MaxImg", MaxImg);
    fields.Child("weaponStageUp", weaponStageUp, "WeaponStageUp");
    fields.Child("weaponStageBtn", weaponStageBtn, "WeaponStageBtn");
    fields.Child("StageInfoTxt", StageInfoTxt);
    fields.Child("StagePriceTxt", StagePriceTxt);
    fields.Child("NewUp", NewUp);
    fields.Child("OldUp", OldUp);
}

void WeaponUpItemUI::Started()
{
    weaponLvBtn->onClick.Add({this, &WeaponUpItemUI::WeaponLvBtn});
    weaponStageBtn->onClick.Add({this, &WeaponUpItemUI::WeaponStageBtn});
}

void WeaponUpItemUI::SetData(std::shared_ptr<WeaponClassData> data)
{
    weaponClassData = std::move(data);
    Refresh();
}

void WeaponUpItemUI::Refresh()
{
    WeaponClassData& weapon = *weaponClassData;
    // Runs before anything is read, because all the choices and figures below come from the
    // weapon.
    weapon.Refresh();
    const bool isMax = weapon.IsMaxWeapon();
    // A weapon with nothing left to gain may have its levels full too; testing isMax first keeps
    // it out of the stage view.
    const bool isStageDue = !isMax && weapon.IsMaxLvWeapon();

    // A finished weapon lights every pip and one due for a stage lights none. Otherwise the first
    // lv pips are lit: at lv 2 with five pips, i runs from 0 to 4 and only 0 and 1 pass.
    for (int i = 0; Node * pip : UpGrid->Children())
        pip->SetActive(isMax || (!isStageDue && i++ < weapon.lv));
    weaponLevelUp->SetActive(!isStageDue);
    weaponStageUp->SetActive(isStageDue);
    MaxTxt->SetActive(isMax);
    // Despite its name, MaxImg shows only while there are levels left to buy.
    MaxImg->SetActive(!isMax && !isStageDue);

    if (isStageDue)
        ShowStageUp();
    else
        ShowLevelUp(isMax);
}

void WeaponUpItemUI::ShowLevelUp(bool isMax)
{
    const WeaponClassData& weapon = *weaponClassData;
    StageTxt->SetText(LocalizationMgr::Format("level_short", weapon.stage));
    DamageTxt->SetText(KqTool::NumToStringK(weapon.attack));
    // At the end there is no price to show, and the text is left as it was.
    if (!isMax)
        LvPriceTxt->SetText(KqTool::NumToStringK(weapon.GetUpData().UpDatas));
    // A finished weapon is never grayed, though it cannot be raised.
    SetGray(!isMax && !weapon.IsUpWeapon());
}

void WeaponUpItemUI::ShowStageUp()
{
    const WeaponClassData& weapon = *weaponClassData;
    const cfg::WeaponUpData& reached = weapon.GetMaxUpData();
    // Exactly one of the two shows, depending on whether the weapon already has its buff.
    NewUp->SetActive(!weapon.IsChooseSkill());
    OldUp->SetActive(weapon.IsChooseSkill());
    // Shows the step in stages: a row of stage 2 reads as level_short for 2, then for 3.
    StageInfoTxt->SetText(fmt::format("<color=#fffeff>{} > {}</color>",
                                      LocalizationMgr::Format("level_short", reached.Stage),
                                      LocalizationMgr::Format("level_short", reached.Stage + 1)));
    StagePriceTxt->SetText(KqTool::NumToStringK(reached.LevelMax_Ref->UpDatas));
    SetGray(!weapon.IsUpMaxWeapon());
}

void WeaponUpItemUI::WeaponLvBtn()
{
    if (weaponClassData->IsMaxWeapon())
        return;
    weaponClassData->UpWeapon();
    MenuCue::Play(MenuCue::Upgrade);
}

void WeaponUpItemUI::WeaponStageBtn()
{
    // Were the stage not to rise, the placeholder would replace the buff that the weapon has.
    if (weaponClassData->IsMaxWeapon() || !weaponClassData->IsUpMaxWeapon())
        return;
    // Read before the stage rises, so the answer describes the weapon as it was when clicked.
    const bool hasItsBuff = weaponClassData->IsChooseSkill();
    weaponClassData->UpMaxWeapon();
    MenuCue::Play(MenuCue::Upgrade);
    if (hasItsBuff)
        return;
    // The placeholder marks the choice as open: the preparation screen offers it until it is made.
    weaponClassData->levelClassData->SetWeaponBuff(*weaponClassData, WeaponBuffSaveData::kNotChosen);
    // Opened after the placeholder is stored, so that the player's choice overwrites the
    // placeholder and not the reverse.
    WeaponSkillSelectHelper::Show(weaponClassData);
}
