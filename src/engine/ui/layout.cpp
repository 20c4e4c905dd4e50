/*
 * Keeps a queue of changed layouts and rearranges each one from its topmost controller down.
 * MarkDirty climbs to that controller and queues it once, and RebuildAll works the queue off in
 * passes. Each tree is arranged fully for widths and then for heights, because a height, such as
 * that of wrapped text, can depend on the width. PreferredLength is what controllers ask to learn
 * how long a node would like to be.
 */
#include "engine/ui/layout.h"

#include "engine/core/engine_local.h"
#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "engine/ui/canvas.h"

REGISTER_COMPONENT(LayoutController);
REGISTER_COMPONENT(LayoutElement);
REGISTER_COMPONENT(SizeFitter);

namespace {

/// A rebuild may resize layouts further down, which take another pass. Two that never agree must not hang the
/// frame.
constexpr int kMostPasses = 8;

/// The topmost controller of each unbroken chain of layouts in which something has changed.
EngineLocal<std::vector<Ref<LayoutController>>> dirtyRoots;

} // namespace

void Read(JsonValue json, Padding& padding)
{
    const std::vector<float> sides = json.IsNumber() ? std::vector(4, json.Float()) : json.Floats(4);
    padding = {sides[0], sides[1], sides[2], sides[3]};
}

void LayoutController::MarkDirty()
{
    // A queued controller is already a root, so the climb can be skipped.
    if (!isQueued)
        Layout::MarkDirty(node);
}

void Layout::MarkDirty(Node* node)
{
    if (!node->IsActiveInHierarchy())
        return;
    // The node itself need not have a controller: a plain child of a column queues the column, or
    // the row around that column. The first parent without a live controller ends the chain.
    auto* root = FindLive<LayoutController>(*node);
    while ((node = node->Parent())) {
        auto* outer = FindLive<LayoutController>(*node);
        if (!outer)
            break;
        root = outer;
    }
    if (root && !std::exchange(root->isQueued, true))
        dirtyRoots->emplace_back(root);
}

void Layout::RebuildNow(Node* node)
{
    // Marks every node because unconnected chains below have roots of their own. The rebuild that
    // follows also covers whatever else was queued.
    node->ForEachInTree([](Node& member) { MarkDirty(&member); });
    RebuildAll();
}

void Layout::RebuildAll()
{
    // Comes first because layouts measure themselves against the canvas sizes.
    Canvas::FitRootsToScreen();
    for (int pass = 0; pass < kMostPasses && !dirtyRoots->empty(); ++pass) {
        // Takes the queue away before the loop, so roots queued meanwhile wait for the next pass.
        // What is left after the last pass stays queued for the next call.
        for (const Ref<LayoutController>& root : std::exchange(*dirtyRoots, {})) {
            if (!root)
                continue;
            // It counts as queued meanwhile, so that what it changes does not queue it again.
            Guarded([&] {
                Arrange(*root->node, Axis::Horizontal);
                Arrange(*root->node, Axis::Vertical);
            });
            root->isQueued = false;
        }
    }
}

void Layout::Arrange(Node& node, Axis axis)
{
    // Whatever lies below a node without a controller belongs to another chain and is not touched.
    if (!FindLive<LayoutController>(node))
        return;
    // The fitter goes first, since a group on the same node shares out the size that the fitter
    // sets. Children follow their parents for the same reason.
    LayoutController* fitter = FindLive<SizeFitter>(node);
    if (fitter)
        fitter->Arrange(axis);
    // Goes by index and reads the size each time, so a list that changes during Arrange leaves no
    // stale iterator.
    for (size_t i = 0; i < node.Components().size(); ++i)
        if (auto* other = dynamic_cast<LayoutController*>(node.Components()[i].get());
            other && other != fitter && other->IsLive())
            other->Arrange(axis);
    for (size_t i = 0; i < node.Children().size(); ++i)
        Arrange(*node.Children()[i], axis);
}

float Layout::PreferredLength(const Node& node, Axis axis)
{
    const bool isWidth = axis == Axis::Horizontal;
    const auto* element = FindLive<LayoutElement>(node);
    // A given preferred length is final and skips the bounds below: 200 with a maximum of 100
    // stays 200.
    if (const auto given = !element  ? std::nullopt
                           : isWidth ? element->preferredWidth
                                     : element->preferredHeight)
        return *given;

    const auto* source = FindLive<ILayoutSource>(node);
    float length = source           ? source->PreferredLength(axis)
                   : node.GetRect() ? Along(axis, node.GetRect()->Size())
                                    : 0;
    if (element) {
        // The minimum is applied last and wins a conflict: a maximum of 50 with a minimum of 80
        // gives 80. An unset bound falls back to the length itself and changes nothing.
        length = std::min(length, (isWidth ? element->maxWidth : element->maxHeight).value_or(length));
        length = std::max(length, (isWidth ? element->minWidth : element->minHeight).value_or(length));
    }
    return length;
}

void LayoutElement::Describe(Fields& fields)
{
    fields("ignoreLayout", ignoreLayout);
    fields("preferredWidth", preferredWidth);
    fields("preferredHeight", preferredHeight);
    fields("minWidth", minWidth);
    fields("minHeight", minHeight);
    fields("maxWidth", maxWidth);
    fields("maxHeight", maxHeight);
    fields("flexible", flexible);
}

void SizeFitter::Describe(Fields& fields)
{
    fields("horizontal", horizontal);
    fields("vertical", vertical);
}

void SizeFitter::Arrange(Axis axis)
{
    if (!Fits(axis))
        return;
    // Replaces the asked axis alone, so the width from the first round still stands when the
    // height is fitted.
    Vector2 size = GetRect()->Size();
    Along(axis, size) = Layout::PreferredLength(*node, axis);
    GetRect()->SetSize(size);
}
