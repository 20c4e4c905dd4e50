#pragma once

#include "engine/ui/layout.h"

#include <functional>

class ScrollView;

/// Fills a vertical ScrollView on the same node with a grid of any length, in which only the cells in view
/// exist. It sizes the content and centres the columns.
class RecyclingGrid final : public Widget {
public:
    /// Takes a cell with NewCell, fills it for the item and returns it; or null to leave the place empty.
    using CellSource = std::function<Node*(RecyclingGrid& grid, int index)>;

    /// Each is another template, or an object of this one, which is then hidden.
    std::vector<Ref<Node>> cellTemplates;
    /// Zero takes the size of the first template.
    Vector2 cellSize;
    Vector2 spacing;
    Padding padding;
    /// Zero is as many as fit.
    int columns = 0;

    void Init(int count, CellSource source);
    int ItemCount() const { return itemCount; }
    void SetItemCount(int count, bool resetPosition = true);
    /// Asks anew for every cell in view.
    void RefreshShownCells();
    /// A spare cell of the template of that name, or a new one. Throws ContentError for an unknown name.
    Node* NewCell(std::string_view templateName);
    /// Null for an item that is not in view.
    Node* ShownCell(int index) const;

    void Describe(Fields& fields) override;

private:
    struct Cell {
        Ref<Node> node;
        const Node* original;
        /// Empty while it is spare.
        std::optional<int> index;
    };

    void Created() override;
    void Resized() override;
    void ShowCellsInView();
    void Show(int index);
    void Tidy();
    void Arrange();
    ScrollView& Scroll() const;
    Vector2 CellSize() const;
    int ColumnCount() const;

    CellSource cellSource;
    std::vector<Cell> cells;
    int itemCount = 0;
    /// The items that have been asked for.
    int firstShown = 0, endShown = 0;
    /// The item whose cell the source is making.
    int askedIndex = 0;
};
