#pragma once

#include "framework/core/pools/object_pool.h"
#include "framework/core/vessa_singleton.h"

#include <map>

namespace Game::ObjPool {

/// Pools whole objects by the name of their template. A copy finds its way back by its own name.
class ObjPoolManager : public VessaSingleton<ObjPoolManager> {
public:
    static inline Ref<Node> m_PoolsHolder;

    Node* LoadPrefab(std::string_view prefabPath);
    ObjectPool* GetPool(std::string_view objectName);

    virtual void PreInitPool(Node* prefab, int initCount);
    void PreInitPool(std::string_view prefabPath, int initCount);

    virtual Node* TakeOut(Node* prefab);
    Node* TakeOut(std::string_view prefabPath);
    /// At the parent's origin and scale. The template must exist.
    Node* TakeOut(std::string_view prefabPath, Node* parent);

    /// A copy that was renamed needs the name of its template in `objName`.
    bool PutBack(Node* obj, std::string_view objName = {});

    /// Throws std::invalid_argument when the template's name has a pool already.
    virtual ObjectPool* CreateNewPool(Node* prefab, bool preInit, bool keepPreafabActive, int preInitCount);
    void Clear();

protected:
    void OnInit() override;

private:
    std::map<std::string, ObjectPool, std::less<>> m_PoolDic;
};

} // namespace Game::ObjPool

using Game::ObjPool::ObjPoolManager;
