#pragma once

#include <string_view>

struct Sprite;

/// Sprites by name, from the atlas "Atlas/" + `atlasName`.
namespace SpTools {

/// Null when either name is empty.
const Sprite* GetSprite(std::string_view spriteName, std::string_view atlasName);
const Sprite* LoadSprite(std::string_view atlasName, std::string_view spriteName);

} // namespace SpTools
