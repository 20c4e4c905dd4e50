/*
 * Moves the landscape layers with the car. Each MapParallax places itself in LateUpdate from its
 * target's x, and MapCtr gathers the layers and can give them their target.
 */
#include "battle/car/map_parallax.h"

#include "battle/car/car.h"
#include "engine/scene/fields.h"

REGISTER_COMPONENT(MapParallax);
REGISTER_COMPONENT(MapCtr);

void MapParallax::Describe(Fields& fields)
{
    fields("moveTarget", moveTarget);
    fields("parallaxEffect", parallaxEffect);
    fields("mapLength", mapLength);
}

void MapParallax::LateUpdate()
{
    if (!moveTarget) {
        if (!Car::CarInstance)
            return;
        moveTarget = Car::CarInstance->node;
        startPosX = moveTarget->Position().x;
    }

    const float targetX = moveTarget->Position().x;
    // With the target at 30, an effect of 0.5, a start of 0 and a length of 10, this is 15. The
    // start then moves by one length to 10, and the layer lands at 25. Truncating covers a jump of
    // several lengths in either direction.
    const float scrolled = targetX * (1 - parallaxEffect) - startPosX;
    if (mapLength > 0 && std::abs(scrolled) > mapLength)
        startPosX += std::trunc(scrolled / mapLength) * mapLength;

    node->SetPosition({targetX * parallaxEffect + startPosX, node->Position().y});
    node->ownDrawLag = moveTarget->DrawLag() * parallaxEffect;
}

void MapCtr::Describe(Fields& fields)
{
    fields("mapParallaxes", mapParallaxes);
}

void MapCtr::Created()
{
    // A list set in the data wins; the tree is searched only when it is empty.
    if (mapParallaxes.empty())
        for (MapParallax* layer : node->GetAllInTree<MapParallax>())
            mapParallaxes.push_back(layer);
}

void MapCtr::SetCar(const Car& car)
{
    for (const Ref<MapParallax>& layer : mapParallaxes)
        layer->moveTarget = car.node;
}
