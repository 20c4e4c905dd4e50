#pragma once

#include "ui/windows/window_opener.h"

class EquipClassData;
class EquipReplaceItemUI;

/// Sets a bag piece beside the one worn in its slot, and offers to wear it.
class Panel_EquipReplace final : public BaseWindow {
public:
    static constexpr UIResPathAttribute kResPath{"UIPrefabs/Panel_MenuEquip/Panel_EquipReplace"};

    void Describe(Fields& fields) override;

private:
    void OnInitProperty(UIWindowProperty&) override {}
    void OnShow(const UIWindowContextData& data) override;
    void OnClickCollider(Node& button) override;

    void Wear();

    Ref<EquipReplaceItemUI> equipReplaceItemUI1, equipReplaceItemUI2;
    std::shared_ptr<EquipClassData> replace;
};

struct EquipReplaceUpHelper : WindowOpener<Panel_EquipReplace> {
    static void ShowEquipUp(std::shared_ptr<EquipClassData> piece)
    {
        Open(Context().Add("EquipClassData", std::move(piece)));
    }
};
