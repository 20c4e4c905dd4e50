#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

class JsonValue;

/// Gives a node a rectangle, anchored in its parent's. Every change takes effect at once, down the tree.
class RectTransform final : public Component {
public:
    struct Placement {
        /// The span of the parent's rectangle that this one is tied to, in shares of its size.
        Rect anchors{{0.5f, 0.5f}, {0.5f, 0.5f}};
        /// Where in the rectangle the node's position lies, in shares of its size.
        Vector2 pivot{0.5f, 0.5f};
        /// The pivot's offset from its place in the span.
        Vector2 position;
        /// Added to the size of the span.
        Vector2 sizeDelta;

        bool operator==(const Placement&) const = default;
    };

    const Placement& GetPlacement() const { return placement; }
    void SetPlacement(const Placement& newPlacement);

    Rect Anchors() const { return placement.anchors; }
    Vector2 Pivot() const { return placement.pivot; }
    Vector2 AnchoredPosition() const { return placement.position; }
    Vector2 SizeDelta() const { return placement.sizeDelta; }
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 pivot);
    void SetAnchoredPosition(Vector2 position);
    void SetSizeDelta(Vector2 sizeDelta);

    Vector2 Size() const { return localRect.Size(); }
    /// Chooses the size delta that gives this size under the present anchors.
    void SetSize(Vector2 size);
    /// Covers the parent exactly, now and whenever that changes.
    void FillParent();

    /// Around the node's own position.
    Rect LocalRect() const { return localRect; }
    /// For interface objects the world is the screen, in pixels.
    Rect WorldRect() const;

private:
    friend class Node;

    Rect Span() const;
    /// From the placement to the rectangle and the node's position.
    void Refresh();
    /// From the node's position back to the placement.
    void FollowNode();

    Placement placement;
    Rect localRect;
};

/// The "rect" of a template.
void Read(JsonValue json, RectTransform::Placement& placement);
