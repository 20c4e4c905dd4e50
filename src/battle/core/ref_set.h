#pragma once

#include "engine/core/object.h"

#include <algorithm>

/// A small set of objects, in the order they were added. Clearing keeps its memory.
template<class T>
class RefSet {
public:
    bool Contains(const T* member) const
    {
        return std::any_of(begin(), end(), [member](const Ref<T>& held) { return held.Get() == member; });
    }

    /// False when it was there already.
    bool Add(T* member)
    {
        if (Contains(member))
            return false;
        members.emplace_back(member);
        return true;
    }

    void Clear() { members.clear(); }

    size_t size() const { return members.size(); }
    auto begin() const { return members.begin(); }
    auto end() const { return members.end(); }

private:
    std::vector<Ref<T>> members;
};
