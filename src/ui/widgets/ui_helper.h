#pragma once

#include <string_view>

struct Sprite;

namespace UIHelper {

/// Null, and a line in the log, when the atlas or the sprite is missing.
const Sprite* GetSprite(std::string_view atlasName, std::string_view spriteName);
const Sprite* GetUnlockBG(std::string_view spriteName);
/// The number that the text's digits and points spell, or 0.
float GetFloat(std::string_view text);

} // namespace UIHelper
