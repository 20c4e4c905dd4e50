/*
 * Turns table enum values into text for messages, with each overload handing its first member and
 * its names to one shared lookup.
 */
#include "data/tables/table_enums.h"

#include <initializer_list>

namespace cfg {
namespace {

// The names must follow the enum's order without gaps, since only the distance from `first` picks
// one. With Common = 1, Rare = 4 gives index 3, and 9 gives index 8, past the eight names, so the
// result is "9".
template<class Enum>
std::string MemberName(Enum value, Enum first, std::initializer_list<const char*> names)
{
    // Subtracting as long long keeps extreme values from overflowing int.
    const long long index = static_cast<long long>(value) - static_cast<long long>(first);
    if (index < 0 || index >= std::ssize(names))
        return std::to_string(static_cast<int>(value));
    return names.begin()[index];
}

} // namespace

std::string ToString(ItemType value)
{
    return MemberName(value, ItemType::None, {"None", "Token", "Weapon", "Item", "Equip"});
}

std::string ToString(ItemUpType value)
{
    return MemberName(value, ItemUpType::EquipUp, {"EquipUp", "WeaponUp"});
}

std::string ToString(EquipType value)
{
    return MemberName(value, EquipType::Common,
                      {"Common", "Great", "Excellent", "Rare", "Unique", "Epic", "Legendary", "Eternal"});
}

std::string ToString(PlayerEquipType value)
{
    return MemberName(value, PlayerEquipType::Gun, {"Gun", "Grenade", "Cap", "Armor"});
}

std::string ToString(PlayerProPerty value)
{
    return MemberName(value, PlayerProPerty::Attack, {"Attack", "Health"});
}

std::string ToString(MonsterMoveType value)
{
    return MemberName(value, MonsterMoveType::Walk, {"Walk", "Fly"});
}

} // namespace cfg
