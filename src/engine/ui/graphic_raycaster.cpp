/*
 * Finds the nodes under a screen point. It sorts the canvases that take touches as they are drawn,
 * walks each tree in drawing order, and reverses the hits to put the topmost first. The walk must
 * follow the same rules as the canvas's drawing, or touches would land on things not seen there.
 */
#include "engine/ui/graphic_raycaster.h"

#include "engine/draw/camera.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_clip.h"

REGISTER_COMPONENT(GraphicRaycaster);

namespace {

// Without a canvas or a camera, screen and world points are taken to be the same.
Vector2 ScreenToWorld(const Canvas* canvas, Vector2 screenPoint)
{
    const Camera* camera = canvas ? canvas->FindCamera() : nullptr;
    return camera ? camera->ScreenToWorld(screenPoint) : screenPoint;
}

bool Covers(const Widget& widget, Vector2 worldPoint)
{
    const RectTransform& rect = *widget.GetRect();
    // The bounds rule out a rectangle scaled to nothing, which has no inverse.
    return rect.WorldRect().Contains(worldPoint) &&
           rect.LocalRect().Contains(widget.node->LocalToWorld().Inverse().Point(worldPoint));
}

/// In the order they are drawn.
void CollectHits(Node& node, Vector2 worldPoint, std::vector<Node*>& hits)
{
    // Ends the walk for the whole subtree; a group further down cannot turn touches on again.
    if (const auto* group = FindLive<CanvasGroup>(node); group && !group->blocksRaycasts)
        return;
    if (const auto* graphic = FindLive<Graphic>(node);
        graphic && graphic->raycastTarget && Covers(*graphic, worldPoint))
        hits.push_back(&node);
    // Comes after the node's own graphic, as in drawing: the clip limits only the children.
    if (const auto* clip = FindLive<RectClip>(node); clip && !Covers(*clip, worldPoint))
        return;
    for (Node* child : node.Children())
        if (!Canvas::LeavesOut(*child))
            CollectHits(*child, worldPoint, hits);
}

bool TakesTouches(const Canvas& canvas)
{
    const auto* raycaster = canvas.node->GetInParents<GraphicRaycaster>();
    // A canvas that does not sort itself is reached through the one above, and would otherwise be
    // hit twice.
    return raycaster && raycaster->IsLive() && canvas.SortsItself() &&
           CanvasGroup::EffectOn(canvas.node).blocksRaycasts;
}

/// Compares as canvases are drawn: by camera, by order, then by the way down the tree.
std::vector<int> DrawRank(const Canvas& canvas)
{
    std::vector<int> rank;
    for (const Node* node = canvas.node; node; node = node->Parent())
        rank.push_back(node->SiblingIndex());
    rank.push_back(canvas.order);
    rank.push_back(canvas.FindCamera() ? canvas.FindCamera()->depth : 0);
    // Gives camera depth, order, then sibling indices from the root down. Vectors compare item by
    // item, so {0, 1, 9} comes before {0, 2, 0}, and {0, 1, 3} before {0, 1, 3, 0}, a canvas
    // nested in it.
    std::ranges::reverse(rank);
    return rank;
}

} // namespace

std::vector<Node*> GraphicRaycaster::RaycastAll(Vector2 screenPoint)
{
    // A copy, since the shared list must keep its own order and members.
    std::vector<Canvas*> canvases = Canvas::All();
    std::erase_if(canvases, [](const Canvas* canvas) { return !TakesTouches(*canvas); });
    std::ranges::sort(canvases, [](const Canvas* a, const Canvas* b) { return DrawRank(*a) < DrawRank(*b); });

    std::vector<Node*> hits;
    for (const Canvas* canvas : canvases)
        CollectHits(*canvas->node, ScreenToWorld(canvas, screenPoint), hits);
    std::ranges::reverse(hits);
    return hits;
}

Vector2 ScreenToLocal(const Node& node, Vector2 screenPoint)
{
    return node.LocalToWorld().Inverse().Point(ScreenToWorld(node.GetInParents<Canvas>(), screenPoint));
}
