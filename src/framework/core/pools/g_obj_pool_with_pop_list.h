#pragma once

#include "framework/core/pools/g_obj_pool.h"

/// A pool that remembers the copies it handed out, so that all can be taken back at once.
template<class T>
class GObjPool_WithPopList : public GObjPool<T> {
public:
    using GObjPool<T>::GObjPool;

    /// In the order they were handed out. It is the pool's own list: every take and give-back changes it.
    const std::vector<Ref<T>>& GetOutlist() const { return poplist; }

    /// From the last handed out to the first.
    void RecycleOutlist()
    {
        // One copy may take others back with it.
        for (size_t i = poplist.size(); i-- > 0;)
            if (i < poplist.size())
                this->RecycleObj(poplist[i].Get());
        poplist.clear();
    }

private:
    void Remember(T* obj) override { poplist.emplace_back(obj); }
    std::vector<Ref<T>> ForgetAll() override { return std::exchange(poplist, {}); }
    bool IsRemembered(T* obj) const override { return this->Holds(poplist, obj); }
    size_t CountRemembered() const override { return poplist.size(); }

    void Forget(T* obj) override
    {
        std::erase_if(poplist, [obj](const Ref<T>& held) { return held.Get() == obj; });
    }

    std::vector<Ref<T>> poplist;
};
