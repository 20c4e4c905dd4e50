/*
 * Measures and places the children of rows, columns and grids. Each group works from the same list
 * of members, both when it reports its preferred length and when it arranges them. AlignedStart
 * turns the alignment into a distance from the left or top edge, and Place writes such distances
 * into a member's rectangle. Widths are arranged before heights, so a grid can count its rows from
 * a settled width.
 */
#include "engine/ui/layout_group.h"

#include "engine/core/numbers.h"
#include "engine/scene/fields.h"

#include <numeric>

REGISTER_COMPONENT(LayoutGroup);
REGISTER_COMPONENT(LinearLayoutGroup);
REGISTER_COMPONENT(HorizontalLayoutGroup);
REGISTER_COMPONENT(VerticalLayoutGroup);
REGISTER_COMPONENT(GridLayoutGroup);

namespace {

float Sum(const std::vector<float>& values)
{
    return std::accumulate(values.begin(), values.end(), 0.f);
}

// Three members at spacing 10 have gaps of 20. The test for zero keeps the unsigned count - 1 from
// wrapping round to a huge number.
float Gaps(size_t count, float spacing)
{
    return count > 0 ? static_cast<float>(count - 1) * spacing : 0;
}

} // namespace

void LayoutGroup::Describe(Fields& fields)
{
    fields("padding", padding);
    fields("alignment", alignment);
}

// Members keep the order of the child nodes, which is the order they are placed in. A child left
// out here takes up no gap either.
std::vector<RectTransform*> LayoutGroup::Members() const
{
    std::vector<RectTransform*> members;
    for (const Node* child : node->Children()) {
        const auto* element = FindLive<LayoutElement>(*child);
        if (child->IsActive() && child->GetRect() && !(element && element->ignoreLayout))
            members.push_back(child->GetRect());
    }
    return members;
}

float LayoutGroup::Room(Axis axis) const
{
    return Along(axis, GetRect()->Size() - padding.Total());
}

float LayoutGroup::AlignedStart(Axis axis, float length) const
{
    // Negative when the content is too long; centred content then sticks out equally at both ends.
    const float spare = Room(axis) - length;
    const Vector2 share = ShareOf(alignment);
    // The vertical share counts from the bottom, hence the flip. With a top padding of 10, room
    // for 100 and a length of 60, centred content starts at 10 + 40 * 0.5 = 30.
    return axis == Axis::Horizontal ? padding.left + spare * share.x : padding.top + spare * (1 - share.y);
}

void LayoutGroup::Place(RectTransform& member, Axis axis, float start, float length)
{
    RectTransform::Placement placement = member.GetPlacement();
    const bool isAcross = axis == Axis::Horizontal;
    const float pivot = Along(axis, placement.pivot);
    // Both anchors go to the left or the top edge. With no stretch between them, sizeDelta is the
    // length itself.
    Along(axis, placement.anchors.min) = Along(axis, placement.anchors.max) = isAcross ? 0 : 1;
    // The position is that of the pivot, and y points up. Start 10 and length 40 with a pivot of
    // 0.5 give x = 30 or y = -30; a pivot of 0 gives y = -50.
    Along(axis, placement.position) = isAcross ? start + length * pivot : -start - length * (1 - pivot);
    Along(axis, placement.sizeDelta) = length;
    member.SetPlacement(placement);
}

float LinearLayoutGroup::PreferredLength(Axis axis) const
{
    const std::vector<RectTransform*> members = Members();
    float sum = Gaps(members.size(), spacing), longest = 0;
    for (const RectTransform* member : members) {
        const float length = WantedLength(*member, axis);
        sum += length;
        longest = std::max(longest, length);
    }
    // A row with members 50 and 30 wide and spacing 10 wants 90 plus padding; across the line the
    // longest member decides.
    return (axis == direction ? sum : longest) + Along(axis, padding.Total());
}

void LinearLayoutGroup::Describe(Fields& fields)
{
    LayoutGroup::Describe(fields);
    fields("spacing", spacing);
    fields("controlWidth", controlWidth);
    fields("controlHeight", controlHeight);
    fields("expand", expand);
}

void LinearLayoutGroup::Arrange(Axis axis)
{
    if (axis == direction)
        ArrangeAlong();
    else
        ArrangeAcross(axis);
}

float LinearLayoutGroup::WantedLength(const RectTransform& member, Axis axis) const
{
    const auto* fitter = FindLive<SizeFitter>(*member.node);
    // A member with a fitter is measured by its preferred length because the group is arranged
    // before its children. Its present size may be one the fitter is about to replace.
    const bool isFree = Controls(axis) || (fitter && fitter->Fits(axis));
    return isFree ? Layout::PreferredLength(*member.node, axis) : Along(axis, member.Size());
}

