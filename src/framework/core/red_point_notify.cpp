/*
 * Counts marks per item in a shared map and raises OnRedPointChange after the map is updated, so a
 * listener that calls GetCount sees the new number.
 */
#include "framework/core/red_point_notify.h"

#include "engine/core/numbers.h"
#include "engine/scene/fields.h"

namespace Orsk {

REGISTER_COMPONENT(NotifyTriggerComponent);

void Read(JsonValue json, ERedPointItem& item)
{
    ReadEnum(json, item,
             {"None", "VersionUpdate", "PlayerUpgrade", "DailyReward", "Quest", "Achievement", "Max",
              "DailyCheckin", "Shop_Skin_BG", "Shop_Skin_Other"});
}

void RedPointNotify::AddMark(ERedPointItem item, int count)
{
    // With a count of 2, adding -5 gives -3 and stores 0.
    SetMark(item, std::max(0, SaturatingAdd(GetCount(item), count)));
}

void RedPointNotify::SetMark(ERedPointItem item, int count)
{
    (*RedPointCounter)[item] = count;
    (*OnRedPointChange)(item);
}

void RedPointNotify::Init(ERedPointItem item)
{
    RedPointCounter->erase(item);
    (*OnRedPointChange)(item);
}

int RedPointNotify::GetCount(ERedPointItem item)
{
    // Testing first avoids adding an entry for an item that is just being read.
    return RedPointCounter->contains(item) ? RedPointCounter->at(item) : 0;
}

void NotifyTriggerComponent::Describe(Fields& fields)
{
    fields("ItemType", ItemType);
}

} // namespace Orsk
