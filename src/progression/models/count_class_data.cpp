/*
 * Pairs a saved count, held by reference, with its table row, so the entry must outlive the pair.
 */
#include "progression/models/count_class_data.h"

#include "data/tables/table_config_ctr.h"

TokenClassData::TokenClassData(TokenSaveNum& entry)
    : tokenSaveNum(entry), tokenData(DesignTables().LB_TokeConfig.GetOrDefault(entry.id))
{
}

ItemClassData::ItemClassData(ItemSaveNum& entry)
    : itemSaveNum(entry), itemData(DesignTables().LB_ItemConfig.GetOrDefault(entry.id))
{
}
