#pragma once

#include "battle/hud/result_window.h"

/// Shows the gold of a lost run, which is banked already, and hands it to the preparation screen to fly in.
/// A video doubles it.
class Panel_GameFail final : public ResultWindow {
public:
    static constexpr UIResPathAttribute kResPath{"UIPrefabs/Panel_GameFail/Panel_GameFail"};
    /// The gold it has shown, as it closes, for the preparation screen to fly in.
    static inline EngineLocal<Signal<int>> onGoldToFly;

private:
    void OnClickCollider(Node& button) override;
    void BankDouble();
    void Close(int shownGold);
};

/// Hide takes the window away without banking anything or running its close action.
struct Panel_GameFailHelper : WindowOpener<Panel_GameFail> {
    static void Show(int goldNum, bool isPassAnyStronghold, Callback<> onClose)
    {
        Open(ResultWindow::MakeShowData(goldNum, std::move(onClose))
                 .Add("isPassAnyStronghold", isPassAnyStronghold));
    }
};
