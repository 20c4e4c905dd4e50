/*
 * Keeps the nodes and calls their components' updates. List holds a component among the newcomers
 * until StartNewcomers has started it, then enters it in the update lists that Run walks. Leaving
 * a list only makes a hole, which the next Run of that phase closes. Destroy merely queues its
 * target, and BuryDestroyed later runs the last callbacks and frees it.
 */
#include "engine/scene/scene.h"

#include "engine/core/log.h"
#include "engine/scene/rect_transform.h"

#include <algorithm>

namespace {

// Looks at a node, then at everything below it, then at its next sibling. An inactive node hides
// its whole subtree.
template<class Predicate>
Node* FindActive(const SideBySideList<Node*>& nodes, const Predicate& isWanted)
{
    for (Node* node : nodes) {
        if (!node->IsActive())
            continue;
        if (Node* found = isWanted(*node) ? node : FindActive(node->Children(), isWanted))
            return found;
    }
    return nullptr;
}

} // namespace

Scene::Scene()
{
    current = this;
}

Scene::~Scene()
{
    current = nullptr;
}

Node* Scene::FindNamed(std::string_view name)
{
    return FindActive(current->roots, [name](const Node& node) { return node.name == name; });
}

Node* Scene::FindTagged(std::string_view tag)
{
    return FindActive(current->roots, [tag](const Node& node) { return node.tag == tag; });
}

Node* Scene::CreateOffstage(std::string name)
{
    Node* node = nodes.emplace_back(std::make_unique<Node>()).get();
    node->name = std::move(name);
    // Bury finds the owning pointer by this index, so it must match the node's place in `nodes` at
    // all times.
    node->sceneIndex = nodes.size() - 1;
    node->isOffstage = true;
    ++nodesEverCreated;
    return node;
}

void Scene::List(Component& component)
{
    // StartNewcomers calls List again once the component counts as started.
    if (!component.isStarted) {
        newcomers.emplace_back(&component);
        return;
    }
    for (size_t phase = 0; phase < updateLists.size(); ++phase) {
        // A phase it is already listed for is left alone, so listing twice adds no second entry.
        if (component.listIndex[phase] == Component::kUnlisted) {
            UpdateList& list = updateLists[phase];
            component.listIndex[phase] = static_cast<int>(list.components.size());
            list.components.push_back(&component);
            // Only Update can be rested; the other two phases run regardless.
            list.resting.push_back(phase == Component::kUpdate && component.isResting);
        }
    }
}

void Scene::Unlist(Component& component)
{
    for (const auto phase : {Component::kFixedUpdate, Component::kUpdate, Component::kLateUpdate})
        Unlist(component, phase);
}

void Scene::Unlist(Component& component, Component::Phase phase)
{
    int& index = component.listIndex[phase];
    if (index < 0)
        return;
    // Erasing would shift the entries under a running loop and falsify the others' indices.
    updateLists[phase].components[index] = nullptr;
    index = Component::kUnlisted;
}

void Scene::Rest(Component& component)
{
    // An unlisted component needs nothing here, as List reads isResting when it enters it.
    if (const int index = component.listIndex[Component::kUpdate]; index >= 0)
        updateLists[Component::kUpdate].resting[index] = component.isResting;
}

void Scene::StartNewcomers()
{
    // Started may bring more newcomers, which can move the vector's storage; they are started in
    // this same pass.
    for (size_t i = 0; i < newcomers.size(); ++i) {
        Component* component = newcomers[i].Get();
        // It may have died or been switched off while it waited, or be queued twice.
        if (!component || !component->isLive || component->isStarted)
            continue;
        // Set before List, which would otherwise queue it as a newcomer again. It is listed before
        // Started runs, so Started can already take it off the lists.
        component->isStarted = true;
        List(*component);
        Guarded([component] { component->Started(); });
    }
    newcomers.clear();
}

void Scene::Run(Component::Phase phase, void (Component::*callback)())
{
    StartNewcomers();
    auto& [list, resting] = updateLists[phase];
    // Only those behind the first gap move, so only their places are written again: writing them all would
    // reach into every listed component before its turn.
    const size_t moved = std::ranges::find(list, nullptr) - list.begin();
    // With A, a hole, B and C, `moved` is 1: B goes to 1, C to 2, and the list shrinks to 3.
    size_t count = moved;
    for (size_t i = moved; i < list.size(); ++i) {
        if (!list[i])
            continue;
        list[count] = list[i];
        resting[count] = resting[i];
        list[count]->listIndex[phase] = static_cast<int>(count);
        ++count;
    }
    list.resize(count);
    resting.resize(count);
    // `count` stays fixed, so whatever joins during the run waits for the next one. Each entry is
    // read by index at its turn, since a callback may empty it or make the list grow.
    for (size_t i = 0; i < count; ++i)
        if (Component* component = list[i]; component && !resting[i])
            Guarded([&] { (component->*callback)(); });
}

void Scene::BuryDestroyed()
{
    // A callback may doom more while these are buried.
    while (!doomedComponents.empty() || !doomedNodes.empty()) {
        // The queue is taken away first, so that a Destroy from a callback fills a new one instead
        // of the one being walked. A target queued twice is gone by its second turn.
        for (const Ref<Component>& component : std::exchange(doomedComponents, {}))
            if (component)
                Bury(*component);
        for (const Ref<Node>& node : std::exchange(doomedNodes, {}))
            if (node)
                Bury(*node);
    }
}

void Scene::Bury(Component& component)
{
    component.SetEnabled(false);
    // Clearing the flag as it is read lets Destroyed run once at most, and only on a component
    // that was created.
    if (std::exchange(component.isCreated, false))
        Guarded([&] { component.Destroyed(); });
    Unlist(component);
    Node& node = *component.node;
    if (node.rect == &component)
        node.rect = nullptr;
    // This frees the component, so the raw pointers to it in the lists and in `rect` had to go
    // first.
    std::erase_if(node.components, [&](const auto& owned) { return owned.get() == &component; });
}

void Scene::Bury(Node& root)
{
    root.Detach();
    root.RefreshActive();
    // The whole tree hears Destroyed before any of its nodes is freed, inactive ones included.
    for (Component* component : root.GetAllInTree<Component>(true))
        if (std::exchange(component->isCreated, false))
            Guarded([component] { component->Destroyed(); });

    // Gathered beforehand, because a walk through the children could not go on while the nodes are
    // being freed.
    std::vector<Node*> tree;
    root.ForEachInTree([&](Node& node) { tree.push_back(&node); });
    for (Node* node : tree) {
        const size_t index = node->sceneIndex;
        // The last node fills the gap. With five nodes and index 1, the one at 4 moves to 1 and
        // takes that index, and pop_back frees the node meant.
        std::swap(nodes[index], nodes.back());
        nodes[index]->sceneIndex = index;
        nodes.pop_back();
    }
}

void Scene::Clear()
{
    // Everything is switched off before anything dies, so that Disabled may still reach the managers.
    for (size_t i = roots.size(); i-- > 0;)
        if (i < roots.size())
            roots[i]->SetActive(false);
    while (!roots.empty())
        Bury(*roots.back());
    // What is left was under no root, such as offstage nodes, and goes without a Destroyed call
    // from here.
    nodes.clear();
}

void Destroy(Node* node)
{
    if (node)
        Scene::Get().doomedNodes.emplace_back(node);
}

void Destroy(Component* component)
{
    if (component)
        Scene::Get().doomedComponents.emplace_back(component);
}
