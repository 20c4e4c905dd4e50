/*
 * Keeps a tree of named counters in one map, where nodes refer to each other by name. ChangeValue
 * sets a count and hands over to RefreshProperty, which raises the event and climbs from parent to
 * parent. Nodes must be added first, because a change to an unknown name is dropped.
 */
#include "framework/core/red_mgr.h"

#include "framework/core/event_dispatcher.h"
#include "framework/core/quellan_debug.h"

void RedMgr::OnInit()
{
    // The root goes first. Adding a tab first would create the root's entry with that child in it,
    // and setting the root afterwards would overwrite the child list with an empty one.
    SetRootProperty();
    for (const char* tab :
         {RedDefine::shopRed, RedDefine::weaponRed, RedDefine::equipRed, RedDefine::bossRed})
        AddProperty(tab, RedData(RedDefine::rootRed));
}

void RedMgr::ChangeValue(const std::string& name, int num)
{
    RedData* node = Find(name);
    if (!node || node->count == num)
        return;
    node->count = num;
    RefreshProperty(name, 0);
}

void RedMgr::ChangeValueAdd(const std::string& name, int addVal)
{
    ChangeValue(name, GetRedDotValueByName(name) + addVal);
}

int RedMgr::GetRedDotValueByName(const std::string& name) const
{
    const auto found = redPointPropertyTb.find(name);
    return found == redPointPropertyTb.end() ? 0 : found->second.count;
}

void RedMgr::RefreshProperty(const std::string& name, int diffCount)
{
    RedData* node = Find(name);
    if (!node) {
        QuellanDebug::Log("RedPoint property does not exist: " + name);
        return;
    }
    node->count += diffCount;
    EventDispatcher::Instance().TriggerEvent(EventNameDataBase::RedRefresh, name, node->count);
    // If the count went from 2 to 5, lastCount is still 2 and the parent gets 3; updating
    // lastCount earlier would pass on 0.
    if (node->parent)
        RefreshProperty(*node->parent, node->count - node->lastCount);
    node->lastCount = node->count;
}

void RedMgr::SetAllChildZero(const std::string& name)
{
    const RedData* node = Find(name);
    if (!node)
        return;
    // The copy keeps the loop valid if the child list changes while events are raised.
    for (const std::string& childName : std::vector(node->childs)) {
        RedData* child = Find(childName);
        if (!child)
            continue;
        if (child->count <= 0 || child->childs.empty()) {
            child->count = child->lastCount = 0;
            EventDispatcher::Instance().TriggerEvent(EventNameDataBase::RedRefresh, childName, 0);
        } else {
            ChangeValue(childName, 0);
            SetAllChildZero(childName);
        }
    }
}

void RedMgr::AddProperty(const std::string& name, RedData val)
{
    if (RedData* existing = Find(name)) {
        CopyDataToProperty(*existing, val);
        return;
    }
    // An empty name turns into the root; a node with no parent at all stays without one and ends
    // the climb.
    if (val.parent == "")
        val.parent = RedDefine::rootRed;
    CopyDataToProperty(redPointPropertyTb[name], val);
    if (val.parent)
        redPointPropertyTb[*val.parent].childs.push_back(name);
}

RedData* RedMgr::Find(const std::string& name)
{
    const auto found = redPointPropertyTb.find(name);
    return found == redPointPropertyTb.end() ? nullptr : &found->second;
}
