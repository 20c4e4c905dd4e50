/*
 * Keeps one object pool per prefab below a holder node in the window. TakeOut finds or creates the
 * pool, pops a copy and gives it the pool's id and a way back. PutBack finds the pool again by
 * that id.
 */
#include "framework/widgets/ui_pool_set.h"

#include "framework/core/quellan_debug.h"
#include "framework/core/resources/resource_manager.h"

#include <stdexcept>

UIPoolSet::UIPoolSet(Node& window) : m_PoolsHolder(Node::Create("[UIPoolSet]", &window)) {}

void UIPoolSet::PreInitPool(std::string_view prefabPath)
{
    PreInitPool(ResourceManager::Instance().Load<Node>(prefabPath));
}

IPoolObject* UIPoolSet::TakeOut(std::string_view prefabPath)
{
    return TakeOut(ResourceManager::Instance().Load<Node>(prefabPath));
}

IPoolObject* UIPoolSet::TakeOut(Node* prefab)
{
    ObjectPool* pool = PoolOf(prefab);
    const Node* copy = pool ? pool->Pop() : nullptr;
    if (!copy)
        return nullptr;
    IPoolObject* item = copy->Get<IPoolObject>();
    // Set before OnSpawn, so the item can already use it there. The callback holds this set, which
    // has to outlive its use.
    item->poolContext = {GeneratePoolId(prefab), [this](IPoolObject* back) { return PutBack(back); }};
    item->OnSpawn();
    return item;
}

bool UIPoolSet::PutBack(IPoolObject* item)
{
    const auto pool = item ? m_PoolsDic.find(item->poolContext.poolId) : m_PoolsDic.end();
    // OnUnspawn runs only once the pool has accepted the item.
    if (pool == m_PoolsDic.end() || !pool->second.Push(item->GetNode()))
        return false;
    item->OnUnspawn();
    return true;
}

void UIPoolSet::PutBackAll()
{
    for (auto& [id, pool] : m_PoolsDic)
        pool.PushAll([](Node* copy) { copy->Get<IPoolObject>()->OnUnspawn(); });
}

void UIPoolSet::Clear()
{
    for (auto& [id, pool] : m_PoolsDic)
        pool.Clear(true);
    // The prefabs list stays, so a pool created again for the same prefab gets its old id.
    m_PoolsDic.clear();
}

size_t UIPoolSet::GeneratePoolId(Node* prefab)
{
    if (!prefab)
        throw std::invalid_argument("UIPoolSet : GeneratePoolId() : obj == null!");
    // An unknown prefab gets the list's size, which is its index once appended: after two prefabs
    // the third is 2. Removing entries would shift the ids.
    const size_t id = std::ranges::find(prefabs, prefab, &Ref<Node>::Get) - prefabs.begin();
    if (id == prefabs.size())
        prefabs.emplace_back(prefab);
    return id;
}

ObjectPool* UIPoolSet::PoolOf(Node* prefab)
{
    // A null prefab skips GeneratePoolId, which would throw, and CreateNewPool logs it and returns
    // null.
    const auto pool = prefab ? m_PoolsDic.find(GeneratePoolId(prefab)) : m_PoolsDic.end();
    return pool == m_PoolsDic.end() ? CreateNewPool(prefab) : &pool->second;
}

ObjectPool* UIPoolSet::CreateNewPool(Node* prefab)
{
    if (!prefab) {
        QuellanDebug::LogError("UIPoolSet : CreateNewPool() : prefab is null!");
        return nullptr;
    }
    // The prefab's own component states the pool's first size, growth step and maximum.
    const IPoolObject* item = prefab->Get<IPoolObject>();
    if (!item) {
        QuellanDebug::LogErrorFormat("UIPoolSet : CreateNewPool() : IPoolObject script is null! prefab = {0}", prefab->name);
        return nullptr;
    }
    Node* holder = Node::Create("pool_" + prefab->name, m_PoolsHolder);
    ObjectPool pool(prefab, item->IncreaseCountInPool(), false, holder, item->MaxCountInPool());
    pool.Alloc(item->PreInitCountInPool());
    return &m_PoolsDic.emplace(GeneratePoolId(prefab), std::move(pool)).first->second;
}
