#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace cfg {

class Tables;

/// Maps (key, text) to text. Rows hold language keys only, so no field asks for it.
using Translator = std::function<std::string(const std::string& key, const std::string& text)>;

/// The base of every table row, and of the beans nested in rows.
struct TableBean {
    virtual ~TableBean() = default;
    virtual int GetTypeId() const = 0;
    virtual std::string ToString() const = 0;
    void TranslateText(const Translator&) {}
};

constexpr int TypeIdOf(std::string_view typeName)
{
    std::uint32_t hash = 0;
    for (char letter : typeName)
        hash = hash * 31 + static_cast<std::uint32_t>(letter);
    return static_cast<int>(hash);
}

/// What a field holds besides its value: nothing, or the id of a row of another table.
struct NoLink {};

/// When an id may name no row. Anything else is a fault of the table that holds it.
enum class Absent {
    Refused,
    ZeroMeansNone,
    /// Only for base ids, whose rows are found by arithmetic and checked as such.
    Allowed,
};

/// An id of a `Target` row, and the member that keeps the row found (or none, for an id that is only
/// checked).
template<class Target, auto Found = nullptr>
struct Link {
    Absent absent = Absent::Refused;
};

/// An amount that no design makes negative: a price, a cost, a yield, a life, a share or a multiplier.
struct NotNegative {};

template<class Bean, class Value, class Rule = NoLink>
struct Field {
    const char* key;
    const char* property;
    Value Bean::*member;
    Rule rule{};
};

template<class Bean, class Value>
Field(const char*, const char*, Value Bean::*) -> Field<Bean, Value>;
template<class Bean, class Value, class Rule>
Field(const char*, const char*, Value Bean::*, Rule) -> Field<Bean, Value, Rule>;

/// The row type that a `_Ref` member points to, also for a list of them.
template<class Ref>
struct FoundRow;
template<class Bean, class Row>
struct FoundRow<const Row * Bean::*> {
    using Type = Row;
};
template<class Bean, class Row>
struct FoundRow<std::vector<const Row*> Bean::*> {
    using Type = Row;
};

} // namespace cfg

/// A member and the JSON key it is read from.
#define CFG_KEY(member, key) Field(key, #member, &Self::member)

/// A member that holds a price or an amount, refused below 0.
#define CFG_AMOUNT(member, key) Field(key, #member, &Self::member, NotNegative{})

/// An id whose row the load finds and keeps in `found`. The optional last argument is an Absent.
#define CFG_LINK(member, key, found, ...)                                                                    \
    Field(key, #member, &Self::member,                                                                       \
          Link<FoundRow<decltype(&Self::found)>::Type, &Self::found>{__VA_ARGS__})

/// An id that has to name a `Target` row, which the code looks up itself.
#define CFG_ID(member, key, Target, ...) Field(key, #member, &Self::member, Link<Target>{__VA_ARGS__})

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
