/*
 * Registers the load bar and describes its slider.
 */
#include "ui/widgets/g_load_bar.h"

#include "engine/scene/fields.h"

REGISTER_COMPONENT(GLoadBar);

void GLoadBar::Describe(Fields& fields)
{
    fields.Own("slider", slider);
}
