/*
 * Cuts spaces, tabs and line ends off both sides and returns a view into the given text.
 */
#pragma once

#include <string_view>

/// The text without the blanks around it.
constexpr std::string_view Trimmed(std::string_view text)
{
    constexpr std::string_view kBlanks = " \t\r\n";
    const size_t first = text.find_first_not_of(kBlanks);
    // Text of blanks alone gives an empty view.
    return first == std::string_view::npos ? std::string_view()
                                           : text.substr(first, text.find_last_not_of(kBlanks) + 1 - first);
}
