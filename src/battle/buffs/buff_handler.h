#pragma once

#include "battle/buffs/buff_base.h"
#include "engine/core/signal.h"

/// The running buffs of one owner, at most one of each id.
class BuffHandler final : public Component, public IBuffHandler {
public:
    /// The list has become empty.
    Signal<> onRemoveAllBuff;

    /// `creater` must last as long as the engine.
    void InitSet(IBuffable* owner, Node* trans, IBuffCreater* creater);

    void AddBuff(int id) override;
    /// When one of its id runs already, that one's timer starts over and this copy goes back.
    void AddBuff(BuffBase* buffBase) override;
    void RemoveBuff(int id) override;
    void RemoveBuff(BuffBase* buffBase) override;
    void RemoveAll();
    /// Gives back a copy that never ran.
    void Refuse(BuffBase& buffBase);

    BuffBase* GetBuff(int id) const;
    /// Null unless that very buff runs here.
    BuffBase* GetBuff(const BuffBase* buffBase) const;
    bool Contains(int id) const override { return GetBuff(id) != nullptr; }
    bool Contains(const BuffBase* buffBase) const override { return GetBuff(buffBase) != nullptr; }
    int count() const { return static_cast<int>(buffDic.size()); }

    template<class T>
    T* GetBuff() const
    {
        for (const Ref<BuffBase>& buff : buffDic)
            if (T* match = dynamic_cast<T*>(buff.Get()))
                return match;
        return nullptr;
    }

    template<class T>
    bool Contains() const
    {
        return GetBuff<T>() != nullptr;
    }

    static void SetBuffTransform(BuffBase* buffBase, Node* buffTrans);

private:
    void Remove(int id, BuffBase* buff);
    void End(BuffBase& buff);

    Ref<IBuffable> buffOwner;
    Ref<Node> buffTrans;
    IBuffCreater* buffCreater = nullptr;
    /// In the order they began.
    std::vector<Ref<BuffBase>> buffDic;
};
