#pragma once

#include "ui/windows/window_opener.h"

class Text;

/// The settings: music, sound effects and the version.
class Panel_Set final : public BaseWindow {
public:
    static constexpr UIResPathAttribute kResPath{"UIPrefabs/Panel_Set/Panel_Set"};

    void Describe(Fields& fields) override;

private:
    void OnInitProperty(UIWindowProperty& property) override;
    void OnAfterShow(const UIWindowContextData& data) override;
    void OnClickCollider(Node& button) override;

    void RefreshSwitches();

    Ref<Text> Version_Txt;
    // The knobs of the two switches.
    Ref<Node> SoundImg;
    Ref<Node> MusicImg;
};
