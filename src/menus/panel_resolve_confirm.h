#pragma once

#include "ui/windows/window_opener.h"

/// Asks before the whole bag is dismantled, when it holds a piece better than the one worn.
class Panel_ResolveConfirm final : public BaseWindow {
public:
    static constexpr UIResPathAttribute kResPath{"UIPrefabs/Panel_MenuEquip/Panel_ResolveConfirm"};

private:
    void OnInitProperty(UIWindowProperty& property) override;
    void OnClickCollider(Node& button) override;
};
