/*
 * Turns JSON into table rows and rows back into text, both driven by the field list that a type's
 * VisitFields passes on. A generated constructor calls Reader::Read on its own object, which takes
 * each field through ReadMember and recurses by value type into lists, maps and nested beans.
 * Printer walks the same list for ToString. A value of the wrong shape throws, and ReadMember adds
 * the key to the error on its way out. The rules attached to fields, such as links and
 * NotNegative, play no part here.
 */
#include "data/tables/battle_rows.h"
#include "data/tables/economy_rows.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace cfg {
namespace {

using Json = nlohmann::json;

template<class T>
concept Bean = std::derived_from<T, TableBean>;

template<class T>
concept Enum = std::is_enum_v<T>;

void Require(bool wellFormed)
{
    if (!wellFormed)
        throw TableFormatError();
}

/// One overload for each kind of field. They are members so that each can call all the others.
struct Reader {
    static void Read(const Json& json, int& value)
    {
        Require(json.is_number());
        // Fractions are cut toward zero, so 2.9 reads as 2 and -2.9 as -2. The range is tested
        // while the number is still a double, because converting one that does not fit into an int
        // is undefined behaviour.
        const double whole = std::trunc(json.get<double>());
        Require(whole >= std::numeric_limits<int>::min() && whole <= std::numeric_limits<int>::max());
        value = static_cast<int>(whole);
    }

    static void Read(const Json& json, float& value)
    {
        Require(json.is_number());
        value = json.get<float>();
    }

    static void Read(const Json& json, bool& value)
    {
        Require(json.is_boolean());
        value = json.get<bool>();
    }

    static void Read(const Json& json, std::string& value)
    {
        Require(json.is_string());
        value = json.get_ref<const std::string&>();
    }

    template<Enum T>
    static void Read(const Json& json, T& value)
    {
        // Enums are written as numbers and follow the int overload, so text is refused and 1.5
        // gives the value 1.
        int number = 0;
        Read(json, number);
        value = static_cast<T>(number);
    }

    template<class T>
    static void Read(const Json& json, std::optional<T>& value)
    {
        // Null leaves the value untouched, which is unset in a new row. Otherwise emplace creates
        // the value first, so that the overload for T can fill it in place.
        if (!json.is_null())
            Read(json, value.emplace());
    }

    template<class T>
    static void Read(const Json& json, std::vector<T>& list)
    {
        Require(json.is_array());
        list.reserve(json.size());
        // Elements are appended without clearing the list, so it has to be empty on entry, as it
        // is in a row under construction.
        for (const Json& element : json)
            Read(element, list.emplace_back());
    }

    /// A map is written as an array of [key, value] pairs.
    template<class Key, class Value>
    static void Read(const Json& json, FieldMap<Key, Value>& map)
    {
        Require(json.is_array());
        for (const Json& pair : json) {
            // A pair with one element is refused, while anything after the second is ignored. A
            // repeated key is refused later, by Add.
            Require(pair.is_array() && pair.size() >= 2);
            Key key{};
            Value value{};
            Read(pair[0], key);
            Read(pair[1], value);
            map.Add(std::move(key), std::move(value));
        }
    }

    template<Bean T>
    static void Read(const Json& json, T& bean)
    {
        Require(json.is_object());
        // The comma fold reads fields in the order of the CFG_BEAN list, so the first bad one in
        // that order is reported. Members of the object that no field names are ignored.
        T::VisitFields([&](auto... fields) { (ReadMember(json, fields.key, bean.*fields.member), ...); });
    }

