#pragma once

#include "engine/draw/node_marks.h"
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
        /// The node's, kept here so that a camera that does not see it need not reach into the node.
        int layer;
        Node* node;
        Renderer* renderer;
        Vector2 lag;
    };

    using Mark = NodeMarks::Mark;

    /// Marks the nodes that hold a live renderer or sorting group, and those above them: the walk through the
    /// tree goes only there, past the thousands of nodes that draw nothing.
    void MarkWaysToSorted();
    void Gather(Node& node, Vector2 lag, Mark mark);
    void GatherContent(Node& node, Vector2 lag, Mark mark);
    void SortFrom(size_t first);
    void PaintFor(const Camera& camera, DrawList& list) const;

    std::vector<Entry> entries;
    /// The renderers alone, back to front.
    std::vector<Entry> drawOrder;
    NodeMarks marks;
};
