/*
 * Finds the stored listeners for EventController's templates and logs a trigger whose argument
 * types do not match theirs.
 */
#include "framework/core/event_dispatcher.h"

#include "framework/core/enum_names.h"
#include "framework/core/quellan_debug.h"

EventController::AnyListeners* EventController::Listening(EventNameDataBase id) const
{
    const auto found = eventDic.find(id);
    // A list holding nothing but empty callbacks counts as absent, so its argument types are not
    // checked either.
    return found == eventDic.end() || found->second->IsEmpty() ? nullptr : found->second.get();
}

void EventController::LogMismatch(EventNameDataBase id)
{
    QuellanDebug::LogError(EnumName(id) + "---该事件不存在!");
}
