#pragma once

#include "framework/core/base_context_data.h"

/// What a caller hands to a window that it shows or hides. A caller with nothing to say hands an empty one.
class UIWindowContextData : public BaseContextData {
public:
    using BaseContextData::BaseContextData;

    bool IsEmpty() const { return !data.has_value() && begin() == end(); }

    UIWindowContextData& Add(std::string_view key, std::any value)
    {
        BaseContextData::Add(key, std::move(value));
        return *this;
    }

    // These give `fallback` for an absent value and throw for one of another type.

    template<class T>
    T Data(T fallback = {}) const
    {
        return data.has_value() ? std::any_cast<T>(data) : fallback;
    }

    template<class T>
    T Get(std::string_view key, T fallback = {}) const
    {
        const std::any value = (*this)[key];
        return value.has_value() ? std::any_cast<T>(value) : fallback;
    }
};
