#pragma once

#include "engine/ui/widget.h"

/// Lets what is below it be laid out for a screen of another size: it covers the screen, scaled to suit.
class CanvasScaler final : public Widget {
public:
    Vector2 referenceSize{1080, 1920};
    /// 0 keeps the reference width, 1 the reference height.
    float match = 0;

    void Describe(Fields& fields) override;

private:
    void LateUpdate() override;
};

/// Keeps all of its scaler's reference area on the screen, whatever the screen's shape.
class UIAdaptor final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Created() override { Adapt(); }
    void Update() override;
    void Adapt();

    Ref<CanvasScaler> m_CanvasScaler;
    Vector2 lastScreenSize;
};
