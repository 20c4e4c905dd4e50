#pragma once

#include "engine/core/color.h"
#include "engine/core/date_time.h"

struct Sprite;

/// Numbers, times and qualities as the interface shows them.
namespace KqTool {

/// "999", "1.5K", "2.3M".
std::string NumToStringK(float n);
std::string NumToStringK(int n);
/// From ten-thousandths: 1550 is "15.5%".
std::string NumToStringProportion(int n);
/// "59S", "1H0M5S", "1D0H0M0S".
std::string TimeToString(int64_t seconds);
/// Its two largest units, in the player's language: "59s", "2m 5s", "1h 0m", "3d 4h".
std::string TimeToText(int64_t seconds);
/// True for the same calendar day.
bool CompareDates(DateTime a, DateTime b);

/// Reads "#rgb", "#rgba", "#rrggbb", "#rrggbbaa" or a colour's name; anything else is white.
Color TryParseHtmlString(std::string_view text);
/// "RRGGBB".
std::string TryParseHtmlString(Color color);

/// The frame of an item of quality 1 to 8.
const Sprite* GetCommonSprite(int quality);
/// "rrggbb". A quality outside 1 to 8 counts as the nearest.
std::string GetCommonColorStr(int quality);

} // namespace KqTool
