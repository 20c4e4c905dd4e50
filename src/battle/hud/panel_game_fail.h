#pragma once

#include "battle/hud/result_window.h"

/// Hands the gold of a lost run to the preparation screen; a video doubles it.
class Panel_GameFail final : public ResultWindow {
public:
    static constexpr UIResPathAttribute kResPath{"UIPrefabs/Panel_GameFail/Panel_GameFail"};

private:
    void OnClickCollider(Node& button) override;
    void BankDouble();
    void Bank(int amount);
};

/// Hide takes the window away without banking anything or running its close action.
struct Panel_GameFailHelper : WindowOpener<Panel_GameFail> {
    static void Show(int goldNum, bool isPassAnyStronghold, Callback<> onClose)
    {
        Open(ResultWindow::MakeShowData(goldNum, std::move(onClose))
                 .Add("isPassAnyStronghold", isPassAnyStronghold));
    }
};
