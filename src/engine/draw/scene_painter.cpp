/*
 * Marks the nodes that hold live Sorted components and the ways up from them, then walks only
 * those into entries. Sorting flattens these into drawOrder, which each camera replays through its
 * culling mask. While sorting, entries also serves as a stack: a group's content is gathered past
 * the current range, sorted, and dropped.
 */
#include "engine/draw/scene_painter.h"

#include "engine/core/log.h"
#include "engine/draw/camera.h"
#include "engine/scene/scene.h"

void ScenePainter::Paint(DrawList& list)
{
    entries.clear();
    drawOrder.clear();
    MarkWaysToSorted();
    for (Node* root : Scene::Get().Roots())
        if (const Mark mark = marks.Of(root); mark != Mark::None)
            Gather(*root, {}, mark);
    SortFrom(0);
    for (const Camera* camera : Camera::All())
        PaintFor(*camera, list);
}

void ScenePainter::MarkWaysToSorted()
{
    marks.Clear();
    for (const Sorted* sorted : Sorted::All()) {
        // A false Raise may still have lifted Above to Holds, but the way up is marked already.
        if (!sorted->IsLive() || !marks.Raise(sorted->node, Mark::Holds))
            continue;
        // Above a node that was marked before, all is marked.
        const Node* node = sorted->node->Parent();
        while (node && marks.Raise(node, Mark::Above))
            node = node->Parent();
    }
}

void ScenePainter::Gather(Node& node, Vector2 lag, Mark mark)
{
    // A node's own lag replaces the inherited one and is not added to it.
    lag = node.ownDrawLag.value_or(lag);
    if (const auto* group = mark == Mark::Holds ? node.Get<SortingGroup>() : nullptr;
        group && group->IsLive())
        entries.push_back({group->order, entries.size(), node.Layer(), &node, nullptr, lag});
    else
        GatherContent(node, lag, mark);
}

void ScenePainter::GatherContent(Node& node, Vector2 lag, Mark mark)
{
    if (mark == Mark::Holds)
        for (const auto& component : node.Components())
            if (auto* renderer = CachedCast<Renderer>(*component); renderer && renderer->IsLive())
                entries.push_back({renderer->order, entries.size(), node.Layer(), &node, renderer, lag});
    for (Node* child : node.Children())
        if (const Mark childMark = marks.Of(child); childMark != Mark::None)
            Gather(*child, lag, childMark);
}

void ScenePainter::SortFrom(size_t first)
{
    const size_t end = entries.size();
    std::sort(entries.begin() + static_cast<std::ptrdiff_t>(first), entries.end(),
              [](const Entry& a, const Entry& b) {
                  // std::sort is not stable, so treePosition has to settle equal orders.
                  return a.order != b.order ? a.order < b.order : a.treePosition < b.treePosition;
              });

    for (size_t i = first; i < end; ++i) {
        // A copy, because gathering a group's content can reallocate entries.
        const Entry entry = entries[i];
        if (entry.renderer) {
            drawOrder.push_back(entry);
        } else {
            // Calling Gather here would find the same group again and never end.
            GatherContent(*entry.node, entry.lag, Mark::Holds);
            SortFrom(end);
            entries.resize(end);
        }
    }
}

void ScenePainter::PaintFor(const Camera& camera, DrawList& list) const
{
    // Takes off the camera's lag, and each entry adds its own below, so equal lags cancel out.
    const Affine worldToScreen = camera.WorldToScreen() * Affine::From(-camera.node->DrawLag());
    for (const Entry& entry : drawOrder)
        if (camera.cullingMask.Contains(entry.layer))
            Guarded([&] { entry.renderer->Draw(list, worldToScreen * Affine::From(entry.lag)); });
}
