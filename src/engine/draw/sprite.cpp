/*
 * Looks up a sprite by its name in JSON; null gives none, an unknown name throws.
 */
#include "engine/draw/sprite.h"

#include "engine/resources/resources.h"

void Read(JsonValue json, const Sprite*& sprite)
{
    sprite = json.IsNull() ? nullptr : Resources::GetSprite(json.Text());
    if (!sprite && !json.IsNull())
        throw ContentError("unknown sprite \"" + json.Text() + "\"");
}
