/*
 * A small map kept as a vector of pairs, in which Add refuses a repeated key and every lookup by
 * key goes through the linear search in GetOrDefault.
 */
#pragma once

#include "data/tables/table_error.h"

#include <utility>
#include <vector>

namespace cfg {

/// A map inside a row: a handful of entries, walked in file order.
template<class Key, class Value>
class FieldMap {
public:
    void Add(Key key, Value value)
    {
        if (contains(key))
            throw DuplicateKeyError(KeyText(key));
        entries.emplace_back(std::move(key), std::move(value));
    }

    // The pointer refers into the vector, so a later Add may reallocate and leave it dangling.
    const Value* GetOrDefault(const Key& key) const
    {
        for (const auto& entry : entries)
            if (entry.first == key)
                return &entry.second;
        return nullptr;
    }

    const Value& at(const Key& key) const
    {
        if (const Value* value = GetOrDefault(key))
            return *value;
        throw KeyNotFoundError("no entry " + KeyText(key));
    }

    // Unlike the operator of std::map, this one never inserts: a missing key throws.
    const Value& operator[](const Key& key) const { return at(key); }
    bool contains(const Key& key) const { return GetOrDefault(key) != nullptr; }
    bool empty() const { return entries.empty(); }
    std::size_t size() const { return entries.size(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }
    // Uniqueness is checked only in Add, so code that changes entries through these iterators must
    // leave the keys alone.
    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }

private:
    std::vector<std::pair<Key, Value>> entries;
};

/// Parameters by name, as text. Each reader parses its own.
using Params = FieldMap<std::string, std::string>;

} // namespace cfg
