/*
 * Passes each call on to the shared ObjPoolManager.
 */
#include "framework/core/pools/pool_helper.h"

#include "framework/core/pools/obj_pool_manager.h"

void PoolHelper::PreLoad(Node* prefab, int count)
{
    ObjPoolManager::Instance().PreInitPool(prefab, count);
}

void PoolHelper::PreLoad(std::string_view path, int count)
{
    ObjPoolManager::Instance().PreInitPool(path, count);
}

Node* PoolHelper::Pop(Node* prefab)
{
    return ObjPoolManager::Instance().TakeOut(prefab);
}

Node* PoolHelper::Pop(std::string_view path)
{
    return ObjPoolManager::Instance().TakeOut(path);
}

bool PoolHelper::Push(Node* obj)
{
    // A give-back must not create a manager: without one there is no pool to take the object, and
    // the result is false.
    ObjPoolManager* manager = ObjPoolManager::InstanceNotAutoCreate();
    return manager && manager->PutBack(obj);
}
