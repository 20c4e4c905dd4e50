/*
 * Checked reading of JSON on top of nlohmann::ordered_json. JsonDocument::Parse builds the tree
 * and the document shares ownership of it; a JsonValue is a bare pointer into that tree, so some
 * copy of the document must outlive it. The accessors check the kind before they convert, and the
 * Read overloads build on them, so wrong content surfaces as ContentError rather than as a library
 * exception.
 */
#include "engine/core/json_value.h"

#include "engine/core/numbers.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;

/// Documents are walked recursively, so their depth must not be the author's to choose.
constexpr int kDeepestNesting = 100;

// Produces messages such as "expected a number, found string".
void Expect(bool isRightKind, std::string_view kind, const Json& json)
{
    if (!isRightKind)
        throw ContentError(fmt::format("expected {}, found {}", kind, json.type_name()));
}

} // namespace

bool JsonValue::IsNull() const
{
    return json->is_null();
}

bool JsonValue::IsNumber() const
{
    return json->is_number();
}

bool JsonValue::IsText() const
{
    return json->is_string();
}

bool JsonValue::IsArray() const
{
    return json->is_array();
}

bool JsonValue::IsObject() const
{
    return json->is_object();
}

bool JsonValue::Bool() const
{
    Expect(json->is_boolean(), "true or false", *json);
    return json->get<bool>();
}

int JsonValue::Int() const
{
    // The library stores 3.0 as a floating-point number, so it is refused here although its value
    // is whole.
    Expect(json->is_number_integer(), "a whole number", *json);
    // Goes through double so that an integer too large for int reaches ToInt with its size intact
    // instead of wrapped.
    return ToInt(json->get<double>());
}

float JsonValue::Float() const
{
    Expect(IsNumber(), "a number", *json);
    const double value = json->get<double>();
    if (std::abs(value) > 1e9)
        throw ContentError(fmt::format("{} is out of range", value));
    return static_cast<float>(value);
}

const std::string& JsonValue::Text() const
{
    Expect(IsText(), "a text", *json);
    // Refers to the string inside the document, so it is valid only as long as the tree.
    return json->get_ref<const std::string&>();
}

std::vector<JsonValue> JsonValue::Items() const
{
    Expect(IsArray(), "an array", *json);
    return {json->begin(), json->end()};
}

std::vector<float> JsonValue::Floats(size_t count) const
{
    std::vector<float> numbers;
    // Each item goes through Float, so one that is not a number throws before the count is
    // compared.
    Read(*this, numbers);
    if (numbers.size() != count)
        throw ContentError(fmt::format("expected {} numbers, found {}", count, numbers.size()));
    return numbers;
}

std::vector<JsonValue::Member> JsonValue::Members() const
{
    Expect(IsObject(), "an object", *json);
    std::vector<Member> members;
    // Binds by reference because Member keeps a reference to the key and a pointer to the value;
    // copies made in the loop would leave both dangling.
    for (const auto& [key, value] : json->get_ref<const Json::object_t&>())
        members.push_back({key, value});
    return members;
}

// Searches the members one by one. An absent key gives nullopt, while a key whose value is null
// gives a JsonValue for which IsNull is true.
std::optional<JsonValue> JsonValue::Find(std::string_view key) const
{
    Expect(IsObject(), "an object", *json);
    for (const auto& [name, value] : json->get_ref<const Json::object_t&>())
        if (name == key)
            return value;
    return std::nullopt;
}

JsonValue JsonValue::operator[](std::string_view key) const
{
    if (const auto member = Find(key))
        return *member;
    throw ContentError(fmt::format("\"{}\" is missing", key));
}

void JsonValue::AllowOnly(std::initializer_list<std::string_view> keys) const
{
    for (const Member& member : Members())
        if (std::ranges::find(keys, member.key) == keys.end())
            throw ContentError(fmt::format("unknown key \"{}\"", member.key));
}

JsonDocument JsonDocument::Parse(std::string_view text)
{
    const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
        // Throwing from the callback stops the parse at once. ContentError is not a
        // Json::exception, so it passes the catch below with its own message.
        if (depth > kDeepestNesting)
            throw ContentError("nested too deeply");
        return true;
    };
    try {
        return JsonDocument(Json::parse(text, limitDepth));
    } catch (const Json::exception& error) {
        throw ContentError(error.what());
    }
}

JsonDocument::JsonDocument(Json json) : json(std::make_shared<const Json>(std::move(json))) {}

void Read(JsonValue json, bool& value)
{
    value = json.Bool();
}

void Read(JsonValue json, int& value)
{
    value = json.Int();
}

void Read(JsonValue json, float& value)
{
    value = json.Float();
}

void Read(JsonValue json, std::string& value)
{
    value = json.Text();
}

void Read(JsonValue json, Vector2& value)
{
    // One number n gives (n, n); the parentheses ask for two copies of it, where braces would list
    // the elements.
    const std::vector<float> numbers = json.IsNumber() ? std::vector(2, json.Float()) : json.Floats(2);
    value = {numbers[0], numbers[1]};
}

void Read(JsonValue json, Color& value)
{
    const auto color = Color::Parse(json.Text());
    if (!color)
        throw ContentError(fmt::format("\"{}\" is not a colour", json.Text()));
    value = *color;
}

// The match is exact, case included. ReadEnum casts the index to its enumeration, so the names
// must stand in the order of the enumerators.
int ReadChoice(JsonValue json, std::initializer_list<std::string_view> names)
{
    const auto found = std::ranges::find(names, json.Text());
    if (found == names.end())
        throw ContentError(fmt::format("\"{}\" is not one of {}", json.Text(), fmt::join(names, ", ")));
    return static_cast<int>(found - names.begin());
}
