/*
 * Searches and rearranges node trees, reads layer masks and reduces ray hits to their bodies. The
 * child search tries a path directly below a node before it descends into that node's children.
 * The list of bodies is shared between calls, so a caller who needs it longer must copy it.
 */
#include "engine/core/engine_local.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene.h"
#include "framework/core/utils.h"

#include <bit>

namespace {

EngineLocal<std::vector<RigidBody*>> deduplication_RaycastHit2DHash;

Node* FollowPath(const Node& from, std::string_view path)
{
    const size_t slash = path.find('/');
    Node* next = from.FindChild(path.substr(0, slash));
    // The last part has no slash; going on from there would wrap npos + 1 to 0 and look for the
    // same name again.
    return !next || slash == std::string_view::npos ? next : FollowPath(*next, path.substr(slash + 1));
}

void MoveOnto(Node& node, Node* parent)
{
    node.SetParent(parent);
    node.SetLocalPosition({});
}

} // namespace

int Utils::LayerMaskToLayer(LayerMask layerMask)
{
    // Bits 1100 give layer 2.
    return layerMask.bits ? std::countr_zero(layerMask.bits) : -1;
}

bool Utils::IsInLayerMask(const Node* obj, LayerMask layerMask)
{
    return layerMask.Contains(obj->Layer());
}

bool Utils::IsInLayerMask(LayerMask testMask, LayerMask layerMask)
{
    return layerMask.Contains(static_cast<int>(testMask.bits % Layers::kCount));
}

const std::vector<RigidBody*>& Utils::Deduplication_RaycastHit2D(const std::vector<RayHit>& array)
{
    std::vector<RigidBody*>& bodies = *deduplication_RaycastHit2DHash;
    bodies.clear();
    for (const RayHit& hit : array) {
        // Hits without a collider, or whose collider has no body, are left out.
        RigidBody* body = hit.collider ? hit.collider->Body() : nullptr;
        if (body && std::ranges::find(bodies, body) == bodies.end())
            bodies.push_back(body);
    }
    return bodies;
}

void Utils::DestroyAllChildren(Node* tr, int ReserveNum)
{
    // Runs from the last child down, so that the indexes still to come hold even if the list
    // shrinks. A negative reserve counts as 0.
    for (auto i = std::ssize(tr->Children()); i-- > std::max(ReserveNum, 0);)
        Destroy(tr->Children()[i]);
}

void Utils::HideAllChildren(Node* tr)
{
    // Loops over a copy, so that the list may change while children are being hidden.
    for (Node* child : std::vector(tr->Children()))
        child->SetActive(false);
}

Node* Utils::CreateNewGameObject(Node* parent, std::string name)
{
    return Node::Create(std::move(name), parent);
}

Node* Utils::FindChildInTransform(Node* parent, std::string_view child)
{
    Node* found = FollowPath(*parent, child);
    // The first child's whole subtree is searched before the second child's, so a deep match there
    // wins over a shallower one further on.
    for (size_t i = 0; !found && i < parent->Children().size(); ++i)
        found = FindChildInTransform(parent->Children()[i], child);
    return found;
}

void Utils::SwapParent(Node* A, Node* B, Node* AParent, Node* BParent)
{
    // Read before A moves; afterwards it would name A's new parent.
    Node* const formerParent = A->Parent();
    MoveOnto(*A, BParent ? BParent : B->Parent());
    MoveOnto(*B, AParent ? AParent : formerParent);
}
