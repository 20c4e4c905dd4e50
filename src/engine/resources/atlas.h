#pragma once

#include "engine/draw/sprite.h"

#include <map>

/// A named set of sprites. Their pixels stay on disk until the host first draws them.
class Atlas {
public:
    /// `folder` holds the picture of each sprite in `index`.
    Atlas(JsonValue index, const std::string& folder);

    /// Null, and an error in the log, when there is none of that name.
    const Sprite* GetSprite(std::string_view name) const;
    const std::map<std::string, Sprite, std::less<>>& Sprites() const { return sprites; }

private:
    std::string name;
    std::map<std::string, Sprite, std::less<>> sprites;
};
