#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

/// Takes the null entries out of a list that stands in for holes, keeping the order of the rest, and calls
/// `moved(entry, index)` for each entry whose place changed. Those ahead of the first hole keep theirs and
/// are not reached, so that closing a few holes in a long list reads only what lies behind them.
template<class T, class Moved>
void CloseGaps(std::vector<T*>& list, Moved moved)
{
    const auto firstGap = std::ranges::find(list, nullptr);
    const auto kept = static_cast<size_t>(firstGap - list.begin());
    list.erase(std::remove(firstGap, list.end(), nullptr), list.end());
    for (size_t i = kept; i < list.size(); ++i)
        moved(list[i], i);
}
