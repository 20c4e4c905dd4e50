/*
 * Declares the window that raises one PlayerEquipClassData slot, together with the helper that
 * opens it. ShowEquipUp puts the slot into the opening context under a string key, so whoever
 * reads it there must ask for the same key and the same pointer type.
 */
#pragma once

#include "ui/windows/window_opener.h"

class Button;
class EquipUpBase1;
class KqGray;
class PlayerEquipClassData;
class Text;

/// Raises the level of one worn slot.
class Panel_EquipUp final : public BaseWindow {
public:
    static constexpr UIResPathAttribute kResPath{"UIPrefabs/Panel_MenuEquip/Panel_EquipUp"};

    void Describe(Fields& fields) override;

private:
    void OnInitProperty(UIWindowProperty&) override {}
    void OnShow(const UIWindowContextData& data) override;
    void OnHide(const UIWindowContextData& data) override;
    void OnUpdate() override;
    void OnClickCollider(Node& button) override;

    // Only raises a flag and draws nothing itself, so several calls in a row cost no more than
    // one.
    void SetRefresh() { refresh = true; }
    void Refresh();
    void RefreshPiece();
    void RefreshCost();

    PlayerEquipClassData* playerEquipClassData = nullptr;
    Ref<Text> LvTxt, TitleTxt, NameTxt, ValueTxt, ValueNameTxt, ValueInfoTxt;
    Ref<EquipUpBase1> equipUpBase1, equipUpBase2;
    Ref<Button> MaxLvBtn, UpLvBtn;
    Ref<KqGray> MaxLvTxt, UpLvTxt;
    Ref<Image> ValueImg, EquipBg, Icon, MaterialImg, UpResImg;
    Ref<Node> TopLevel;
    bool refresh = false;
};

struct EquipUpHelper : WindowOpener<Panel_EquipUp> {
    static void ShowEquipUp(PlayerEquipClassData& slot)
    {
        // A pointer is passed, not a copy, so the slot must outlive its use by the window.
        Open(Context().Add("PlayerEquipClassData", &slot));
    }
};
