#pragma once

namespace cfg {

class Tables;

/// Checks what the game takes for granted of linked tables: every constant it reads, the level ids without
/// gaps, the levels a new game starts on, the rows found by arithmetic, the pieces worn at the first
/// start, a piece for every rarity a summon can draw and the rider's gun. Throws a TableError that names the
/// file, the row and what is wrong.
void CheckRules(const Tables& tables);

} // namespace cfg
