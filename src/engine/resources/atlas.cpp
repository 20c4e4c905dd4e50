/*
 * Turns an atlas index into sprites whose coordinates run from the lower left corner, and looks
 * them up by name. Only the index is read here; each sprite just notes the file of its picture.
 */
#include "engine/resources/atlas.h"

#include "engine/core/json_value.h"
#include "engine/core/log.h"
#include "engine/resources/resources.h"

#include <fmt/core.h>

Atlas::Atlas(JsonValue index, const std::string& folder) : name(folder.substr(folder.rfind('/') + 1))
{
    for (const auto& [spriteName, json] : index.Members()) {
        // The name becomes a file name: it must not lead out of the atlas.
        if (!Resources::StaysInside(spriteName))
            throw ContentError(fmt::format("the sprite \"{}\" names a file outside its atlas", spriteName));
        Sprite& sprite = sprites[spriteName];
        sprite.name = spriteName;
        sprite.file = fmt::format("{}/{}.png", folder, spriteName);
        Read(json["size"], sprite.size);

        // The index counts from the top, as drawings do.
        Read(json["pivot"], sprite.pivot);
        // Needs the size read above: in a sprite 100 high, a pivot 30 from the top lies 70 from
        // the bottom.
        sprite.pivot.y = sprite.size.y - sprite.pivot.y;
        // Left, top, right, bottom: [4, 8, 6, 2] gives a low border of {4, 2} and a high one of
        // {6, 8}.
        const std::vector<float> border = json["border"].Floats(4);
        sprite.lowBorder = {border[0], border[3]};
        sprite.highBorder = {border[2], border[1]};
    }
}

const Sprite* Atlas::GetSprite(std::string_view spriteName) const
{
    if (const auto found = sprites.find(spriteName); found != sprites.end())
        return &found->second;
    Log::Error(fmt::format("missing sprite \"{}/{}\"", name, spriteName));
    return nullptr;
}
