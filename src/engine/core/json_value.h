#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"

#include <initializer_list>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <vector>

/// Something authored is wrong. The message leads from the file down to the field at fault.
struct ContentError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Runs `read`, and puts `place` in front of any ContentError it throws.
template<class F>
decltype(auto) Within(std::string_view place, F&& read)
{
    try {
        return read();
    } catch (const ContentError& error) {
        throw ContentError(std::string(place) + ": " + error.what());
    }
}

/// A read-only view into a JSON document. Asking for the wrong kind throws ContentError.
class JsonValue {
public:
    struct Member;

    JsonValue(const nlohmann::ordered_json& json) : json(&json) {}

    bool IsNull() const;
    bool IsNumber() const;
    bool IsText() const;
    bool IsArray() const;
    bool IsObject() const;

    bool Bool() const;
    int Int() const;
    float Float() const;
    const std::string& Text() const;

    std::vector<JsonValue> Items() const;
    /// The numbers of an array that must hold exactly `count`.
    std::vector<float> Floats(size_t count) const;
    /// In file order.
    std::vector<Member> Members() const;
    std::optional<JsonValue> Find(std::string_view key) const;
    JsonValue operator[](std::string_view key) const;
    /// Catches misspelt keys.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;

    /// Leaves `value` as it is when the key is absent.
    template<class T>
    void ReadIfPresent(std::string_view key, T& value) const
    {
        if (const auto member = Find(key))
            Within(key, [&] { Read(*member, value); });
    }

    const nlohmann::ordered_json& Raw() const { return *json; }

private:
    const nlohmann::ordered_json* json;
};

struct JsonValue::Member {
    const std::string& key;
    JsonValue value;
};

class JsonDocument {
public:
    /// Throws ContentError.
    static JsonDocument Parse(std::string_view text);
    explicit JsonDocument(nlohmann::ordered_json json);

    JsonValue Root() const { return *json; }

private:
    std::shared_ptr<const nlohmann::ordered_json> json;
};

// A type becomes readable, also as a component's field, by an overload of Read beside it.
void Read(JsonValue json, bool& value);
void Read(JsonValue json, int& value);
void Read(JsonValue json, float& value);
void Read(JsonValue json, std::string& value);
/// `[x, y]`, or one number for both.
void Read(JsonValue json, Vector2& value);
void Read(JsonValue json, Color& value);

/// The index of the text among `names`.
int ReadChoice(JsonValue json, std::initializer_list<std::string_view> names);

/// For an enumeration numbered from 0: `void Read(JsonValue json, Side& side) { ReadEnum(json, side, {...});
/// }`
template<class Enum>
void ReadEnum(JsonValue json, Enum& value, std::initializer_list<std::string_view> names)
{
    value = static_cast<Enum>(ReadChoice(json, names));
}

template<class T>
void Read(JsonValue json, std::vector<T>& values)
{
    values.clear();
    for (const JsonValue item : json.Items())
        Read(item, values.emplace_back());
}

template<class T>
void Read(JsonValue json, std::optional<T>& value)
{
    if (json.IsNull())
        value.reset();
    else
        Read(json, value.emplace());
}
