/*
 * Holds the buffs now running on one owner and moves copies between its list and the creater they
 * came from. A copy that AddBuff accepts is placed, listed and run; one it turns down goes back
 * through Refuse. A running buff leaves through End, which stops it before recycling it. InitSet
 * must come before the first add, as the creater pointer starts out null.
 */
#include "battle/buffs/buff_handler.h"

#include "engine/scene/fields.h"
#include "framework/core/quellan_debug.h"

REGISTER_COMPONENT(BuffHandler);

void BuffHandler::InitSet(IBuffable* owner, Node* trans, IBuffCreater* creater)
{
    buffDic.clear();
    buffOwner = owner;
    buffTrans = trans;
    buffCreater = creater;
}

void BuffHandler::AddBuff(int id)
{
    AddBuff(buffCreater->GetBuff(id, 1));
}

void BuffHandler::AddBuff(BuffBase* buffBase)
{
    if (!buffBase) {
        QuellanDebug::LogError("Buff不能为null！");
    } else if (BuffBase* running = GetBuff(buffBase->id)) {
        running->ResetTimer();
        // Adding the very copy that runs only restarts its timer. Recycling it here would put a
        // buff still in the list back in the pool.
        if (running != buffBase)
            Refuse(*buffBase);
    } else if (const BuffFit fit = buffBase->TrySetData(buffOwner.Get(), this); !fit.ok) {
        QuellanDebug::LogError("该buff不适配！详细信息信息：" + fit.message);
        Refuse(*buffBase);
    } else {
        SetBuffTransform(buffBase, buffTrans.Get());
        // Listed before Run, so that code called from Run already finds it.
        buffDic.emplace_back(buffBase);
        buffBase->Run();
    }
}

void BuffHandler::Refuse(BuffBase& buffBase)
{
    buffBase.ForgetCustomSettings();
    buffCreater->RecycleBuff(&buffBase);
}

void BuffHandler::RemoveBuff(int id)
{
    Remove(id, GetBuff(id));
}

void BuffHandler::RemoveBuff(BuffBase* buffBase)
{
    Remove(buffBase->id, buffBase);
}

void BuffHandler::Remove(int id, BuffBase* buff)
{
    if (std::erase_if(buffDic, [id](const Ref<BuffBase>& running) { return running->id == id; }) > 0)
        End(*buff);
    else
        QuellanDebug::LogErrorFormat("不存在buff！{}", id);
    if (buffDic.empty())
        onRemoveAllBuff();
}

void BuffHandler::RemoveAll()
{
    while (!buffDic.empty()) {
        // A copy of the Ref, since a reference to the front would dangle after the erase. The loop
        // tests the list anew, so a buff added during End is ended too.
        const Ref<BuffBase> oldest = buffDic.front();
        buffDic.erase(buffDic.begin());
        End(*oldest);
    }
    onRemoveAllBuff();
}

void BuffHandler::End(BuffBase& buff)
{
    buff.Stop();
    buff.node->SetPosition({});
    buffCreater->RecycleBuff(&buff);
}

BuffBase* BuffHandler::GetBuff(int id) const
{
    for (const Ref<BuffBase>& buff : buffDic)
        if (buff->id == id)
            return buff.Get();
    return nullptr;
}

BuffBase* BuffHandler::GetBuff(const BuffBase* buffBase) const
{
    BuffBase* running = buffBase ? GetBuff(buffBase->id) : nullptr;
    // Another copy with the same id gives null, and so does a null argument.
    return running == buffBase ? running : nullptr;
}

void BuffHandler::SetBuffTransform(BuffBase* buffBase, Node* buffTrans)
{
    Node& node = *buffBase->node;
    node.SetParent(buffTrans, false);
    node.SetLocalPosition({});
    node.SetLocalRotation(0);
    node.SetLocalScale({1, 1});
}
