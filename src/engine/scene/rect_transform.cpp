/*
 * Turns a node's placement into a rectangle around its position, and back. The setters store their
 * part of the placement and call Refresh, which places the node and, if the rectangle itself
 * changed, goes on to the children, whose spans are measured in it. FollowNode goes the other way,
 * from the node's position to the placement.
 */
#include "engine/scene/rect_transform.h"

#include "engine/core/json_value.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"

REGISTER_COMPONENT(RectTransform);

void RectTransform::SetPlacement(const Placement& newPlacement)
{
    placement = newPlacement;
    Refresh();
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max)
{
    placement.anchors = {min, max};
    Refresh();
}

void RectTransform::SetPivot(Vector2 pivot)
{
    placement.pivot = pivot;
    Refresh();
}

void RectTransform::SetAnchoredPosition(Vector2 position)
{
    placement.position = position;
    Refresh();
}

void RectTransform::SetSizeDelta(Vector2 sizeDelta)
{
    placement.sizeDelta = sizeDelta;
    Refresh();
}

void RectTransform::SetSize(Vector2 size)
{
    // In a parent of 200 by 100 with anchors from (0, 0) to (1, 0), the span is 200 by 0, so a
    // size of 150 by 40 gives a delta of (-50, 40).
    SetSizeDelta(size - Span().Size());
}

void RectTransform::FillParent()
{
    SetPlacement({{{0, 0}, {1, 1}}, placement.pivot, {}, {}});
}

Rect RectTransform::WorldRect() const
{
    return node->LocalToWorld().Bounds(localRect);
}

Rect RectTransform::Span() const
{
    if (!node->parent || !node->parent->rect)
        return {};
    const Rect outer = node->parent->rect->localRect;
    return {outer.PointAt(placement.anchors.min), outer.PointAt(placement.anchors.max)};
}

void RectTransform::Refresh()
{
    const Rect span = Span();
    const Vector2 position = span.PointAt(placement.pivot) + placement.position;
    if (position != node->localPosition) {
        node->localPosition = position;
        node->MarkMoved();
    }

    const Vector2 size = span.Size() + placement.sizeDelta;
    // A size of 100 by 40 with the pivot at (0.5, 0) reaches from (-50, 0) to (50, 40).
    const Rect rect{-size * placement.pivot, size - size * placement.pivot};
    // A mere move stops here: the children's spans depend on this rectangle, not on where its node
    // lies.
    if (rect == localRect)
        return;
    localRect = rect;
    for (Node* child : node->children)
        if (child->rect)
            child->rect->Refresh();
    // The children are fitted first, so Resized already finds their new rectangles.
    node->Notify(&Component::Resized);
    if (node->parent)
        node->parent->Notify(&Component::ChildrenChanged);
}

void RectTransform::FollowNode()
{
    // Solves Refresh's sum for the offset, so that a later Refresh does not pull the node back.
    placement.position = node->localPosition - Span().PointAt(placement.pivot);
}

void Read(JsonValue json, RectTransform::Placement& placement)
{
    json.AllowOnly({"anchor", "pivot", "position", "size"});
    if (const auto anchor = json.Find("anchor")) {
        // Two numbers are one point, used as both min and max; four are min, then max.
        const size_t count = anchor->Items().size() == 4 ? 4 : 2;
        const std::vector<float> at = anchor->Floats(count);
        placement.anchors = {{at[0], at[1]}, {at[count - 2], at[count - 1]}};
    }
    json.ReadIfPresent("pivot", placement.pivot);
    json.ReadIfPresent("position", placement.position);
    json.ReadIfPresent("size", placement.sizeDelta);
}