    /// An absent member reads as null, which only a nullable field accepts.
    static void ReadMember(const Json& object, std::string_view key, auto& value)
    {
        // A default-constructed Json is null. Being a const lvalue like the found member, it lets
        // the conditional below yield a reference instead of copying a whole subtree.
        static const Json absent;
        try {
            const auto member = object.find(key);
            Read(member == object.end() ? absent : *member, value);
        } catch (TableError& error) {
            // Nested beans pass through here once a level, so the innermost key is added first.
            // The bare throw passes on the same object, with its real type and the keys gathered
            // so far.
            error.FoundIn("key " + KeyText(key));
            throw;
        }
    }
};

struct Printer {
    template<class T>
    static std::string Print(const T& value)
    {
        // A BoxData of 1, 1, 50 and 0 prints as "{ Id:1,Level:1,Hp:50,UpDatas:0,}", with the comma
        // kept after the last field. The names are those of the C++ members, not the JSON keys.
        if constexpr (Bean<T>) {
            std::string text = "{ ";
            T::VisitFields([&](auto... fields) {
                ((text += fmt::format("{}:{},", fields.property, Print(value.*fields.member))), ...);
            });
            return text + "}";
        } else if constexpr (Enum<T>) {
            return ToString(value);
        } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
            return fmt::to_string(value);
        } else {
            // What remains is walked as a range, so 1, 2 and 3 print as "[1,2,3]" and an empty
            // list as "[]". A FieldMap yields pairs, which go to the pair overload: "[1:[a:b]]"
            // for a nested map.
            std::string text;
            for (const auto& element : value)
                text += (text.empty() ? "" : ",") + Print(element);
            return "[" + text + "]";
        }
    }

    template<class T>
    static std::string Print(const std::optional<T>& value)
    {
        // An unset value leaves nothing after the colon, as in "Name:," for an AudioSet without a
        // name.
        return value ? Print(*value) : "";
    }

    template<class Key, class Value>
    static std::string Print(const std::pair<Key, Value>& entry)
    {
        return Print(entry.first) + ":" + Print(entry.second);
    }
};

} // namespace

// The default member initialisers have run before the constructor body reads into the object. The
// type id is hashed from the type's name, so renaming a type changes its id.
#define CFG_DEFINE(Type)                                                                                     \
    Type::Type(const Json& object)                                                                           \
    {                                                                                                        \
        Reader::Read(object, *this);                                                                         \
    }                                                                                                        \
    Type Type::Deserialize##Type(const Json& object)                                                         \
    {                                                                                                        \
        return Type(object);                                                                                 \
    }                                                                                                        \
    int Type::GetTypeId() const                                                                              \
    {                                                                                                        \
        return TypeIdOf(kTypeName);                                                                          \
    }                                                                                                        \
    std::string Type::ToString() const                                                                       \
    {                                                                                                        \
        return Printer::Print(*this);                                                                        \
    }

// A type declared with CFG_BEAN needs a line here, or its virtual functions stay undefined and
// linking fails once it is used. The order of the lines does not matter.
CFG_DEFINE(AudioSet)
CFG_DEFINE(LB_HurtData)
CFG_DEFINE(LB_ItemType)
CFG_DEFINE(LB_ProPerty)
CFG_DEFINE(MonsterCData)
CFG_DEFINE(SingleMSpawnData)
CFG_DEFINE(LevelData)
CFG_DEFINE(MonsterData)
CFG_DEFINE(WaveStrongholdData)
CFG_DEFINE(BulletData)
CFG_DEFINE(ThrowingObjData)
CFG_DEFINE(PlayerWeaponData)
CFG_DEFINE(WeaponSkillData)
CFG_DEFINE(BuffData)
CFG_DEFINE(ParticleData)
CFG_DEFINE(GeneralAudioData)
CFG_DEFINE(BoxData)
CFG_DEFINE(EnergyData)
CFG_DEFINE(TokenData)
CFG_DEFINE(ItemData)
CFG_DEFINE(WeaponUpMaxData)
CFG_DEFINE(WeaponUpData)
CFG_DEFINE(WeaponMainData)
CFG_DEFINE(WeaponData)
CFG_DEFINE(WeaponBuffData)
CFG_DEFINE(LevelWeaponConfigData)
CFG_DEFINE(EquipData)
CFG_DEFINE(PlayerEquipData)
CFG_DEFINE(EquipLotteryData)
CFG_DEFINE(NormalRewardData)
CFG_DEFINE(DiscreteData)

} // namespace cfg
