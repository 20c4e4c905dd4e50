#include "framework/core/pools/object_pool.h"

#include "engine/scene/scene.h"

namespace {

constexpr Vector2 kParkingPlace{0, -1000};

} // namespace

ObjectPool::ObjectPool(Node* prefab, int increaseCount, bool keepPrefabActive, Node* idleParent, int maxCount)
    : m_Prefab(prefab), m_KeepPrefabActive(keepPrefabActive), m_IncreaseCount(std::max(increaseCount, 0)),
      m_MaxCount(std::max(maxCount, 0)), m_IdleParent(idleParent)
{
}

void ObjectPool::Alloc(int allocCount)
{
    if (m_MaxCount > 0)
        allocCount = std::min(allocCount, m_MaxCount - Count());
    for (int i = 0; i < allocCount; ++i)
        Park(*Instantiate(m_Prefab.Get(), m_IdleParent.Get()));
}

Node* ObjectPool::Pop()
{
    std::erase_if(m_IdleList, [](const Ref<Node>& obj) { return !obj; });
    if (m_IdleList.empty())
        Alloc(m_IncreaseCount);
    if (m_IdleList.empty())
        return nullptr;

    Node* obj = m_UsingList.emplace_back(m_IdleList.front()).Get();
    m_IdleList.erase(m_IdleList.begin());
    if (!m_KeepPrefabActive)
        obj->SetActive(true);
    return obj;
}

bool ObjectPool::Push(Node* obj)
{
    if (!obj || std::erase(m_UsingList, obj) == 0)
        return false;
    Park(*obj);
    return true;
}

void ObjectPool::PushAll(const Callback<Node*>& onBeforePush)
{
    for (size_t i = m_UsingList.size(); i-- > 0;) {
        if (Node* obj = i < m_UsingList.size() ? m_UsingList[i].Get() : nullptr) {
            onBeforePush(obj);
            Push(obj);
        }
    }
}

void ObjectPool::Clear(bool deleteHolderObject)
{
    for (auto* list : {&m_IdleList, &m_UsingList}) {
        for (const Ref<Node>& obj : std::exchange(*list, {})) {
            // Destruction waits for the end of the frame; until then the copy must not act or show.
            if (obj)
                obj->SetActive(false);
            Destroy(obj.Get());
        }
    }
    if (deleteHolderObject)
        Destroy(m_IdleParent.Get());
}

void ObjectPool::Park(Node& obj)
{
    if (!m_KeepPrefabActive)
        obj.SetActive(false);
    obj.SetParent(m_IdleParent.Get(), false);
    if (m_KeepPrefabActive)
        obj.SetPosition(kParkingPlace);
    m_IdleList.emplace_back(&obj);
}
