#pragma once

#include "engine/core/engine_local.h"
#include "engine/core/signal.h"
#include "framework/core/quellan_debug.h"

/// A stack of plain objects to use again.
template<class T>
class CSObjectPool {
public:
    explicit CSObjectPool(Callback<T&> onPop = nullptr, Callback<T&> onPush = nullptr)
        : m_OnPop(std::move(onPop)), m_OnPush(std::move(onPush))
    {
    }

    std::shared_ptr<T> Pop()
    {
        if (m_ObjStack.empty())
            m_ObjStack.push_back(std::make_shared<T>());
        std::shared_ptr<T> obj = std::move(m_ObjStack.back());
        m_ObjStack.pop_back();
        m_OnPop(*obj);
        return obj;
    }

    /// A second push of one object is noticed only while that object is on top.
    void Push(std::shared_ptr<T> obj)
    {
        if (!obj)
            return;
        if (!m_ObjStack.empty() && m_ObjStack.back() == obj) {
            QuellanDebug::LogErrorFormat(
                "CSObjectPool error. Trying to push object that is already in the pool, obj = {0}",
                TypeName(typeid(T)));
            return;
        }
        m_OnPush(*obj);
        m_ObjStack.push_back(std::move(obj));
    }

private:
    std::vector<std::shared_ptr<T>> m_ObjStack;
    Callback<T&> m_OnPop;
    Callback<T&> m_OnPush;
};

/// Scratch lists that keep their memory from one use to the next.
template<class T>
class ListPool {
public:
    using List = std::vector<T>;

    /// An empty list.
    static std::shared_ptr<List> Pop() { return m_Pools->Pop(); }
    static void Push(std::shared_ptr<List> list) { m_Pools->Push(std::move(list)); }

private:
    struct Pool : CSObjectPool<List> {
        Pool() : CSObjectPool<List>(nullptr, [](List& list) { list.clear(); }) {}
    };

    static inline EngineLocal<Pool> m_Pools;
};
