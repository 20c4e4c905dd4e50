#pragma once

#include "engine/core/json_value.h"
#include "engine/ui/layout.h"

inline void Read(JsonValue json, Axis& axis)
{
    ReadEnum(json, axis, {"horizontal", "vertical"});
}
