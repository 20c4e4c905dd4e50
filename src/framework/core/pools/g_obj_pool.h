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

/// How a pool makes, hands out and takes back its copies. The defaults are those of the battle's pools.
struct PoolRules {
    /// Hand out the copy that has been idle longest; else the one taken back last.
    bool oldestFirst = false;
    /// Copy the original itself; else a switched-off clone of it that the pool keeps as its prototype.
    bool fromOriginal = false;
    /// Copies made at once when a take finds none idle.
    int increaseCount = 1;
    /// Idle and handed-out copies together; below 1 is no limit.
    int maxCount = 0;
    /// Idle copies stay active, parked far away.
    bool keepActive = false;
    /// A copy is switched off before it goes home and keeps its local place; else it goes home first and
    /// keeps its place in the world.
    bool keepLocalPlace = false;
};

/// Copies of one object (a node, or a component's node) under one parent. Every pool of scene objects is
/// one of these: the others name a set of rules, or keep many of these.
template<class T>
class GObjPool {
public:
    GObjPool(Node* parent, T* spawnObj, int num, PoolRules rules = {})
        : rules(rules), parent(parent),
          prototype(rules.fromOriginal ? spawnObj : Instantiate(spawnObj, parent))
    {
        if (!rules.fromOriginal)
            NodeOf(prototype.Get()).name += "prototype";
        Produce(num);
        if (!rules.fromOriginal)
            NodeOf(prototype.Get()).SetActive(false);
    }

    /// With `isRecycleSpawnObj`, an original that stands active in the scene becomes one of the copies.
    GObjPool(Node* parent, T* spawnObj, bool isRecycleSpawnObj, int num) : GObjPool(parent, spawnObj, num)
    {
        if (!isRecycleSpawnObj)
            return;
        RunInit(spawnObj);
        if (NodeOf(spawnObj).IsActive())
            RecycleObj(spawnObj);
    }

    virtual ~GObjPool() = default;

    /// Null only when none is idle and the rules allow no more.
    T* GetObj()
    {
        T* obj = PopIdle();
        const bool reused = obj;
        if (!obj) {
            Produce(rules.increaseCount);
            obj = PopIdle();
        }
        if (!obj)
            return nullptr;
        Remember(obj);
        NodeOf(obj).SetActive(true);
        Expand_Get(obj);
        if constexpr (std::derived_from<T, Component>)
            if (auto* again = reused ? dynamic_cast<IObjReGet*>(obj) : nullptr)
                again->ObjReGet();
        return obj;
    }

    /// Ignores the prototype and a copy that is idle already.
    void RecycleObj(T* obj)
    {
        if (!obj || obj == prototype.Get() || IsIdle(obj))
            return;
        Node& node = NodeOf(obj);
        if (rules.keepLocalPlace) {
            SwitchOff(node);
            node.SetParent(parent.Get(), false);
        } else {
            node.SetParent(parent.Get());
            SwitchOff(node);
        }
        Park(node);
        // Being switched off may have made it give itself back.
        if (IsIdle(obj))
            return;
        Expand_RecycleObj(obj);
        Forget(obj);
        pool.emplace_back(obj);
    }

    /// As many as the limit leaves room for.
    void Produce(int num)
    {
        if (rules.maxCount > 0)
            num = std::min(num, rules.maxCount - Count());
        for (int i = 0; i < num; ++i) {
            T* obj = MakeCopy();
            pool.emplace_back(obj);
            Node& node = NodeOf(obj);
            SwitchOff(node);
            Park(node);
        }
    }

    /// Idle and handed-out copies.
    int Count()
    {
        std::erase_if(pool, [](const Ref<T>& idle) { return !idle; });
        return static_cast<int>(pool.size() + CountRemembered());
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
        const auto& children = parent->Children();
        if (children.size() < 2)
            return;
        pool.clear();
        ForgetAll();
        std::for_each(children.begin() + 1, children.end(), [](Node* child) { Destroy(child); });
    }

    /// Destroys the idle copies and those handed out, and forgets them all.
    void DestroyCopies()
    {
        for (std::vector<Ref<T>> copies : {std::exchange(pool, {}), ForgetAll()}) {
            for (const Ref<T>& copy : copies) {
                // Destruction waits for the end of the frame; until then the copy must not act or show.
                if (copy)
                    NodeOf(copy.Get()).SetActive(false);
                Destroy(copy.Get());
            }
        }
    }

protected:
    virtual void Expand_Get(T*) {}
    virtual void Expand_RecycleObj(T*) {}

    Node* Parent() const { return parent.Get(); }

    static bool Holds(const std::vector<Ref<T>>& list, T* obj)
    {
        return std::any_of(list.rbegin(), list.rend(),
                           [obj](const Ref<T>& held) { return held.Get() == obj; });
    }

private:
    virtual void Remember(T*) {}
    virtual void Forget(T*) {}
    /// The copies it forgot.
    virtual std::vector<Ref<T>> ForgetAll() { return {}; }
    virtual bool IsRemembered(T*) const { return false; }
    virtual size_t CountRemembered() const { return 0; }

    static Node& NodeOf(T* obj)
    {
        if constexpr (std::same_as<T, Node>)
            return *obj;
        else
            return *obj->node;
    }

    bool IsIdle(T* obj) const { return !IsRemembered(obj) && Holds(pool, obj); }

    T* PopIdle()
    {
        T* obj = nullptr;
        while (!obj && !pool.empty()) {
            const auto next = rules.oldestFirst ? pool.begin() : pool.end() - 1;
            obj = next->Get();
            pool.erase(next);
        }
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
        if constexpr (std::derived_from<T, Component>)
            if (auto* fresh = dynamic_cast<IObjInit*>(obj))
                fresh->Init();
    }

    void SwitchOff(Node& node) const
    {
        if (!rules.keepActive)
            node.SetActive(false);
    }

    void Park(Node& node) const
    {
        if (rules.keepActive)
            node.SetPosition({0, -1000});
    }

    PoolRules rules;
    /// The idle copies, the one taken back last at the end.
    std::vector<Ref<T>> pool;
    Ref<Node> parent;
    Ref<T> prototype;
};
