#pragma once

#include "engine/scene/node.h"

/// Owns every node and calls the components' updates. There is one scene, for as long as the engine runs.
class Scene {
public:
    Scene();
    ~Scene();

    static Scene& Get() { return *current; }

    const SideBySideList<Node*>& Roots() const { return roots; }

    /// The first component of that class on an active node.
    template<class T>
    static T* Find()
    {
        for (const Node* root : current->roots)
            if (T* found = root->IsActive() ? root->GetInTree<T>() : nullptr)
                return found;
        return nullptr;
    }

    /// The first active node of that name.
    static Node* FindNamed(std::string_view name);
    static Node* FindTagged(std::string_view tag);

    /// A node outside the scene, on which no callback runs until SetParent brings it in.
    Node* CreateOffstage(std::string name);

    size_t NodesAlive() const { return nodes.size(); }
    size_t NodesEverCreated() const { return nodesEverCreated; }

private:
    friend class Component;
    friend class Engine;
    friend class Node;
    friend void Destroy(Node* node);
    friend void Destroy(Component* component);

    void List(Component& component);
    void Unlist(Component& component);
    void Unlist(Component& component, Component::Phase phase);
    /// Its Update entry follows whether it rests.
    void Rest(Component& component);

    void StartNewcomers();
    void RunFixedUpdates() { Run(Component::kFixedUpdate, &Component::FixedUpdate); }
    void RunUpdates() { Run(Component::kUpdate, &Component::Update); }
    void RunLateUpdates() { Run(Component::kLateUpdate, &Component::LateUpdate); }
    void Run(Component::Phase phase, void (Component::*callback)());

    void BuryDestroyed();
    void Bury(Node& root);
    void Bury(Component& component);
    void Clear();

    static inline Scene* current = nullptr;

    std::vector<std::unique_ptr<Node>> nodes;
    SideBySideList<Node*> roots;
    /// In the order they became live. One that leaves makes a hole, so that a list can change while it runs.
    /// Whether each rests lies beside it, so that a crowd at rest is passed over without a look at its own.
    struct UpdateList {
        std::vector<Component*> components;
        std::vector<uint8_t> resting;
    };
    std::array<UpdateList, Component::kPhaseCount> updateLists;
    std::vector<Ref<Component>> newcomers;
    std::vector<Ref<Node>> doomedNodes;
    std::vector<Ref<Component>> doomedComponents;
    size_t nodesEverCreated = 0;
};

/// Copies a template or a node of the scene, with everything below it and with its local place. The copy is
/// named like the original with "(Clone)" appended; of its components' fields it has the described ones.
Node* Instantiate(const Node* original, Node* parent = nullptr);
/// The same, but the copy starts inactive: none of its callbacks has run yet.
Node* InstantiateInactive(const Node* original, Node* parent = nullptr);

/// Copies the component's node and returns the twin of the component.
template<std::derived_from<Component> T>
T* Instantiate(const T* original, Node* parent = nullptr)
{
    return Instantiate(original->node, parent)->template Get<T>();
}

/// Takes effect at the end of the frame, so pointers stay good until then. Null is ignored.
void Destroy(Node* node);
void Destroy(Component* component);
