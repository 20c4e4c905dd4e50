/*
 * Moves its node relative to the rightmost of a list of rectangles. Created fills an empty list
 * from the children, and Centering sorts it to find both ends and measures the world distance
 * between them.
 */
#include "ui/widgets/gui_centering.h"

#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "engine/scene/rect_transform.h"
#include "framework/core/utils.h"

REGISTER_COMPONENT(GUICentering);

namespace {

Rect InParent(const RectTransform* rect)
{
    return Affine::From(rect->node->LocalPosition()).Bounds(rect->LocalRect());
}

} // namespace

void GUICentering::Centering()
{
    // Null entries must go first, since the sort dereferences each one.
    std::erase(childRectTransforms, nullptr);
    if (childRectTransforms.size() < 2) {
        Log::Info("元素过少，不执行居中");
        return;
    }
    // Sorted by right edge, so the back is the rightmost and the front has the smallest right
    // edge.
    std::ranges::stable_sort(childRectTransforms, {},
                             [](const Ref<RectTransform>& rect) { return InParent(rect.Get()).max.x; });
    const RectTransform *left = childRectTransforms.front().Get(), *right = childRectTransforms.back().Get();
    const auto worldX = [parent = node->Parent()->GetRect()](float x) {
        return Utils::ConvertLocalToWorld({x, 0}, parent, false).x;
    };
    const float span = worldX(InParent(right).max.x) - worldX(InParent(left).min.x);
    // With edges at 0 and 400 and the rightmost node at 350, x becomes 350 - 400 / 4 = 250; y is
    // that node's own.
    node->SetPosition(right->node->Position() - Vector2{span / 4, 0});
}

void GUICentering::Describe(Fields& fields)
{
    fields("isUseOnStart", isUseOnStart);
    fields("childRectTransforms", childRectTransforms);
}

void GUICentering::Created()
{
    if (childRectTransforms.empty())
        for (const Node* child : node->Children())
            childRectTransforms.emplace_back(child->GetRect());
}
