/*
 * Loads the animation curves from a JSON asset when the component initialises: OnInit stores what
 * ReadAsset returns, and ReadAsset hands the document's root to ReadCurves, which fills the curves
 * one by one by key.
 */
#include "data/tables/config_controller.h"

#include "engine/resources/resources.h"
#include "engine/scene/component_registry.h"

REGISTER_COMPONENT(ConfigController);

namespace {

constexpr std::string_view kAssetPath = "Config/AnimationCurConfig";

AnimationCurConfig ReadCurves(JsonValue json)
{
    AnimationCurConfig curves;
    // The JSON key doubles as the name given to Within, so the two cannot drift apart.
    const auto read = [&](std::string_view name, Curve& curve) {
        Within(name, [&] { Read(json[name], curve); });
    };
    read("uniformSpeed", curves.uniformSpeed);
    read("acceleration", curves.acceleration);
    read("acceleration_Flat", curves.acceleration_Flat);
    read("acceleration_Steep", curves.acceleration_Steep);
    read("deceleration", curves.deceleration);
    read("accelerateThenDecelerate", curves.accelerateThenDecelerate);
    read("overshoot", curves.overshoot);
    read("overshoot_Bigger", curves.overshoot_Bigger);
    read("charge_acceleration", curves.charge_acceleration);
    read("cycle_Simple", curves.cycle_Simple);
    read("cycle_Steep", curves.cycle_Steep);
    return curves;
}

} // namespace

std::optional<AnimationCurConfig> ConfigController::ReadAsset()
{
    if (const auto asset = Resources::Document(kAssetPath))
        return Within(kAssetPath, [&] { return ReadCurves(asset->Root()); });
    // This empty result is what makes GetAnimationCurConfig return null, so its callers need a
    // null check.
    return std::nullopt;
}

void ConfigController::OnInit()
{
    animationCurConfig = ReadAsset();
}
