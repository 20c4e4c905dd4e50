#pragma once

#include <type_traits>
#include <utility>

// A record declares each stored member with SAVED, and that declaration alone puts it in the save, in the
// order of declaration:
//
//     struct ShopSummonSaveData {
//         SAVED_RECORD(ShopSummonSaveData);
//         SAVED(lv, int) = 1;
//     };
//
// Each SAVED asks how many came before it: of the FieldCount overloads declared so far, the one for the
// highest rank matches best.

namespace save {

constexpr int kMaxFields = 32;

template<int N>
struct Rank : Rank<N - 1> {
};
template<>
struct Rank<0> {
};

template<int N>
using Index = std::integral_constant<int, N>;

template<class Record, class Value>
struct SavedMember {
    const char* name;
    Value Record::*member;
};

template<class Record>
constexpr int kFieldCount = decltype(Record::FieldCount(Rank<kMaxFields>{}))::value;

/// Calls visit(name, member) for each saved member of `self`, in order.
template<class Self>
void ForEachField(Self& self, auto&& visit)
{
    using Record = std::remove_const_t<Self>;
    [&]<int... I>(std::integer_sequence<int, I...>)
    {
        (
            [&] {
                constexpr auto field = Record::SavedField(Index<I>{});
                visit(field.name, self.*field.member);
            }(),
            ...);
    }
    (std::make_integer_sequence<int, kFieldCount<Record>>{});
}

} // namespace save

#define SAVED_RECORD(Type)                                                                                   \
    using SavedSelf = Type;                                                                                  \
    static save::Index<0> FieldCount(save::Rank<0>)

#define SAVED(name, ...)                                                                                     \
    static constexpr int kFieldIndex_##name = decltype(FieldCount(save::Rank<save::kMaxFields>{}))::value;   \
    static_assert(kFieldIndex_##name < save::kMaxFields, "too many saved fields");                           \
    static save::Index<kFieldIndex_##name + 1> FieldCount(save::Rank<kFieldIndex_##name + 1>);               \
    static constexpr auto SavedField(save::Index<kFieldIndex_##name>)                                        \
    {                                                                                                        \
        return save::SavedMember<SavedSelf, __VA_ARGS__>{#name, &SavedSelf::name};                           \
    }                                                                                                        \
    __VA_ARGS__ name
