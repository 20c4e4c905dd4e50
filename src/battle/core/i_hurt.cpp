/*
 * Reads a side by its name, listed in the order of HurtEnum, and logs refreshes of inactive nodes.
 */
#include "battle/core/i_hurt.h"

#include "engine/core/json_value.h"
#include "engine/core/log.h"

void Read(JsonValue json, HurtEnum& side)
{
    ReadEnum(json, side, {"Everything", "Monster", "Player", "Wall"});
}

void WarnIfRefreshedInactive(const Node& node)
{
    if (!node.IsActive())
        Log::Warning("注意未active就刷新！这可能会导致错误！");
}
