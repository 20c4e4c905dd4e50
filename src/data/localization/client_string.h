/*
 * Maps a few English keys to their Chinese texts, ordered by key for lookup.
 */
#pragma once

#include <map>
#include <string_view>

namespace ClientString {

inline const std::map<std::string_view, std::string_view> LocalizationDict{{"Help", "帮助"},
                                                                           {"Like", "点赞"}};

} // namespace ClientString
