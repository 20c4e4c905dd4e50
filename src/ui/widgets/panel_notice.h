#pragma once

#include "ui/windows/base_window.h"

class CanvasGroup;
class Text;

/// The toast's window. It stays shown; only the toast on it comes and goes.
class Panel_Notice final : public BaseWindow {
public:
    static constexpr UIResPathAttribute kResPath{"UIPrefabs/Panel_Notice/Panel_Notice"};

    void __ShowNotice(std::string_view text, float time);
    void __ShowNotiveWithPos(std::string_view text, float x, float y, float time);

    void Describe(Fields& fields) override;

private:
    void OnInitProperty(UIWindowProperty& property) override { property.windowType = UIWindowType::Top; }
    void HideNoticeImg(float time);
    void __HideNotice();

    /// The toast: its plate, with the text on it.
    Ref<CanvasGroup> textCanvasGroup;
    Ref<Text> lb_notice;
    Ref<Node> pos_notice;
};
