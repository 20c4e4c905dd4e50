#pragma once

#include "engine/scene/component.h"

class Renderer;
class SkeletonAnimation;

class WeaponOutlineBase : public Component {
public:
    virtual void ShowOutline() = 0;
    virtual void Hideutline() = 0;
};

/// Outlines a weapon's skeleton, or its renderers when it has none. Every renderer has a material of its own,
/// so other weapons of the kind stay as they are.
class WeaponOutlineComponent final : public WeaponOutlineBase {
public:
    std::vector<Ref<Renderer>> render;
    Ref<SkeletonAnimation> skeletonAnimation;

    void ShowOutline() override { SetOutline(true); }
    void Hideutline() override { SetOutline(false); }

    void Describe(Fields& fields) override;

private:
    void SetOutline(bool isOn);
};
