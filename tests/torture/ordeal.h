#pragma once

#include <cstdlib>
#include <map>
#include <string>

class Playtest;

/// How much to do: the short form, unless tools/torture has set the variable.
inline long Amount(const char* variable, long shortForm)
{
    const char* text = std::getenv(variable);
    return text ? std::stol(text) : shortForm;
}

/// Added to every seed.
inline long BaseSeed()
{
    return 1000 * Amount("TORTURE_SEED", 0);
}

enum class Wealth {
    /// A first launch.
    Poor,
    /// A few of everything, so that the money runs out, and a key to the boss.
    Modest,
    Rich,
    /// The farthest level that a save may hold, and every balance at the largest int.
    Extreme
};

void PutSave(Playtest& game, Wealth wealth);

using Records = std::map<std::string, std::string>;
Records CommittedRecords(Playtest& game);
