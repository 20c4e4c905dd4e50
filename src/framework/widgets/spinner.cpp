/*
 * Turns the node by degreesPerSecond, scaled by frame time.
 */
#include "framework/widgets/spinner.h"

#include "engine/core/time.h"
#include "engine/scene/fields.h"

#include <cmath>

REGISTER_COMPONENT(Spinner);

void Spinner::Describe(Fields& fields)
{
    fields("degreesPerSecond", degreesPerSecond);
}

void Spinner::Update()
{
    // Keeps the angle within one turn, with its sign: -370 becomes -10.
    node->SetLocalRotation(std::fmod(node->LocalRotation() + degreesPerSecond * Time::Delta(), 360.f));
}
