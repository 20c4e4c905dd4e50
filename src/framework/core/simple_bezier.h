#pragma once

#include "engine/scene/node.h"

/// A Bézier curve whose control points are nodes.
class SimpleBezier : public Component {
public:
    std::vector<Ref<Node>> points;
    int drawGizmosSampling = 50;
    /// Takes its children as the points, every frame.
    bool isAutoForeachChilds = false;

    /// Its own position when it has no points.
    Vector2 GetVector(float t) const;
    /// The line along the curve, for a tool to draw.
    std::vector<Vector2> Samples() const;

    void Describe(Fields& fields) override;

private:
    void Update() override;
};
