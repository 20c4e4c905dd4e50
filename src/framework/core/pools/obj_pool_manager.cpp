/*
 * Keeps one ObjectPool per template name, with the idle copies of each under a node of their own
 * below the shared holder. A take by path loads the template, finds or makes the pool under the
 * template's name, and pops a copy. A give-back goes from the copy's name to the pool. Templates
 * are thus told apart by name alone, whatever their paths.
 */
#include "framework/core/pools/obj_pool_manager.h"

#include "framework/core/quellan_debug.h"
#include "framework/core/resources/resource_manager.h"

REGISTER_COMPONENT(ObjPoolManager);

void ObjPoolManager::OnInit()
{
    m_PoolsHolder = Scene::FindNamed("[ObjPools]");
    if (!m_PoolsHolder)
        m_PoolsHolder = Node::Create("[ObjPools]");
}

Node* ObjPoolManager::LoadPrefab(std::string_view prefabPath)
{
    return ResourceManager::Instance().Load<Node>(prefabPath);
}

ObjectPool* ObjPoolManager::GetPool(std::string_view objectName)
{
    const auto found = m_PoolDic.find(objectName);
    return objectName.empty() || found == m_PoolDic.end() ? nullptr : &found->second;
}

ObjectPool* ObjPoolManager::CreateNewPool(Node* prefab, bool preInit, bool keepPreafabActive,
                                          int preInitCount)
{
    if (!prefab) {
        QuellanDebug::Log("ObjPoolManager : CreateNewPool() : prefab is null!");
        return nullptr;
    }
    if (m_PoolDic.contains(prefab->name))
        throw std::invalid_argument(fmt::format("there already is a pool \"{}\"", prefab->name));

    Node* idleParent = Node::Create("pool_" + prefab->name, m_PoolsHolder.Get());
    // The pool grows by one copy at a time and has no limit, as ObjectPool turns -1 into 0. The
    // map never moves its pools, so the returned pointer holds until Clear.
    ObjectPool& pool =
        m_PoolDic.try_emplace(prefab->name, prefab, 1, keepPreafabActive, idleParent, -1).first->second;
    if (preInit)
        pool.Alloc(preInitCount);
    return &pool;
}

void ObjPoolManager::PreInitPool(Node* prefab, int initCount)
{
    // A pool that exists already is left as it is, and initCount is then ignored.
    if (prefab && !GetPool(prefab->name))
        CreateNewPool(prefab, true, false, initCount);
}

void ObjPoolManager::PreInitPool(std::string_view prefabPath, int initCount)
{
    PreInitPool(LoadPrefab(prefabPath), initCount);
}

Node* ObjPoolManager::TakeOut(Node* prefab)
{
    if (!prefab)
        return nullptr;
    ObjectPool* pool = GetPool(prefab->name);
    // A pool made here starts empty, so Pop makes its first copy.
    return (pool ? pool : CreateNewPool(prefab, false, false, 1))->Pop();
}

Node* ObjPoolManager::TakeOut(std::string_view prefabPath)
{
    return TakeOut(LoadPrefab(prefabPath));
}

Node* ObjPoolManager::TakeOut(std::string_view prefabPath, Node* parent)
{
    const Ref<Node> obj = TakeOut(prefabPath);
    obj->SetParent(parent);
    obj->SetLocalPosition({});
    obj->SetLocalScale({1, 1});
    return obj.Get();
}

bool ObjPoolManager::PutBack(Node* obj, std::string_view objName)
{
    if (!obj)
        return false;
    constexpr std::string_view kCloneSuffix = "(Clone)";
    if (objName.empty())
        objName = obj->name;
    // A copy named "Rock(Clone)" leads to the pool "Rock".
    if (objName.ends_with(kCloneSuffix))
        objName.remove_suffix(kCloneSuffix.size());
    ObjectPool* pool = GetPool(objName);
    return pool && pool->Push(obj);
}

void ObjPoolManager::Clear()
{
    for (auto& [name, pool] : m_PoolDic)
        pool.Clear(false);
    m_PoolDic.clear();
}
