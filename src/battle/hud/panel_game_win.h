#pragma once

#include "battle/hud/result_window.h"

/// Shows what the gold of a won run has turned into. The driver banked it as the run was won.
class Panel_GameWin final : public ResultWindow {
public:
    static constexpr UIResPathAttribute kResPath{"UIPrefabs/Panel_GameWin/Panel_GameWin"};

    void Describe(Fields& fields) override;

private:
    void OnBeforeShow(const UIWindowContextData& data) override;
    void OnClickCollider(Node& button) override;

    Ref<Text> txt_Convert;
    int convert = 0;
};

struct Panel_GameWinHelper : WindowOpener<Panel_GameWin> {
    static void Show(int goldNum, Callback<> onClose)
    {
        Open(ResultWindow::MakeShowData(goldNum, std::move(onClose)));
    }
};
