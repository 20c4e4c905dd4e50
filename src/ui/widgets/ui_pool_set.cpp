/*
 * Hands out pooled items by template and creates the pool for a template when it is first needed.
 * Paths are resolved to template nodes, nodes to small ids, and the ids select a pool in
 * m_PoolsDic. The idle items' holder is a child of the window.
 */
#include "ui/widgets/ui_pool_set.h"

#include "framework/core/quellan_debug.h"
#include "framework/core/resources/resource_manager.h"

#include <stdexcept>

UIPoolSet::UIPoolSet(Node& window) : m_PoolsHolder(Node::Create("[UIPoolSet]", &window)) {}

void UIPoolSet::PreInitPool(std::string_view prefabPath)
{
    PreInitPool(ResourceManager::Instance().Load<Node>(prefabPath));
}

void UIPoolSet::PreInitPool(Node* prefab)
{
    // A null template goes straight to CreateNewPool, which logs it; GeneratePoolId would throw.
    if (!prefab || !m_PoolsDic.Contains(GeneratePoolId(prefab)))
        CreateNewPool(prefab);
}

IPoolObject* UIPoolSet::TakeOut(std::string_view prefabPath)
{
    return TakeOut(ResourceManager::Instance().Load<Node>(prefabPath));
}

IPoolObject* UIPoolSet::TakeOut(Node* prefab)
{
    PreInitPool(prefab);
    // The template is checked again because PreInitPool only reports a null one and returns.
    return prefab ? m_PoolsDic.TakeOut(GeneratePoolId(prefab)) : nullptr;
}

size_t UIPoolSet::GeneratePoolId(Node* prefab)
{
    if (!prefab)
        throw std::invalid_argument("UIPoolSet : GeneratePoolId() : obj == null!");
    // The id is the template's index, so entries must not be removed or reordered while pools
    // exist. A third new template gets 2, and asking for it again gives 2.
    const size_t id = std::ranges::find(prefabs, prefab, &Ref<Node>::Get) - prefabs.begin();
    if (id == prefabs.size())
        prefabs.emplace_back(prefab);
    return id;
}

void UIPoolSet::CreateNewPool(Node* prefab)
{
    if (!prefab)
        QuellanDebug::LogError("UIPoolSet : CreateNewPool() : prefab is null!");
    else if (!m_PoolsDic.Add(GeneratePoolId(prefab), *prefab, m_PoolsHolder.Get()))
        QuellanDebug::LogErrorFormat("UIPoolSet : CreateNewPool() : IPoolObject script is null! prefab = {0}",
                                     prefab->name);
}
