#pragma once

#include "engine/text/text_style.h"
#include "engine/ui/layout.h"

/// Places its active children.
class LayoutGroup : public LayoutController, public ILayoutSource {
public:
    Padding padding;
    Alignment alignment = Alignment::Center;

    void Describe(Fields& fields) override;

protected:
    std::vector<RectTransform*> Members() const;
    /// The own length inside the padding.
    float Room(Axis axis) const;
    /// Where something of that length starts when it is aligned; from the left or the top edge.
    float AlignedStart(Axis axis, float length) const;
    /// `start` counts from the left or the top edge.
    static void Place(RectTransform& member, Axis axis, float start, float length);
};

/// One row or one column.
class LinearLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    /// Sets the members' lengths: along the line to what they prefer, across it to the group's.
    bool controlWidth = false;
    bool controlHeight = false;
    /// Shares the line out in equal parts. A member whose length is not controlled is centred in its part.
    bool expand = false;

    float PreferredLength(Axis axis) const override;
    void Describe(Fields& fields) override;

protected:
    explicit LinearLayoutGroup(Axis direction) : direction(direction) {}

    void Arrange(Axis axis) override;

private:
    bool Controls(Axis axis) const { return axis == Axis::Horizontal ? controlWidth : controlHeight; }
    float WantedLength(const RectTransform& member, Axis axis) const;
    std::vector<float> ShareOut(const std::vector<RectTransform*>& members, float room) const;
    void ArrangeAlong();
    void ArrangeAcross(Axis axis);

    Axis direction;
};

class HorizontalLayoutGroup final : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(Axis::Horizontal) {}
};

class VerticalLayoutGroup final : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(Axis::Vertical) {}
};

/// Cells of one size, in rows from the top left. The alignment places the block as a whole.
class GridLayoutGroup final : public LayoutGroup {
public:
    Vector2 cellSize{100, 100};
    Vector2 spacing;
    /// Zero is as many as fit.
    int columns = 0;
    /// Aligns a last row that is not full by itself, instead of keeping to the columns.
    bool alignLastRow = false;

    GridLayoutGroup() { alignment = Alignment::Top; }

    float PreferredLength(Axis axis) const override;
    void Describe(Fields& fields) override;

private:
    void Arrange(Axis axis) override;
    int ColumnCount() const;
    float LengthOf(int cells, Axis axis) const;
};
