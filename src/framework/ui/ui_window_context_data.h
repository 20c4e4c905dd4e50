#pragma once

#include "engine/core/signal.h"

#include <any>
#include <map>
#include <string_view>

/// What a caller hands to a window that it shows or hides. A caller with nothing to say hands an empty one.
class UIWindowContextData {
public:
    using Values = std::map<std::string, std::any, std::less<>>;

    std::string name;
    /// One value without a key.
    std::any data;

    UIWindowContextData() = default;
    explicit UIWindowContextData(std::string name, std::any data = {}, const Values& values = {});

    bool IsEmpty() const { return !data.has_value() && m_DicDatas.empty() && m_DicActions.empty(); }

    // The typed readers give `fallback` for an absent value and throw for one of another type.
    template<class T>
    T Data(T fallback = {}) const
    {
        return data.has_value() ? std::any_cast<T>(data) : fallback;
    }

    template<class T>
    T Get(std::string_view key, T fallback = {}) const
    {
        const std::any* value = (*this)[key];
        return value ? std::any_cast<T>(*value) : fallback;
    }

    /// Null when absent.
    const std::any* operator[](std::string_view key) const;
    /// Adds or replaces. An empty key is ignored.
    UIWindowContextData& Add(std::string_view key, std::any value);
    void Remove(std::string_view key) { m_DicDatas.erase(std::string(key)); }
    bool ContainsKey(std::string_view key) const { return m_DicDatas.contains(key); }

    /// Adds or replaces. An empty key or action is ignored.
    UIWindowContextData& AddAction(std::string_view key, Callback<> action);
    void RemoveAction(std::string_view key) { m_DicActions.erase(std::string(key)); }
    bool ContainsActionKey(std::string_view key) const { return m_DicActions.contains(key); }
    Callback<> GetAction(std::string_view key) const;

    Values::const_iterator begin() const { return m_DicDatas.begin(); }
    Values::const_iterator end() const { return m_DicDatas.end(); }

private:
    Values m_DicDatas;
    std::map<std::string, Callback<>, std::less<>> m_DicActions;
};
