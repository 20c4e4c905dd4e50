/*
 * Fills two kinds of cell from a weapon buff's table row: one that only shows the icon, and one
 * that also names the buff and lets the player take it. A click on the second writes the row's id
 * to the weapon through its level, then hides the selection window.
 */
#include "menus/skill_cells.h"

#include "data/localization/localization_mgr.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menus/panel_weapon_skill_select.h"
#include "progression/models/level_class_data.h"
#include "ui/widgets/ui_helper.h"

REGISTER_COMPONENT(SkillItemUI);
REGISTER_COMPONENT(SkillChooseBtn);

namespace {

void ShowBuff(Image& icon, const cfg::WeaponBuffData& buff)
{
    icon.sprite = UIHelper::GetSprite("Weapon", buff.SpriteName);
    // Sizes the icon to the sprite just assigned, so it has to come second.
    icon.SetNativeSize();
}

} // namespace

void SkillItemUI::Describe(Fields& fields)
{
    fields.Child("Icon", Icon);
}

void SkillItemUI::SetData(const cfg::WeaponBuffData& buff)
{
    weaponBuffData = &buff;
    ShowBuff(*Icon, buff);
}

void SkillChooseBtn::Describe(Fields& fields)
{
    fields.Child("ChooseBtn", ChooseBtn);
    fields.Child("Skill_Txt", Skill_Txt);
    fields.Child("Info_Txt", Info_Txt);
    fields.Child("Icon", Icon);
}

void SkillChooseBtn::Started()
{
    ChooseBtn->onClick.Add({this, &SkillChooseBtn::ChooseBtnAction});
}

void SkillChooseBtn::SetData(std::shared_ptr<WeaponClassData> weapon, const cfg::WeaponBuffData& buff)
{
    weaponClassData = std::move(weapon);
    weaponBuffData = &buff;
    Skill_Txt->SetText(LocalizationMgr::GetString(buff.NameKey));
    Info_Txt->SetText(LocalizationMgr::GetString(buff.Detial));
    ShowBuff(*Icon, buff);
}

void SkillChooseBtn::ChooseBtnAction()
{
    // Started wires the button whether or not SetData has run, so a click on an unfilled cell ends
    // here.
    if (!weaponBuffData)
        return;
    weaponClassData->levelClassData->SetWeaponBuff(*weaponClassData, weaponBuffData->Id);
    WeaponSkillSelectHelper::Hide();
}
