#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>

namespace detail {

/// The compiler spells out a template's arguments: "... kValue = Side::Left]", or "(Side)7" for no member.
template<auto kValue>
constexpr auto MemberName()
{
    std::string_view text = __PRETTY_FUNCTION__;
    text.remove_suffix(1);
    text.remove_prefix(text.find_last_of(" :)") + 1);
    return text[0] >= '0' && text[0] <= '9' ? std::string_view() : text;
}

} // namespace detail

/// The names of an enumeration's members 0 to 31; empty where it has none.
template<class Enum>
inline constexpr auto kEnumNames = []<int... kValues>(std::integer_sequence<int, kValues...>)
{
    return std::array{detail::MemberName<static_cast<Enum>(kValues)>()...};
}
(std::make_integer_sequence<int, 32>());

/// The member's name, or else its number.
template<class Enum>
std::string EnumName(Enum value)
{
    const auto index = static_cast<size_t>(value);
    if (index < kEnumNames<Enum>.size() && !kEnumNames<Enum>[index].empty())
        return std::string(kEnumNames<Enum>[index]);
    return std::to_string(static_cast<int>(value));
}
