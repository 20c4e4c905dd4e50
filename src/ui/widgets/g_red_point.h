#pragma once

#include "engine/scene/component.h"

/// A tree of red points, in which a point is lit when any of its children is.
class GRedPoint final : public Component {
public:
    bool isRun = false;
    Ref<Node> redPoint;
    Ref<GRedPoint> gRedPointParent;
    std::vector<Ref<GRedPoint>> childGRedPoints;

    void Refresh();
    void TurnOn() { Turn(true); }
    void TurnOff() { Turn(false); }
    // Each sets its own side of the link only.
    void SetParent(GRedPoint* parent) { gRedPointParent = parent; }
    void AddChildRedPoint(GRedPoint* child) { childGRedPoints.emplace_back(child); }

    void Describe(Fields& fields) override;

private:
    void Turn(bool lit);
};
