#include "framework/core/event_dispatcher.h"

#include "framework/core/quellan_debug.h"

EventController::AnyListeners* EventController::Listening(EventNameDataBase id) const
{
    const auto found = eventDic.find(id);
    return found == eventDic.end() || found->second->IsEmpty() ? nullptr : found->second.get();
}

void EventController::LogMismatch(EventNameDataBase id)
{
    static constexpr const char* kNames[] = {"RefreshGold", "RefreshBoxUp", "WeaponMainUp", "RefreshToken",
                                             "RefreshItem", "RefreshEquip", "RefreshShop",  "RedRefresh"};
    QuellanDebug::LogError(kNames[static_cast<int>(id)] + std::string("---该事件不存在!"));
}
