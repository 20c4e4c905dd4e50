/*
 * Looks up sprites by atlas and name, and reads numbers out of mixed text. Atlases are cached by
 * name in spriteDic on first use, whereas the unlock backgrounds are requested from Resources
 * directly at each call.
 */
#include "ui/widgets/ui_helper.h"

#include "engine/core/engine_local.h"
#include "engine/core/numbers.h"
#include "engine/resources/atlas.h"
#include "engine/resources/resources.h"
#include "framework/core/quellan_debug.h"

namespace {

/// Also remembers the atlases that are missing.
EngineLocal<std::map<std::string, const Atlas*, std::less<>>> spriteDic;

const Atlas* AtlasNamed(std::string_view name)
{
    // The map's transparent comparison allows this lookup without building a string. A missing
    // atlas is found as a stored null, so it is not requested again, even though GetSprite logs it
    // each time.
    auto found = spriteDic->find(name);
    if (found == spriteDic->end())
        found = spriteDic->emplace(name, Resources::GetAtlas(fmt::format("Atlas/{}", name))).first;
    return found->second;
}

} // namespace

const Sprite* UIHelper::GetSprite(std::string_view atlasName, std::string_view spriteName)
{
    const Atlas* atlas = AtlasNamed(atlasName);
    if (!atlas) {
        QuellanDebug::Log(fmt::format("加载的图集{0}为空", atlasName), Color::red);
        return nullptr;
    }
    const Sprite* sprite = atlas->GetSprite(spriteName);
    if (!sprite)
        QuellanDebug::Log(fmt::format("加载的图片{0}为空", spriteName), Color::red);
    return sprite;
}

const Sprite* UIHelper::GetUnlockBG(std::string_view spriteName)
{
    return Resources::GetSprite(fmt::format("UIUnlockBG/{}", spriteName));
}

float UIHelper::GetFloat(std::string_view text)
{
    std::string digits(text);
    // Everything else falls away, signs and separators included: "x1.5s" gives 1.5, "1,250" gives
    // 1250 and "-3" gives 3.
    std::erase_if(digits, [](char c) { return c != '.' && (c < '0' || c > '9'); });
    const std::optional<float> value = TryParseFloat(digits);
    if (value)
        QuellanDebug::Log(FloatText(*value));
    return value.value_or(0);
}
