#pragma once

#include "data/tables/beans.h"
#include "engine/core/engine_local.h"
#include "engine/core/signal.h"
#include "framework/core/singleton.h"
#include "progression/managers/item_struct.h"

/// Describes, tests, grants and takes rewards and costs of every kind, by handing each to its owner.
class RewardMgr : public Game::Singleton<RewardMgr> {
public:
    using Amounts = std::vector<cfg::LB_ItemType>;

    ItemStruct GetItemStruct(int itemType, int id, int num) const;
    ItemStruct GetItemStruct(const cfg::LB_ItemType& amount) const;
    /// Sums gold, currencies and items by id, and sorts. Each piece of equipment stays an entry of its own.
    std::vector<ItemStruct> CompoundList(const Amounts& amounts) const;

    /// Whether it is held. Only currencies and items can be.
    bool IsUse(int itemType, int id, int num) const;
    bool IsUse(const ItemStruct& item) const;
    bool IsUse(const cfg::LB_ItemType& amount) const;
    /// Whether each entry, on its own, is held.
    bool IsUse(const Amounts& amounts) const;
    /// Whether all entries together are held.
    bool IsUseTotal(const Amounts& amounts) const;

    void Add(const ItemStruct& item);
    void Add(int itemType, int id, int num) { Add(GetItemStruct(itemType, id, num)); }
    void Add(const cfg::LB_ItemType& amount) { Add(GetItemStruct(amount)); }
    void Add(const std::vector<ItemStruct>& items);
    void Add(const Amounts& amounts) { Add(CompoundList(amounts)); }

    /// Grants the list, and announces it for the reward popup, which runs `onClose` when it closes.
    void Present(const std::vector<ItemStruct>& items, Callback<> onClose = nullptr);
    static inline EngineLocal<Signal<std::vector<ItemStruct>, Callback<>>> onPresent;

    void Remove(const ItemStruct& item);
    void Remove(int itemType, int id, int num) { Remove(GetItemStruct(itemType, id, num)); }
    void Remove(const cfg::LB_ItemType& amount) { Remove(GetItemStruct(amount)); }
    void Remove(const std::vector<ItemStruct>& items);
    /// Takes the whole cost, or nothing.
    bool Remove(const Amounts& cost);
};
