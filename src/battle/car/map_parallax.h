#pragma once

#include "engine/scene/component.h"

class Car;

/// One layer of the landscape. It follows part of its target's motion, and repeats every `mapLength`.
class MapParallax final : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<Node> moveTarget;
    /// 0 stands with the road, 1 travels with the target.
    float parallaxEffect = 0;
    float mapLength = 0;
    float startPosX = 0;

private:
    /// Late, so that a jump of the car during the updates never shows a frame without landscape.
    void LateUpdate() override;
};

/// The root of a landscape.
class MapCtr final : public Component {
public:
    void SetCar(const Car& car);
    void Describe(Fields& fields) override;

    std::vector<Ref<MapParallax>> mapParallaxes;

private:
    void Created() override;
};
