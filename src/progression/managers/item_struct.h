#pragma once

#include "data/tables/table_enums.h"

struct Sprite;

/// A reward or a cost, described for display.
struct ItemStruct {
    cfg::ItemType itemType = cfg::ItemType::None;
    int id = 0; ///< For run gold, the level mode.
    int num = 0;
    std::string name;
    std::string info;
    const Sprite* icon = nullptr;
    const Sprite* bg = nullptr;
    int numStore = 0; ///< Held when the entry was described.
    cfg::EquipType equipType{};
    const Sprite* equipRewardBg = nullptr;

    /// Equipment first and run gold last, then by id.
    bool operator<(const ItemStruct& other) const
    {
        return itemType != other.itemType ? itemType > other.itemType : id < other.id;
    }
};
