#pragma once

#include <string>

namespace cfg {

/// The kind of a cost or reward. None is run gold, whose id is the level mode.
enum class ItemType { None = 0, Token = 1, Weapon = 2, Item = 3, Equip = 4 };

/// What a material raises.
enum class ItemUpType { EquipUp = 1, WeaponUp = 2 };

/// Rarity.
enum class EquipType { Common = 1, Great, Excellent, Rare, Unique, Epic, Legendary, Eternal };

/// The slot a piece is worn in.
enum class PlayerEquipType { Gun = 1, Grenade, Cap, Armor };

enum class PlayerProPerty { Attack = 1, Health = 2 };

enum class MonsterMoveType { Walk = 0, Fly = 1 };

/// The member's name, or the number when it names no member.
std::string ToString(ItemType value);
std::string ToString(ItemUpType value);
std::string ToString(EquipType value);
std::string ToString(PlayerEquipType value);
std::string ToString(PlayerProPerty value);
std::string ToString(MonsterMoveType value);

} // namespace cfg
