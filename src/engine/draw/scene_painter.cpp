#include "engine/draw/scene_painter.h"

#include "engine/core/log.h"
#include "engine/draw/camera.h"
#include "engine/scene/scene.h"

void ScenePainter::Paint(DrawList& list)
{
    entries.clear();
    drawOrder.clear();
    FindInterfaceHosts();
    for (Node* root : Scene::Get().Roots())
        Gather(*root, {});
    SortFrom(0);
    for (const Camera* camera : Camera::All())
        PaintFor(*camera, list);
}

void ScenePainter::FindInterfaceHosts()
{
    interfaceHosts.clear();
    for (const Sorted* sorted : Sorted::All())
        for (const Node* node = sorted->IsLive() ? sorted->node : nullptr; node; node = node->Parent())
            if (node->GetRect() && !IsInterfaceHost(*node))
                interfaceHosts.push_back(node);
}

bool ScenePainter::IsInterfaceHost(const Node& node) const
{
    return std::ranges::find(interfaceHosts, &node) != interfaceHosts.end();
}

void ScenePainter::Gather(Node& node, Vector2 lag)
{
    if (!node.IsActive() || (node.GetRect() && !IsInterfaceHost(node)))
        return;
    lag = node.ownDrawLag.value_or(lag);
    if (const auto* group = node.Get<SortingGroup>(); group && group->IsLive())
        entries.push_back({group->order, entries.size(), &node, nullptr, lag});
    else
        GatherContent(node, lag);
}

void ScenePainter::GatherContent(Node& node, Vector2 lag)
{
    for (const auto& component : node.Components())
        if (auto* renderer = CachedCast<Renderer>(*component); renderer && renderer->IsLive())
            entries.push_back({renderer->order, entries.size(), &node, renderer, lag});
    for (Node* child : node.Children())
        Gather(*child, lag);
}

void ScenePainter::SortFrom(size_t first)
{
    const size_t end = entries.size();
    std::sort(entries.begin() + static_cast<std::ptrdiff_t>(first), entries.end(),
              [](const Entry& a, const Entry& b) {
                  return a.order != b.order ? a.order < b.order : a.treePosition < b.treePosition;
              });

    for (size_t i = first; i < end; ++i) {
        const Entry entry = entries[i];
        if (entry.renderer) {
            drawOrder.push_back(entry);
        } else {
            GatherContent(*entry.node, entry.lag);
            SortFrom(end);
            entries.resize(end);
        }
    }
}

void ScenePainter::PaintFor(const Camera& camera, DrawList& list) const
{
    const Affine worldToScreen = camera.WorldToScreen() * Affine::From(-camera.node->DrawLag());
    for (const Entry& entry : drawOrder)
        if (camera.cullingMask.Contains(entry.node->Layer()))
            Guarded([&] { entry.renderer->Draw(list, worldToScreen * Affine::From(entry.lag)); });
}
