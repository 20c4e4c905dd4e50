#pragma once

#include "ui/windows/window_opener.h"

class Text;

/// Where a dragged box is dropped to sell it.
class Panel_BoxRecycle final : public BaseWindow {
public:
    static constexpr UIResPathAttribute kResPath{"UIPrefabs/Panel_BoxRecycle/Panel_BoxRecycle"};

    void Describe(Fields& fields) override;

private:
    void OnInitProperty(UIWindowProperty& property) override;
    void OnAfterShow(const UIWindowContextData& data) override;

    Ref<Text> RecycleTxt;
};

struct Panel_BoxRecycleHelper : WindowOpener<Panel_BoxRecycle> {
    /// `gold` is the refund.
    static void Show(int gold)
    {
        Context().data = gold;
        Open(Context());
    }
};
