/*
 * Declares a window whose event handler just raises a flag, leaving the redraw to OnUpdate.
 */
#pragma once

#include "ui/windows/window_opener.h"

class RecyclingGrid;

/// The weapon tab, where blueprints raise each weapon's permanent level.
class Panel_MenuWeapon final : public BaseWindow {
public:
    static constexpr UIResPathAttribute kResPath{"UIPrefabs/Panel_MenuWeapon/Panel_MenuWeapon"};

    void Describe(Fields& fields) override;

private:
    void OnInitProperty(UIWindowProperty& property) override;
    void OnShow(const UIWindowContextData& data) override;
    void OnHide(const UIWindowContextData& data) override;
    void OnUpdate() override;

    void SetRefresh() { refresh = true; }
    void Refresh();

    Ref<RecyclingGrid> gridView;
    // Raised by SetRefresh and cleared by Refresh, so a show that has just drawn the grid leaves
    // no redraw pending.
    bool refresh = false;
};
