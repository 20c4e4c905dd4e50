/*
 * Turns records into JSON text and back, and exchanges that text with the platform's save store by
 * key. Writer and Reader mirror each other: each has overloads for the kinds of field and a last
 * template for numbers, enumerations and nested records, whose members ForEachField visits. A text
 * that doesn't fit its record ends as an UnreadableRecord, to which Parse adds the key. The
 * template bodies are visible only here, so each stored type needs its STORED line at the end.
 */
#include "progression/save/record_store.h"

#include "engine/platform/platform.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <limits>

namespace {

using save::ForEachField;

// Among the number types only int counts. A field of another, such as float, would be taken for a
// record and fail to compile.
template<class T>
concept Number = std::same_as<T, int> || std::is_enum_v<T>;

/// Enumerations are numbers, maps are objects keyed by the decimal number, and dates are local times.
struct Writer {
    using Json = nlohmann::ordered_json;

    // A plain overload wins over the catch-all template below, which would look for saved members
    // in a string.
    static Json Write(const std::string& text) { return text; }
    static Json Write(const DateTime& time) { return time.ToString(); }

    template<class T>
    static Json Write(const std::optional<T>& value)
    {
        // An empty optional becomes null, which the Reader treats like a missing member.
        return value ? Write(*value) : Json();
    }

    template<class T>
    static Json Write(const std::vector<T>& list)
    {
        Json json = Json::array();
        for (const T& element : list)
            json.push_back(Write(element));
        return json;
    }

    template<class Key, class T>
    static Json Write(const std::map<Key, T>& map)
    {
        Json json = Json::object();
        for (const auto& [key, value] : map)
            json[std::to_string(static_cast<int>(key))] = Write(value);
        return json;
    }

    template<class T>
    static Json Write(const T& value)
    {
        if constexpr (Number<T>) {
            return static_cast<int>(value);
        } else {
            Json json = Json::object();
            // The ordered JSON type keeps the members in the order in which the record declares
            // them.
            ForEachField(value, [&](const char* name, const auto& field) { json[name] = Write(field); });
            return json;
        }
    }
};

void Require(bool holds, const char* expected)
{
    if (!holds)
        throw UnreadableRecord(std::string("expected ") + expected);
}

struct Reader {
    /// Not the ordered kind, whose parser copies recursively: deep nesting would overflow the stack.
    using Json = nlohmann::json;

    static void Read(const Json& json, std::string& text)
    {
        Require(json.is_string(), "a text");
        text = json.get<std::string>();
    }

    static void Read(const Json& json, DateTime& time)
    {
        // A value that is no text and a text that is no date both end as nullopt, and so in the
        // same error.
        const auto parsed = json.is_string() ? DateTime::Parse(json.get<std::string>()) : std::nullopt;
        Require(parsed.has_value(), "a date and time");
        time = *parsed;
    }

    template<class T>
    static void Read(const Json& json, std::optional<T>& value)
    {
        // Starts from a default value, so members that the JSON lacks keep their defaults.
        Read(json, value.emplace());
    }

    template<class T>
    static void Read(const Json& json, std::vector<T>& list)
    {
        Require(json.is_array(), "a list");
        // Appends to the list as it stands, which is empty in a fresh record.
        for (const Json& element : json)
            Read(element, list.emplace_back());
    }

    template<class Key, class T>
    static void Read(const Json& json, std::map<Key, T>& map)
    {
        Require(json.is_object(), "a map");
        for (const auto& [name, value] : json.items()) {
            int key = 0;
            const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), key);
            // The whole name must be the number: "12" gives 12, while "12a" stops early and a
            // number too large for an int gives an error.
            Require(error == std::errc() && end == name.data() + name.size(), "a number as key");
            Read(value, map[static_cast<Key>(key)]);
        }
    }

    template<class T>
    static void Read(const Json& json, T& value)
    {
        if constexpr (Number<T>) {
            using Limits = std::numeric_limits<int>;
            // Compared as a double, because the JSON may hold a wider integer that get<int> would
            // cut: 4294967297 would turn into 1. A number written as 3.0 is refused too, as it is
            // no integer to the parser.
            Require(json.is_number_integer() && json.get<double>() >= Limits::min() &&
                        json.get<double>() <= Limits::max(),
                    "a 32-bit integer");
            value = static_cast<T>(json.get<int>());
        } else {
            Require(json.is_object(), "an object");
            ForEachField(value, [&](const char* name, auto& field) {
                // A member that is absent or null leaves the field at its default, so a field
                // added to a record later does not make older saves unreadable.
                if (const auto member = json.find(name); member != json.end() && !member->is_null())
                    Read(*member, field);
            });
        }
    }
};

template<class Record>
Record Parse(const std::string& key, const std::string& text)
{
    try {
        Record record;
        // With exceptions turned off, malformed text parses to a discarded value. That is no
        // object, so Require rejects it and the error takes the same path as the others.
        Reader::Read(Reader::Json::parse(text, nullptr, false), record);
        return record;
    } catch (const UnreadableRecord& error) {
        throw UnreadableRecord("save record \"" + key + "\" is unreadable: " + error.what());
    }
}

} // namespace

// Only looks for a text under the key, without parsing it: true does not promise that ReadRecord
// succeeds.
bool HasRecord(const std::string& key)
{
    return Platform::Get().saves->Read(key).has_value();
}

template<class Record>
Record ReadRecord(const std::string& key)
{
    return Parse<Record>(key, Platform::Get().saves->Read(key).value_or(""));
}

template<class Record>
void WriteRecord(const std::string& key, const Record& record)
{
    Platform::Get().saves->Write(key, ToJsonText(record));
}

template<class Record>
std::string ToJsonText(const Record& record)
{
    return Writer::Write(record).dump();
}

// Instantiates the three templates for one record type; without it, code elsewhere that uses them
// would not link. The last semicolon comes from the line that uses the macro.
#define STORED(Record)                                                                                       \
    template Record ReadRecord<Record>(const std::string&);                                                  \
    template void WriteRecord(const std::string&, const Record&);                                            \
    template std::string ToJsonText(const Record&)

STORED(LevelSaveData);
STORED(WeaponMainSaveData);
STORED(TokenSaveData);
STORED(ItemSaveData);
STORED(EquipSaveData);
STORED(ShopSaveData);
STORED(PlayerSaveData);
// A box is turned into text on its own, but is stored only as part of a level record.
template std::string ToJsonText(const BoxSaveData&);
