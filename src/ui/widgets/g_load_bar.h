/*
 * Passes a value on to its slider, which must be set before SetValue runs.
 */
#pragma once

#include "engine/ui/slider.h"

class GLoadBar final : public Component {
public:
    Ref<Slider> slider;

    void SetValue(float value) { slider->SetValue(value); }
    void Describe(Fields& fields) override;
};
