#pragma once

#include "engine/core/signal.h"
#include "engine/ui/control.h"

/// A value from left to right.
class Slider : public Control, public IPointerDownHandler, public IDragHandler {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    /// Stretched over the value's share of its parent; or, if it is a filled image, filled to it.
    Ref<RectTransform> fill;
    /// Anchored at the value's share of its parent's width.
    Ref<RectTransform> handle;
    Signal<float> onValueChanged;

    float Value() const { return value; }
    float NormalizedValue() const;
    /// Held to the range.
    void SetValue(float newValue, bool notify = true);

    void OnPointerDown(PointerEvent& event) override { OnDrag(event); }
    void OnPotentialDrag(PointerEvent& event) override { event.useDragThreshold = false; }
    void OnDrag(PointerEvent& event) override;
    void Describe(Fields& fields) override;

protected:
    void Enabled() override { ShowValue(); }

private:
    void ShowValue();

    float value = 0;
};
