/*
 * Turns its node each frame in proportion to elapsed time, wrapping the angle at 360 degrees
 * either way.
 */
#include "ui/widgets/g_rotate.h"

#include "engine/core/time.h"
#include "engine/scene/fields.h"

REGISTER_COMPONENT(GRotate);

void GRotate::Describe(Fields& fields)
{
    fields("Speed", Speed);
    fields("vector", vector);
}

void GRotate::Update()
{
    node->SetLocalRotation(std::fmod(node->LocalRotation() + vector * Speed * Time::Delta(), 360.f));
}
