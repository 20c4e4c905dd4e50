#pragma once

#include "engine/ui/layout_group.h"

/// Lays children of any size in rows or columns that wrap, from the top left.
class GIrregularLayoutGroup final : public LayoutGroup {
public:
    /// Rows or columns.
    Axis createAxis = Axis::Horizontal;
    /// For columns, horizontal sets each child against its left neighbour instead of keeping the column
    /// straight. Rows cannot be sorted vertically.
    Axis sortAxis = Axis::Horizontal;
    float spacing = 10;
    /// Grows and shrinks across its lines, to hold them.
    bool isAutoSize = true;

    void Calculate();

    float PreferredLength(Axis axis) const override { return Along(axis, GetRect()->Size()); }
    void Describe(Fields& fields) override;

private:
    void Arrange(Axis) override { Calculate(); }
    Axis Across() const { return createAxis == Axis::Horizontal ? Axis::Vertical : Axis::Horizontal; }
    /// Returns how far the lines reach, across them.
    float PlaceMembers() const;
};
