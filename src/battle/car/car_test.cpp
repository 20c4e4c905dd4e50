/*
 * Carries its node along with the running car at a fixed distance, and switches its bodies between
 * dynamic and static whenever the car's isRun changes.
 */
#include "battle/car/car_test.h"

#include "battle/car/car.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/fields.h"

REGISTER_COMPONENT(CarTest);

void CarTest::Describe(Fields& fields)
{
    fields("m_allRigidBodys", m_allRigidBodys);
}

void CarTest::Update()
{
    if (m_allRigidBodys.empty() || !Car::CarInstance)
        return;

    // The distance is measured once, on the first update that finds a car, and holds from then on.
    if (!m_targetCar) {
        m_targetCar = Car::CarInstance;
        distance = node->Position() - m_targetCar->node->Position();
    }
    if (isRun != m_targetCar->isRun) {
        isRun = m_targetCar->isRun;
        for (const Ref<RigidBody>& body : m_allRigidBodys)
            body->SetType(isRun ? BodyType::Dynamic : BodyType::Static);
    }
    if (isRun)
        node->SetPosition(m_targetCar->node->Position() + distance);
}
