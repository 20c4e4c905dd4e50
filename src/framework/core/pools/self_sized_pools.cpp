/*
 * Keeps pools by id, sized by the IPoolObject on each template. A take writes the pool's id and a
 * way back into the copy's poolContext, and PutBack finds the pool by that id.
 */
#include "framework/core/pools/self_sized_pools.h"

bool SelfSizedPools::Add(size_t id, Node& prefab, Node* holder)
{
    const auto* sizes = prefab.Get<IPoolObject>();
    if (!sizes)
        return false;
    Node* idleParent = Node::Create("pool_" + prefab.name, holder);
    pools.try_emplace(id, &prefab, sizes->IncreaseCountInPool(), false, idleParent, sizes->MaxCountInPool())
        .first->second.Alloc(sizes->PreInitCountInPool());
    return true;
}

IPoolObject* SelfSizedPools::TakeOut(size_t id)
{
    const Node* copy = Contains(id) ? pools.at(id).Pop() : nullptr;
    if (!copy)
        return nullptr;
    auto* obj = copy->Get<IPoolObject>();
    obj->poolContext = {id, [home = Ref(this)](IPoolObject* used) { return home && home->PutBack(used); }};
    obj->OnSpawn();
    return obj;
}

bool SelfSizedPools::PutBack(IPoolObject* obj)
{
    const auto found = obj ? pools.find(obj->poolContext.poolId) : pools.end();
    // Push comes first, so a copy that is already idle gets no second OnUnspawn. The copy is
    // switched off by then, whereas PutBackAll calls OnUnspawn before the push.
    if (found == pools.end() || !found->second.Push(obj->GetNode()))
        return false;
    obj->OnUnspawn();
    return true;
}

void SelfSizedPools::PutBackAll()
{
    for (auto& [id, pool] : pools)
        pool.PushAll([](Node* copy) { copy->Get<IPoolObject>()->OnUnspawn(); });
}

void SelfSizedPools::Clear()
{
    // Destroys each pool's idle parent too, and calls no OnUnspawn.
    for (auto& [id, pool] : pools)
        pool.Clear(true);
    pools.clear();
}
