#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

class Car;
class RigidBody;

/// Loose cargo: its bodies are left to physics while the car runs, and stand still otherwise.
class CarTest final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Update() override;

    Ref<Car> m_targetCar;
    bool isRun = false;
    std::vector<Ref<RigidBody>> m_allRigidBodys;
    Vector2 distance;
};
