#pragma once

#include "engine/ui/widget.h"

/// Places its object by the span of a row of rectangles: a quarter of it to the left of the rightmost one.
class GUICentering final : public Widget {
public:
    bool isUseOnStart = true;
    /// Its children, unless the template lists others.
    std::vector<Ref<RectTransform>> childRectTransforms;

    void Centering();
    void Describe(Fields& fields) override;

private:
    void Created() override;
};
