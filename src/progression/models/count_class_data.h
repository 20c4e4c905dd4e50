#pragma once

#include "data/tables/economy_rows.h"
#include "progression/save/save_records.h"

/// How much is held of one currency.
struct TokenClassData {
    explicit TokenClassData(TokenSaveNum& tokenSaveNum);

    TokenSaveNum& tokenSaveNum;
    const cfg::TokenData* tokenData; ///< Null when the table has no such row.
};

/// How much is held of one material.
struct ItemClassData {
    explicit ItemClassData(ItemSaveNum& itemSaveNum);

    ItemSaveNum& itemSaveNum;
    const cfg::ItemData* itemData; ///< Null when the table has no such row.
};
