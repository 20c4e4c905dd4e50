#pragma once

/// Ids of the rows of LB_DiscreteConfig, and what their `Data1` holds.
namespace cfg::discrete {

constexpr int kWeaponStages = 2;    ///< Levels in a stage, (unused), the last stage.
constexpr int kBox = 3;             ///< Price of a box, most boxes on the car.
constexpr int kStartingEquip = 4;   ///< The pieces worn by a new player.
constexpr int kSlotLevels = 5;      ///< Each slot's first PlayerEquipData row.
constexpr int kSummon = 6;          ///< Gems for one draw, gems for ten, draws a video, videos a day.
constexpr int kGemVideo = 7;        ///< Gems a video, videos a day.
constexpr int kGoldVideo = 8;       ///< Least gold, cooldown in seconds.
constexpr int kGrenadeEnergy = 9;   ///< Energy for a grenade.
constexpr int kKillGold = 10;       ///< Gold for a kill.
constexpr int kStrongholdGold = 11; ///< Stronghold damage that earns one gold.
constexpr int kBossHitGold = 12;    ///< Gold for a hit on the boss.
constexpr int kEnergyVideo = 13;    ///< `Data3`: the video grants recovery / [0] x [1].

} // namespace cfg::discrete
