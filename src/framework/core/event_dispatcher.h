#pragma once

#include "engine/core/log.h"
#include "engine/core/signal.h"
#include "framework/core/singleton.h"

#include <algorithm>
#include <map>

enum class EventNameDataBase {
    RefreshGold,
    RefreshBoxUp, ///< Carries the BoxClassData* that rose.
    WeaponMainUp,
    RefreshToken,
    RefreshItem,
    RefreshEquip,
    RefreshShop,
    RedRefresh, ///< Carries a node's name (std::string) and its new count (int).
};

/// Listeners by event id. All listeners of an id take the same arguments: adding or removing one that does
/// not throws std::bad_cast.
class EventController {
public:
    template<class... Args>
    void AddEvent(EventNameDataBase id, const Callback<Args...>& listener)
    {
        auto& stored = eventDic[id];
        if (!stored || stored->IsEmpty())
            stored = std::make_unique<Listeners<Args...>>();
        auto& list = dynamic_cast<Listeners<Args...>&>(*stored).list;
        std::erase_if(list, std::logical_not());
        list.push_back(listener);
    }

    /// Takes out the last occurrence.
    template<class... Args>
    void RemoveEvent(EventNameDataBase id, const Callback<Args...>& listener)
    {
        AnyListeners* stored = Listening(id);
        if (!stored)
            return;
        auto& list = dynamic_cast<Listeners<Args...>&>(*stored).list;
        if (const auto last = std::find(list.rbegin(), list.rend(), listener); last != list.rend())
            list.erase(std::next(last).base());
    }

    /// Listeners added or removed meanwhile count from the next trigger. One that throws stops no other.
    template<class... Args>
    void TriggerEvent(EventNameDataBase id, const Args&... args)
    {
        AnyListeners* stored = Listening(id);
        if (!stored)
            return;
        const auto* listeners = dynamic_cast<Listeners<Args...>*>(stored);
        if (!listeners)
            return LogMismatch(id);
        for (const auto snapshot = listeners->list; const Callback<Args...>& listener : snapshot)
            Guarded([&] { listener(args...); });
    }

private:
    struct AnyListeners {
        virtual ~AnyListeners() = default;
        virtual bool IsEmpty() const = 0;
    };

    template<class... Args>
    struct Listeners : AnyListeners {
        bool IsEmpty() const override { return std::all_of(list.begin(), list.end(), std::logical_not()); }

        std::vector<Callback<Args...>> list;
    };

    /// Null when nobody listens.
    AnyListeners* Listening(EventNameDataBase id) const;
    static void LogMismatch(EventNameDataBase id);

    std::map<EventNameDataBase, std::unique_ptr<AnyListeners>> eventDic;
};

/// The bus on which changes of saved progress reach the windows. A listener ends with its owner.
///
///     bus.AddEvent(EventNameDataBase::RefreshGold, {this, &BoxItemUI::SetRefresh});
///     bus.AddEvent<std::string, int>(EventNameDataBase::RedRefresh, {this, &Panel_Welcome::OnRed});
class EventDispatcher : public Game::Singleton<EventDispatcher> {
public:
    template<class... Args>
    void AddEvent(EventNameDataBase id, const std::type_identity_t<Callback<Args...>>& listener)
    {
        ec.AddEvent(id, listener);
    }

    template<class... Args>
    void RemoveEvent(EventNameDataBase id, const std::type_identity_t<Callback<Args...>>& listener)
    {
        ec.RemoveEvent(id, listener);
    }

    template<class... Args>
    void TriggerEvent(EventNameDataBase id, Args... args)
    {
        ec.TriggerEvent(id, args...);
    }

private:
    EventController ec;
};
