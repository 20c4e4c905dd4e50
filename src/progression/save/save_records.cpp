/*
 * Supplies the device's clock and new piece ids to the saved records.
 */
#include "progression/save/save_records.h"

#include "engine/platform/platform.h"

DateTime LocalNow()
{
    return Platform::Get().device->Now();
}

// Also runs when a piece is read from a save, where the stored userId then replaces the new one.
EquipItemSaveData::EquipItemSaveData(int id) : userId(Platform::Get().device->NewGuid()), id(id) {}
