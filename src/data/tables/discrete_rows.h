#pragma once

#include <array>
#include <cstddef>
#include <limits>

namespace cfg {

/// One of the numbered constants of LB_DiscreteConfig: an entry of `Data1` for an int, of `Data3` for a
/// float. Every constant the game reads is declared below, so that the load can check that each one is there.
template<class Value>
struct Constant {
    int row;
    std::size_t index;
    const char* meaning;
    /// What the game can use.
    Value least = 0;
    Value most = std::numeric_limits<Value>::max();
};

} // namespace cfg

namespace cfg::discrete {

inline constexpr Constant<int> kLevelsPerStage{2, 0, "levels in a weapon stage", 1};
inline constexpr Constant<int> kLastStage{2, 2, "the highest weapon stage", 1};
inline constexpr Constant<int> kBoxPrice{3, 0, "gold for a box"};
/// The car makes each of them as it starts.
inline constexpr Constant<int> kMostBoxes{3, 1, "most boxes on the car", 1, 100};
/// Row 4 is read whole: the pieces worn by a new player, one for each slot.
inline constexpr int kStartingEquip = 4;
/// Each slot's first PlayerEquipData row, by slot from 1.
inline constexpr std::array<Constant<int>, 4> kFirstSlotLevels{{{5, 0, "first level row of the gun"},
                                                                {5, 1, "first level row of the grenade"},
                                                                {5, 2, "first level row of the cap"},
                                                                {5, 3, "first level row of the armor"}}};
inline constexpr Constant<int> kSummonOnePrice{6, 0, "gems for one summon"};
inline constexpr Constant<int> kSummonTenPrice{6, 1, "gems for ten summons"};
inline constexpr Constant<int> kSummonsPerVideo{6, 2, "summons a video grants"};
inline constexpr Constant<int> kSummonVideosPerDay{6, 3, "summon videos a day"};
inline constexpr Constant<int> kGemsPerVideo{7, 0, "gems a video grants"};
inline constexpr Constant<int> kGemVideosPerDay{7, 1, "gem videos a day"};
inline constexpr Constant<int> kGoldVideoLeast{8, 0, "least gold of the gold video"};
inline constexpr Constant<int> kGoldVideoCooldown{8, 1, "seconds between gold videos"};
inline constexpr Constant<int> kGrenadeEnergy{9, 0, "energy for a grenade"};
inline constexpr Constant<int> kKillGold{10, 0, "gold for a kill"};
inline constexpr Constant<int> kStrongholdGold{11, 0, "stronghold damage that earns one gold"};
inline constexpr Constant<int> kBossHitGold{12, 0, "gold for a hit on the boss"};
/// The energy video grants recovery / divisor x share; the divisor is also refused at 0.
inline constexpr Constant<float> kEnergyVideoDivisor{13, 0, "divisor of the energy video"};
inline constexpr Constant<float> kEnergyVideoShare{13, 1, "share of the energy video"};

inline constexpr std::array kWholeNumbers{
    kLevelsPerStage,     kLastStage,          kBoxPrice,           kMostBoxes,       kFirstSlotLevels[0],
    kFirstSlotLevels[1], kFirstSlotLevels[2], kFirstSlotLevels[3], kSummonOnePrice,  kSummonTenPrice,
    kSummonsPerVideo,    kSummonVideosPerDay, kGemsPerVideo,       kGemVideosPerDay, kGoldVideoLeast,
    kGoldVideoCooldown,  kGrenadeEnergy,      kKillGold,           kStrongholdGold,  kBossHitGold};
inline constexpr std::array kDecimals{kEnergyVideoDivisor, kEnergyVideoShare};

} // namespace cfg::discrete
