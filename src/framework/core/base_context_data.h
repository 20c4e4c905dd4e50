#pragma once

#include "engine/core/signal.h"

#include <any>
#include <map>

namespace Game {

/// A bag of named values and actions. An empty key names nothing, and writing under it is ignored.
class BaseContextData {
public:
    using Values = std::map<std::string, std::any, std::less<>>;

    std::string name;
    /// One value without a name.
    std::any data;

    BaseContextData() = default;
    explicit BaseContextData(std::string dataName, std::any data = {}, const Values& dataDic = {});

    /// Empty for a missing key.
    std::any operator[](std::string_view key) const;
    /// Adds or replaces.
    void Add(std::string_view key, std::any value);
    void Remove(std::string_view key) { m_DicDatas.erase(std::string(key)); }
    bool ContainsKey(std::string_view key) const { return m_DicDatas.contains(key); }

    /// Adds or replaces. An empty action is ignored.
    void AddAction(std::string_view key, Callback<> action);
    void RemoveAction(std::string_view key) { m_DicActions.erase(std::string(key)); }
    bool ContainsActionKey(std::string_view key) const { return m_DicActions.contains(key); }
    /// Empty for a missing key.
    Callback<> GetAction(std::string_view key) const;

    Values::const_iterator begin() const { return m_DicDatas.begin(); }
    Values::const_iterator end() const { return m_DicDatas.end(); }

private:
    Values m_DicDatas;
    std::map<std::string, Callback<>, std::less<>> m_DicActions;
};

} // namespace Game

using Game::BaseContextData;
