/*
 * Lights a point and carries the change up the tree: Turn updates one point, then has its parent
 * recompute itself from its children, and so on to the root.
 */
#include "ui/widgets/g_red_point.h"

#include "engine/scene/fields.h"
#include "framework/core/quellan_debug.h"

REGISTER_COMPONENT(GRedPoint);

void GRedPoint::Refresh()
{
    Turn(std::ranges::any_of(childGRedPoints,
                             [](const Ref<GRedPoint>& child) { return child && child->isRun; }));
}

void GRedPoint::Describe(Fields& fields)
{
    fields("redPoint", redPoint);
    fields("gRedPointParent", gRedPointParent);
    fields("childGRedPoints", childGRedPoints);
}

void GRedPoint::Turn(bool lit)
{
    if (!redPoint) {
        QuellanDebug::LogError("没有红点obj", node);
        return;
    }
    redPoint->SetActive(lit);
    // Must precede the parent's Refresh, which reads it.
    isRun = lit;
    if (gRedPointParent)
        gRedPointParent->Refresh();
}
