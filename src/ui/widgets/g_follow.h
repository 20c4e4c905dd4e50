#pragma once

#include "engine/core/math.h"
#include "engine/ui/widget.h"

/// Keeps the offset in the world that it had from another node before its first frame.
class GFollow final : public Component {
public:
    Ref<Node> followTrans;

    void Describe(Fields& fields) override;

private:
    void Started() override;
    void LateUpdate() override;

    Vector2 temp;
};

struct IGFollow_UI {
    virtual RectTransform* GetFollow() = 0;
};

/// The same, between anchored positions.
class GFollow_UI final : public Widget {
public:
    Ref<RectTransform> followTrans;

    // The offset stays.
    void ReSetFollowTrans(RectTransform* rect) { followTrans = rect; }
    void ReSetFollowTrans(IGFollow_UI* source) { followTrans = source->GetFollow(); }

    void Describe(Fields& fields) override;

private:
    void Started() override;
    void LateUpdate() override;

    Vector2 temp;
};
