#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace cfg {

class Tables;

/// Maps (key, text) to text. Rows hold language keys only, so no field asks for it.
using Translator = std::function<std::string(const std::string& key, const std::string& text)>;

/// The base of every table row, and of the beans nested in rows.
struct TableBean {
    virtual ~TableBean() = default;
    virtual int GetTypeId() const = 0;
    virtual std::string ToString() const = 0;

    /// Fills the `_Ref` members. Types that link to other rows hide this with their own.
    void Resolve(const Tables&) {}
    void TranslateText(const Translator&) {}
};

constexpr int TypeIdOf(std::string_view typeName)
{
    std::uint32_t hash = 0;
    for (char letter : typeName)
        hash = hash * 31 + static_cast<std::uint32_t>(letter);
    return static_cast<int>(hash);
}

template<class Bean, class Value>
struct Field {
    const char* key;
    const char* property;
    Value Bean::*member;
};

template<class Bean, class Value>
Field(const char*, const char*, Value Bean::*) -> Field<Bean, Value>;

} // namespace cfg

/// A member and the JSON key it is read from.
#define CFG_KEY(member, key) Field(key, #member, &Self::member)

/// Lists a type's fields in reading order. Its constructors and its text follow from the list; the parts
/// that need the JSON library are compiled once, in table_bean.cpp.
#define CFG_BEAN(Type, ...)                                                                                  \
    using Self = Type;                                                                                       \
    static constexpr const char* kTypeName = #Type;                                                          \
    static void VisitFields(auto&& visit)                                                                    \
    {                                                                                                        \
        visit(__VA_ARGS__);                                                                                  \
    }                                                                                                        \
    Type() = default;                                                                                        \
    explicit Type(const nlohmann::json& object);                                                             \
    template<class... Values>                                                                                \
    requires(sizeof...(Values) > 1) Type(Values... values)                                                   \
    {                                                                                                        \
        VisitFields([&](auto... fields) { ((this->*fields.member = std::move(values)), ...); });             \
    }                                                                                                        \
    static Type Deserialize##Type(const nlohmann::json& object);                                             \
    int GetTypeId() const override;                                                                          \
    std::string ToString() const override
