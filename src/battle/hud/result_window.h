#pragma once

#include "ui/windows/window_opener.h"

class Text;

/// Shows the gold of a finished run. Closing it is what takes the game back to the menu.
class ResultWindow : public BaseWindow {
public:
    static UIWindowContextData MakeShowData(int goldNum, Callback<> onClose);

    void Describe(Fields& fields) override;

protected:
    void OnInitProperty(UIWindowProperty&) override {}
    void OnBeforeShow(const UIWindowContextData& data) override;
    /// Runs the close action, once, and hides the window.
    void Finish();

    int gold = 0;
    Callback<> onClickCloseCallback;

private:
    Ref<Text> txt_Gold;
};
