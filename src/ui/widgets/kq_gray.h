#pragma once

#include "engine/scene/component.h"

class Button;
class Graphic;

/// Grays the graphic on its node and, unless told otherwise, keeps clicks from it and its button.
class KqGray final : public Component {
public:
    /// False leaves a gray thing clickable.
    bool m_DefualtRayCast = true;

    bool useGray() const { return m_UseGray; }
    void SetUseGray(bool gray);
    void Apply();

    void Describe(Fields& fields) override;

private:
    void Created() override { Init(); }
    void Enabled() override { Apply(); }
    void Disabled() override;
    void Init();

    Ref<Graphic> m_Graphic;
    Ref<Button> m_Button;
    bool m_UseGray = true;
};
