#pragma once

#include "engine/scene/component.h"

class Button;
class Image;
class Text;
class WeaponMainClassData;
class WeaponMainItemUIBase1;

/// A weapon's card on the weapon tab: locked, upgradable, at its top level, or blank.
class WeaponMainItemUI final : public Component {
public:
    /// Null for a blank card.
    void SetItemData(const WeaponMainClassData* weapon);

    void Describe(Fields& fields) override;

private:
    void ShowOnly(const Node* group);
    void ShowIdentity();
    void ShowLocked();
    void ShowUpgradable();
    void ShowTopLevel();
    void Upgrade();

    Ref<Node> UnLock, MaxUnLock, Lock, Null;
    Ref<Text> NameTxt, LevelTxt, CurAttackTxt, NextAttackTxt, LockInfoTxt, MaxNameTxt, MaxLevelTxt,
        MaxAttackTxt;
    Ref<Image> WeaponBgUp, WeaponUp, UnLockIcon, MaxLockIcon, LockIcon;
    Ref<Button> UpBtn;
    Ref<WeaponMainItemUIBase1> upGrid1, upGrid2;
    bool IsInit = false;
    const WeaponMainClassData* weaponMainClass = nullptr;
};
