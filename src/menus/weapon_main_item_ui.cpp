/*
 * Paints a weapon's card, which has four groups of nodes and shows one at a time. SetItemData
 * picks the group from the weapon's state, fills its texts and sprites, and switches it on last.
 * The card listens to no event, so its owner has to call SetItemData again after a change. A click
 * on the upgrade button goes to WeaponMgr by the weapon's id.
 */
#include "menus/weapon_main_item_ui.h"

#include "data/localization/localization_mgr.h"
#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/sound/menu_cue.h"
#include "menus/cost_line.h"
#include "progression/managers/weapon_mgr.h"
#include "ui/widgets/kq_gray.h"
#include "ui/widgets/kq_tool.h"
#include "ui/widgets/ui_helper.h"

REGISTER_COMPONENT(WeaponMainItemUI);

namespace {

// Sprites are found by name: the prefix "weaponup_" and the id 3 give "weaponup_3".
const Sprite* WeaponSprite(std::string_view prefix, const WeaponMainClassData& weapon)
{
    return UIHelper::GetSprite("Main", fmt::format("{}{}", prefix, weapon.GetId()));
}

} // namespace

void WeaponMainItemUI::Describe(Fields& fields)
{
    fields.Child("UnLock", UnLock);
    fields.Child("MaxUnLock", MaxUnLock);
    fields.Child("Lock", Lock);
    fields.Child("Null", Null);
    fields.Child("NameTxt", NameTxt);
    fields.Child("LevelTxt", LevelTxt);
    fields.Child("CurAttackTxt", CurAttackTxt);
    fields.Child("NextAttackTxt", NextAttackTxt);
    fields.Child("LockInfoTxt", LockInfoTxt);
    fields.Child("MaxNameTxt", MaxNameTxt);
    fields.Child("MaxLevelTxt", MaxLevelTxt);
    fields.Child("MaxAttackTxt", MaxAttackTxt);
    fields.Child("WeaponBgUp", WeaponBgUp);
    fields.Child("WeaponUp", WeaponUp);
    fields.Child("UnLockIcon", UnLockIcon);
    fields.Child("MaxLockIcon", MaxLockIcon);
    fields.Child("LockIcon", LockIcon);
    fields.Child("UpBtn", UpBtn);
    fields.Child("upGrid1", upGrid1, "UpGrid1");
    fields.Child("upGrid2", upGrid2, "UpGrid2");
}

void WeaponMainItemUI::SetItemData(const WeaponMainClassData* weapon)
{
    // A card can be filled many times but needs its handler once. The exchange returns false on
    // the first call and true from then on, so later calls add no second handler.
    if (!std::exchange(IsInit, true))
        UpBtn->onClick.Add({this, &WeaponMainItemUI::Upgrade});
    // Stored before the null check, so a card that turns blank also drops its former weapon.
    weaponMainClass = weapon;
    if (!weapon)
        return ShowOnly(Null.Get());
    ShowIdentity();
    // The lock is tested first, so a locked weapon shows as locked whatever its level says.
    if (!weapon->IsUnlock())
        ShowLocked();
    else if (weapon->IsMaxLv())
        ShowTopLevel();
    else
        ShowUpgradable();
}

void WeaponMainItemUI::ShowOnly(const Node* group)
{
    // Switches one group on and the other three off in a single pass. Null is an ordinary node
    // here, not a null pointer.
    for (const Ref<Node>& each : {UnLock, MaxUnLock, Lock, Null})
        each->SetActive(each.Get() == group);
}

void WeaponMainItemUI::ShowIdentity()
{
    // Fills the icons of all three weapon groups, whichever is shown next, so the methods below
    // need not set them.
    for (const Ref<Image>& icon : {UnLockIcon, MaxLockIcon, LockIcon})
        icon->SetNativeSprite(WeaponSprite("weapon_", *weaponMainClass));
    for (const Ref<Text>& name : {NameTxt, MaxNameTxt})
        name->SetText(LocalizationMgr::GetString(weaponMainClass->weaponData->Name));
}

void WeaponMainItemUI::ShowLocked()
{
    LockInfoTxt->SetText(
        LocalizationMgr::Format("Level {0} unlocked", weaponMainClass->weaponData->LvUnlock));
    ShowOnly(Lock.Get());
}

void WeaponMainItemUI::ShowUpgradable()
{
    const WeaponMainClassData& weapon = *weaponMainClass;
    LevelTxt->SetText(LocalizationMgr::Format("level_short", weapon.GetLv()));
    CurAttackTxt->SetText(KqTool::NumToStringK(weapon.GetCurAttack()));
    NextAttackTxt->SetText(KqTool::NumToStringK(weapon.GetNextAttack()));
    // The card has two grids, so the row needs at least two entries; further ones are not shown.
    upGrid1->SetItemData(weapon.weaponMainData->UpDatas.at(0));
    upGrid2->SetItemData(weapon.weaponMainData->UpDatas.at(1));
    WeaponBgUp->sprite = WeaponSprite("weaponbgup_", weapon);
    WeaponUp->SetNativeSprite(WeaponSprite("weaponup_", weapon));
    // Worked out at each fill, so the gray state is as old as the last SetItemData.
    UpBtn->node->Get<KqGray>()->SetUseGray(!WeaponMgr::Instance().IsUp(weapon));
    ShowOnly(UnLock.Get());
}

void WeaponMainItemUI::ShowTopLevel()
{
    MaxLevelTxt->SetText(LocalizationMgr::Format("level_short", weaponMainClass->GetLv()));
    MaxAttackTxt->SetText(KqTool::NumToStringK(weaponMainClass->GetCurAttack()));
    ShowOnly(MaxUnLock.Get());
}

void WeaponMainItemUI::Upgrade()
{
    // Ends a click on a blank card, whose pointer is null.
    if (!weaponMainClass)
        return;
    WeaponMgr::Instance().UpWeapon(weaponMainClass->GetId());
    MenuCue::Play(MenuCue::Upgrade);
}
