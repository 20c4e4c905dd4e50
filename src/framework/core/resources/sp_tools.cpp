/*
 * Finds sprites by atlas and name, loading an atlas through the resource manager on first use and
 * keeping its pointer under the atlas name.
 */
#include "framework/core/resources/sp_tools.h"

#include "engine/resources/atlas.h"
#include "framework/core/resources/resource_manager.h"

namespace {

EngineLocal<std::map<std::string, const Atlas*, std::less<>>> m_AtlasDic;

} // namespace

const Sprite* SpTools::GetSprite(std::string_view spriteName, std::string_view atlasName)
{
    return spriteName.empty() || atlasName.empty() ? nullptr : LoadSprite(atlasName, spriteName);
}

const Sprite* SpTools::LoadSprite(std::string_view atlasName, std::string_view spriteName)
{
    if (const auto found = m_AtlasDic->find(atlasName); found != m_AtlasDic->end())
        return found->second->GetSprite(spriteName);
    const Atlas* atlas = ResourceManager::Instance().Load<Atlas>("Atlas/" + std::string(atlasName));
    // A missing atlas is not remembered, so the next request for it tries the load again.
    if (!atlas)
        return nullptr;
    m_AtlasDic->emplace(atlasName, atlas);
    return atlas->GetSprite(spriteName);
}
