#pragma once

#include <string_view>

/// The short sounds of the menus and of a run's end, which no table names. Each plays once, in 2D; those of
/// a run's end lower the music while they sound.
namespace MenuCue {

inline constexpr std::string_view Tap = "ui_tap";
inline constexpr std::string_view Buy = "ui_buy";
inline constexpr std::string_view Upgrade = "ui_upgrade";
inline constexpr std::string_view Summon = "ui_summon";
inline constexpr std::string_view Win = "ui_win";
inline constexpr std::string_view Lose = "ui_lose";

void Play(std::string_view cue);

} // namespace MenuCue
