#pragma once

#include "engine/core/color.h"
#include "engine/draw/material.h"
#include "engine/ui/widget.h"

class DrawList;

/// Something a canvas draws in its node's rectangle. A plain Graphic draws nothing, but catches touches.
class Graphic : public Widget {
public:
    Color color;
    Material material;
    bool raycastTarget = true;

    /// `tint` is `color`, faded by the canvas groups above. Must change nothing that the simulation reads.
    virtual void Draw(DrawList&, const Affine& /*localToScreen*/, Color /*tint*/) const {}

    void Describe(Fields& fields) override;

protected:
    void Created() override { GetRect(); }
};
