#pragma once

#include "ui/windows/window_opener.h"

/// The settings button, which stays above every screen, and fades with it when a window shades it.
class Panel_PopupSet final : public BaseWindow {
public:
    static constexpr UIResPathAttribute kResPath{"UIPrefabs/Panel_PopupSet/Panel_PopupSet"};

    void Describe(Fields& fields) override;

private:
    void OnInitProperty(UIWindowProperty& property) override;
    void OnClickCollider(Node& button) override;
    void OnUpdate() override;

    Ref<Node> GMBtn;
};
