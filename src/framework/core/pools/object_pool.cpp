/*
 * Sets the general pool's rules for whole nodes and adds a checked give-back, for one copy or for
 * all.
 */
#include "framework/core/pools/object_pool.h"

// Copies come straight from the template, since a kept prototype would add "prototype" to their
// names. None is made before Alloc or Pop.
ObjectPool::ObjectPool(Node* prefab, int increaseCount, bool keepPrefabActive, Node* idleParent, int maxCount)
    : GObjPool_WithPopList(idleParent, prefab, 0,
                           {.oldestFirst = true,
                            .fromOriginal = true,
                            .increaseCount = std::max(increaseCount, 0),
                            .maxCount = std::max(maxCount, 0),
                            .keepActive = keepPrefabActive,
                            .keepLocalPlace = true})
{
}

bool ObjectPool::Push(Node* obj)
{
    if (!obj || !Holds(GetOutlist(), obj))
        return false;
    RecycleObj(obj);
    return true;
}

void ObjectPool::PushAll(const Callback<Node*>& onBeforePush)
{
    const std::vector<Ref<Node>>& used = GetOutlist();
    // Each Push shortens this same list, and onBeforePush may shorten it further, so the loop runs
    // from the back and checks the index again.
    for (size_t i = used.size(); i-- > 0;) {
        if (Node* obj = i < used.size() ? used[i].Get() : nullptr) {
            onBeforePush(obj);
            Push(obj);
        }
    }
}

void ObjectPool::Clear(bool deleteHolderObject)
{
    DestroyCopies();
    if (deleteHolderObject)
        Destroy(Parent());
}
