#pragma once

#include "framework/core/vessa_singleton.h"

class Button;

namespace Game::UI {

/// Rests buttons, and wakes them again whether or not they are shown by then.
class Kq_BtnControl final : public VessaSingleton<Kq_BtnControl> {
public:
    /// A button that is resting starts its rest anew.
    void AddClickInterval(Button* button, float interval);

private:
    struct BtnItem {
        Ref<Button> btn;
        float interval;
        float timer = 0;
    };

    void OnInit() override {}
    void Update() override;

    std::vector<BtnItem> m_btnList;
};

} // namespace Game::UI

using Game::UI::Kq_BtnControl;
