/*
 * Turns a weapon's outline on or off by switching a shader keyword, on the skeleton's material if
 * there is a skeleton and otherwise on that of each listed renderer.
 */
#include "battle/weapons/weapon_outline.h"

#include "engine/animation/skeleton_animation.h"
#include "engine/scene/fields.h"

REGISTER_COMPONENT(WeaponOutlineBase);
REGISTER_COMPONENT(WeaponOutlineComponent);

void WeaponOutlineComponent::SetOutline(bool isOn)
{
    constexpr std::string_view kKeyword = "_Outline_ON";
    if (skeletonAnimation) {
        skeletonAnimation->material.SetKeyword(kKeyword, isOn);
        return;
    }
    for (const Ref<Renderer>& renderer : render)
        renderer->material.SetKeyword(kKeyword, isOn);
}

void WeaponOutlineComponent::Describe(Fields& fields)
{
    fields("render", render);
    fields("skeletonAnimation", skeletonAnimation);
}
