#include "ui/widgets/g_irregular_layout_group.h"

#include "engine/scene/fields.h"
#include "framework/core/quellan_debug.h"
#include "ui/widgets/axis_field.h"

REGISTER_COMPONENT(GIrregularLayoutGroup);

void GIrregularLayoutGroup::Calculate()
{
    if (createAxis == Axis::Horizontal && sortAxis == Axis::Vertical) {
        QuellanDebug::LogError("芜湖，暂不支持", node);
        return;
    }
    const float reach = PlaceMembers();
    if (isAutoSize) {
        Vector2 size = GetRect()->Size();
        Along(Across(), size) = reach + Along(Across(), Vector2{padding.right, padding.bottom});
        GetRect()->SetSize(size);
    }
    QuellanDebug::Log("计算完毕");
}

float GIrregularLayoutGroup::PlaceMembers() const
{
    const Vector2 origin{padding.left, padding.top};
    const bool followsNeighbour = createAxis != sortAxis;
    float used = 0, lineStart = Along(Across(), origin), reach = lineStart;
    size_t inFirstLine = 0;
    std::vector<float> farEdges;
    for (RectTransform* member : Members()) {
        const float length = Along(createAxis, member->Size()), breadth = Along(Across(), member->Size());
        if (!farEdges.empty() && used + length > Room(createAxis)) {
            used = 0;
            lineStart = reach + spacing;
            if (inFirstLine == 0)
                inFirstLine = farEdges.size();
        }
        const float start = followsNeighbour && inFirstLine > 0
                                ? farEdges[farEdges.size() - inFirstLine] + padding.left + spacing
                                : lineStart;
        Place(*member, createAxis, Along(createAxis, origin) + used, length);
        Place(*member, Across(), start, breadth);
        used += length + spacing;
        reach = std::max(reach, farEdges.emplace_back(start + breadth));
    }
    return reach;
}

void GIrregularLayoutGroup::Describe(Fields& fields)
{
    fields("createAxis", createAxis);
    fields("sortAxis", sortAxis);
    fields("padding", padding);
    fields("spacing", spacing);
    fields("isAutoSize", isAutoSize);
}
