/*
 * Puts a save of the chosen wealth into a game as JSON records, and collects the records that a
 * game has committed. A test calls PutSave before it boots the game, as the records are what the
 * boot finds.
 */
#include "torture/ordeal.h"

#include "playtest/playtest.h"
#include "progression/save/record_repair.h"
#include "support/seeded_records.h"

#include <limits>

namespace {

constexpr int kLastTokenId = 4, kLastItemId = 12;

std::string AllHeld(int lastId, int count)
{
    std::map<int, int> counts;
    for (int id = 1; id <= lastId; ++id)
        counts[id] = count;
    return Seeded::Holdings(counts);
}

void PutProgress(Playtest& game, int level, int gold, int goods, int pieces)
{
    using nlohmann::json;
    game.Put("levelDataCommon", json{{"levelId", level}, {"gold", gold}}.dump());
    // The boss record gets half the level, rounded down: 2 gives 1 and 7 gives 3.
    game.Put("levelDataBoss", json{{"levelId", level / 2}, {"levelEnum", 1}, {"gold", gold}}.dump());
    game.Put("tokenData", AllHeld(kLastTokenId, goods));
    game.Put("itemData", AllHeld(kLastItemId, goods));
    game.Put("equipData", Seeded::MixedBag(pieces));
}

} // namespace

void PutSave(Playtest& game, Wealth wealth)
{
    // Poor matches no branch below, so nothing is put and the game starts without a save.
    constexpr int kMost = std::numeric_limits<int>::max();
    if (wealth == Wealth::Modest)
        PutProgress(game, 2, 600, 60, 3);
    else if (wealth == Wealth::Rich)
        PutProgress(game, 7, 5'000'000, 100'000, 40);
    else if (wealth == Wealth::Extreme)
        PutProgress(game, kFarthestLevel, kMost, kMost, 40);
}

Records CommittedRecords(Playtest& game)
{
    Records records;
    // A key without a committed record gets no entry, which keeps a missing record distinct from
    // an empty one.
    for (const char* key : {"levelDataCommon", "levelDataBoss", "weaponMainData", "tokenData", "itemData",
                            "equipData", "shopData", "playerData"})
        if (const auto json = game.CommittedRecord(key))
            records[key] = *json;
    return records;
}
