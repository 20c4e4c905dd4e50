#pragma once

#include "engine/draw/renderer.h"

class Camera;

/// Sorts the scene's renderers and lets them draw, camera by camera.
class ScenePainter {
public:
    void Paint(DrawList& list);

private:
    /// A renderer, or a sorting group, whose members are gathered when its turn comes.
    struct Entry {
        int order;
        size_t treePosition;
        Node* node;
        Renderer* renderer;
        Vector2 lag;
    };

    void FindInterfaceHosts();
    bool IsInterfaceHost(const Node& node) const;
    void Gather(Node& node, Vector2 lag);
    void GatherContent(Node& node, Vector2 lag);
    void SortFrom(size_t first);
    void PaintFor(const Camera& camera, DrawList& list) const;

    std::vector<Entry> entries;
    /// The renderers alone, back to front.
    std::vector<Entry> drawOrder;
    /// The few interface objects with something to sort on or below them. The thousands of others are
    /// left to their canvases.
    std::vector<const Node*> interfaceHosts;
};
