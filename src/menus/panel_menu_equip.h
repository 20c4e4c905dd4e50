/*
 * Declares the equipment tab, which keeps one fixed cell per worn slot and a changing row of
 * pooled cells for the bag. Redraws are requested through a flag and carried out in OnUpdate.
 */
#pragma once

#include "data/tables/table_enums.h"
#include "ui/windows/window_opener.h"

#include <array>

class Button;
class EquipItemUI;
class EquipMaterialsUI;
class KqGray;
class PlayerEquipItemUI;
class Text;

/// The equipment tab: the rider among the four worn slots, and the bag below him.
class Panel_MenuEquip final : public BaseWindow {
public:
    static constexpr UIResPathAttribute kResPath{"UIPrefabs/Panel_MenuEquip/Panel_MenuEquip"};

    void Describe(Fields& fields) override;

private:
    static constexpr int kSlotFirst = 1;
    static constexpr int kQualityFirst = 2;
    // Item ids shown in the material cells, in cell order.
    static constexpr std::array resolveIdList{9, 10, 11, 12};

    void OnInitProperty(UIWindowProperty& property) override;
    void OnShow(const UIWindowContextData& data) override;
    void OnHide(const UIWindowContextData& data) override;
    void OnUpdate() override;
    void OnClickCollider(Node& button) override;

    // Registered as the handler of RefreshEquip, so it stays cheap enough to be called many times
    // in a frame.
    void SetRefresh() { refresh = true; }
    void Refresh();
    void SortBag() const;
    void RefreshBag();
    void SetCellCount(std::size_t count);

    Ref<Text> AttackTxt, HpTxt, SortTxt;
    Ref<Node> PlayerEquipGrid, ScrollEquipParent, ResolveGrid, EmptyBag;
    Ref<Button> EquipBestBtn, ResolveBtn;
    Ref<KqGray> EquipBestTxt, ResolveTxt;
    std::map<cfg::PlayerEquipType, Ref<PlayerEquipItemUI>> playerDic;
    // After a redraw it holds one cell per bag piece, in the same order; while hidden it is empty.
    std::vector<Ref<EquipItemUI>> itemUIList;
    std::vector<Ref<EquipMaterialsUI>> equipMaterialsUIs;
    bool refresh = false;
    int sortIndex = kSlotFirst;
};
