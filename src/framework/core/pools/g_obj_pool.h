#pragma once

#include "engine/scene/scene.h"
#include "framework/core/quellan_debug.h"

/// Runs once on every copy that a pool makes.
class IObjInit {
public:
    virtual ~IObjInit() = default;
    virtual void Init() = 0;
};

/// Runs when an idle copy is handed out.
class IObjReGet {
public:
    virtual ~IObjReGet() = default;
    virtual void ObjReGet() = 0;
};

/// Copies of one component's object under one parent. It grows without limit.
template<class T>
class GObjPool {
public:
    GObjPool(Node* parent, T* spawnObj, int num) : parent(parent), prototype(Instantiate(spawnObj, parent))
    {
        prototype->node->name += "prototype";
        Produce(num);
        prototype->node->SetActive(false);
    }

    /// With `isRecycleSpawnObj`, an original that stands active in the scene becomes one of the copies.
    GObjPool(Node* parent, T* spawnObj, bool isRecycleSpawnObj, int num) : GObjPool(parent, spawnObj, num)
    {
        if (!isRecycleSpawnObj)
            return;
        RunInit(spawnObj);
        if (spawnObj->node->IsActive())
            RecycleObj(spawnObj);
    }

    virtual ~GObjPool() = default;

    T* GetObj()
    {
        T* const idle = PopIdle();
        T* const obj = idle ? idle : MakeCopy();
        Remember(obj);
        obj->node->SetActive(true);
        Expand_Get(obj);
        if (auto* reused = dynamic_cast<IObjReGet*>(idle))
            reused->ObjReGet();
        return obj;
    }

    /// Ignores the prototype and a copy that is idle already.
    void RecycleObj(T* obj)
    {
        if (!obj || obj == prototype.Get() || IsIdle(obj))
            return;
        obj->node->SetParent(parent.Get());
        obj->node->SetActive(false);
        // Being switched off may have made it give itself back.
        if (IsIdle(obj))
            return;
        Expand_RecycleObj(obj);
        Forget(obj);
        pool.emplace_back(obj);
    }

    void Produce(int num)
    {
        for (int i = 0; i < num; ++i) {
            T* obj = MakeCopy();
            pool.emplace_back(obj);
            obj->node->SetActive(false);
        }
    }

    T* GetPrototype() const
    {
        if (!prototype)
            QuellanDebug::LogWarning("无法获得原型，对象池初始化否？");
        return prototype.Get();
    }

    /// Destroys every child of the parent but the first, where the prototype stands.
    void CleanPool()
    {
        const std::vector<Node*>& children = parent->Children();
        if (children.size() < 2)
            return;
        pool.clear();
        ForgetAll();
        std::for_each(children.begin() + 1, children.end(), [](Node* child) { Destroy(child); });
    }

protected:
    virtual void Expand_Get(T*) {}
    virtual void Expand_RecycleObj(T*) {}

    static bool Holds(const std::vector<Ref<T>>& list, T* obj)
    {
        return std::any_of(list.rbegin(), list.rend(),
                           [obj](const Ref<T>& held) { return held.Get() == obj; });
    }

private:
    virtual void Remember(T*) {}
    virtual void Forget(T*) {}
    virtual void ForgetAll() {}
    virtual bool IsRemembered(T*) const { return false; }

    bool IsIdle(T* obj) const { return !IsRemembered(obj) && Holds(pool, obj); }

    T* PopIdle()
    {
        T* obj = nullptr;
        for (; !obj && !pool.empty(); pool.pop_back())
            obj = pool.back().Get();
        return obj;
    }

    T* MakeCopy()
    {
        T* obj = Instantiate(&*prototype, parent.Get());
        RunInit(obj);
        return obj;
    }

    static void RunInit(T* obj)
    {
        if (auto* fresh = dynamic_cast<IObjInit*>(obj))
            fresh->Init();
    }

    /// The idle copies, as a stack.
    std::vector<Ref<T>> pool;
    Ref<Node> parent;
    Ref<T> prototype;
};