/// The length of each member's part of the line. Flexible members share what the others leave. Where there is
/// too little room, those that can be set smaller, such as texts, give way.
std::vector<float> LinearLayoutGroup::ShareOut(const std::vector<RectTransform*>& members, float room) const
{
    if (expand)
        return std::vector(members.size(), room / static_cast<float>(members.size()));

    std::vector<float> lengths, growth, give;
    for (const RectTransform* member : members) {
        const auto* element = FindLive<LayoutElement>(*member->node);
        // A flexible member starts from zero and lives off its weight alone. Weights count only if
        // the group controls the length along its line.
        growth.push_back(element && Controls(direction) ? element->flexible : 0);
        lengths.push_back(growth.back() > 0 ? 0 : WantedLength(*member, direction));
        give.push_back(Controls(direction) && FindLive<ILayoutSource>(*member->node) ? lengths.back() : 0);
    }
    // With 200 to spare, weights 1 and 3 get 50 and 150. A text of 80 beside a fixed 60 in a room
    // of 100 has -40 to spare and shrinks to 40. The lower limit keeps lengths from going below
    // zero; what still does not fit runs over.
    const float spare = std::max(room - Sum(lengths), -Sum(give));
    const std::vector<float>& weights = spare > 0 ? growth : give;
    if (const float total = Sum(weights); total > 0)
        for (size_t i = 0; i < lengths.size(); ++i)
            lengths[i] += spare * weights[i] / total;
    return lengths;
}

void LinearLayoutGroup::ArrangeAlong()
{
    const std::vector<RectTransform*> members = Members();
    const float gaps = Gaps(members.size(), spacing);
    // The gaps come off the room before it is shared and are added back for the alignment.
    const std::vector<float> parts = ShareOut(members, Room(direction) - gaps);
    float start = AlignedStart(direction, Sum(parts) + gaps);
    for (size_t i = 0; i < members.size(); ++i) {
        const float length = Controls(direction) ? parts[i] : WantedLength(*members[i], direction);
        // The two lengths differ only for an uncontrolled member in an expanded line: 60 in a part
        // of 100 is moved in by 20.
        Place(*members[i], direction, start + (parts[i] - length) / 2, length);
        start += parts[i] + spacing;
    }
}

void LinearLayoutGroup::ArrangeAcross(Axis axis)
{
    for (RectTransform* member : Members()) {
        // Each member is aligned by itself here. A controlled one fills the room, so the alignment
        // has nothing left to shift.
        const float length = Controls(axis) ? Room(axis) : WantedLength(*member, axis);
        Place(*member, axis, AlignedStart(axis, length), length);
    }
}

float GridLayoutGroup::PreferredLength(Axis axis) const
{
    const int count = static_cast<int>(Members().size());
    const int across = ColumnCount();
    // Rows are rounded up: 7 members in 3 columns need (7 + 2) / 3 = 3. The width covers only the
    // columns in use, so 2 members ask for 2.
    const int cells = axis == Axis::Horizontal ? std::min(count, across) : (count + across - 1) / across;
    return LengthOf(cells, axis) + Along(axis, padding.Total());
}

void GridLayoutGroup::Describe(Fields& fields)
{
    LayoutGroup::Describe(fields);
    fields("cellSize", cellSize);
    fields("spacing", spacing);
    fields("columns", columns);
    fields("alignLastRow", alignLastRow);
}

void GridLayoutGroup::Arrange(Axis axis)
{
    const std::vector<RectTransform*> members = Members();
    const int count = static_cast<int>(members.size());
    const int across = ColumnCount();
    for (int i = 0; i < count; ++i) {
        const int row = i / across;
        // With 7 members in 3 columns the last row holds 7 - 6 = 1 cell, which is then aligned as
        // a row of one. Otherwise it is placed as if full.
        const int inRow = alignLastRow ? std::min(across, count - row * across) : across;
        const int cells = axis == Axis::Horizontal ? inRow : (count + across - 1) / across;
        const auto before = static_cast<float>(axis == Axis::Horizontal ? i % across : row);
        const float start =
            AlignedStart(axis, LengthOf(cells, axis)) + before * Along(axis, cellSize + spacing);
        Place(*members[i], axis, start, Along(axis, cellSize));
    }
}

int GridLayoutGroup::ColumnCount() const
{
    constexpr float kTolerance = 0.01f;
    // One spacing is added because n cells have just n - 1 gaps: room 320 with cells of 100 and
    // spacing 10 gives 330 / 110 = 3. The tolerance keeps a tiny rounding loss in the room from
    // costing a column.
    const float fitting = (Room(Axis::Horizontal) + spacing.x + kTolerance) / (cellSize.x + spacing.x);
    // At least one column remains even if no cell fits, which also keeps the row divisions away
    // from zero.
    return columns > 0 ? columns : std::clamp(ToInt(fitting), 1, 1 << 16);
}

float GridLayoutGroup::LengthOf(int cells, Axis axis) const
{
    return static_cast<float>(cells) * Along(axis, cellSize) + Gaps(cells, Along(axis, spacing));
}
