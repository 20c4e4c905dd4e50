/*
 * Lays out a grid inside a ScrollView and keeps cells only for the items in view, reusing spare
 * ones. A change of count or size goes through SetItemCount, which sizes the content and then asks
 * for every visible cell again; scrolling asks only for items that newly came into view. For each
 * item Show calls the source, which calls back into NewCell, and askedIndex carries the item
 * number between them. Tidy then hides whatever is left spare.
 */
#include "engine/ui/recycling_grid.h"

#include "engine/core/numbers.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene.h"
#include "engine/ui/scroll_view.h"

REGISTER_COMPONENT(RecyclingGrid);

void RecyclingGrid::Init(int count, CellSource source)
{
    cellSource = std::move(source);
    SetItemCount(count);
}

// The content is sized before scrolling to the top, because the scroll range depends on that size.
// A negative count becomes zero.
void RecyclingGrid::SetItemCount(int count, bool resetPosition)
{
    itemCount = std::max(count, 0);
    Arrange();
    if (resetPosition)
        Scroll().ScrollToTop();
    RefreshShownCells();
}

void RecyclingGrid::RefreshShownCells()
{
    // No real range starts at -1, so the next pass cannot return early and counts every item in
    // view as new.
    firstShown = endShown = -1;
    ShowCellsInView();
}

// Meant to be called from within the source, since the cell is placed and marked for askedIndex.
// The first spare cell of the same template is taken, and a copy is made only when there is none.
Node* RecyclingGrid::NewCell(std::string_view templateName)
{
    const auto original =
        std::ranges::find_if(cellTemplates, [&](const Ref<Node>& t) { return t && t->name == templateName; });
    if (original == cellTemplates.end())
        throw ContentError(node->name + " has no cell template \"" + std::string(templateName) + "\"");

    const auto isSpare = [&](const Cell& cell) { return !cell.index && cell.original == *original; };
    auto cell = std::ranges::find_if(cells, isSpare);
    if (cell == cells.end())
        cell = cells.insert(cell,
                            {InstantiateInactive(original->Get(), Scroll().content->node), original->Get()});
    cell->index = askedIndex;

    // The anchor is the middle of the content's top edge, so columns spread to both sides of zero.
    // With 3 columns, a pitch of 100 and no padding, the centres are at -100, 0 and 100.
    const int column = askedIndex % ColumnCount(), row = askedIndex / ColumnCount();
    const Vector2 pitch = CellSize() + spacing;
    const Vector2 center{
        (static_cast<float>(2 * column + 1 - ColumnCount()) * pitch.x + padding.left - padding.right) / 2,
        -padding.top - static_cast<float>(row) * pitch.y - CellSize().y / 2};
    Node* made = cell->node.Get();
    made->GetOrAdd<RectTransform>()->SetPlacement({{{0.5f, 1}, {0.5f, 1}}, {0.5f, 0.5f}, center, CellSize()});
    made->SetActive(true);
    return made;
}

Node* RecyclingGrid::ShownCell(int index) const
{
    const auto cell = std::ranges::find(cells, std::optional(index), &Cell::index);
    return cell == cells.end() ? nullptr : cell->node.Get();
}

void RecyclingGrid::Describe(Fields& fields)
{
    fields("cellTemplates", cellTemplates);
    fields("cellSize", cellSize);
    fields("spacing", spacing);
    fields("padding", padding);
    fields("columns", columns);
}

void RecyclingGrid::Created()
{
    // A template of its own, which lies outside the scene, has no parent.
    for (const Ref<Node>& original : cellTemplates)
        if (original->Parent())
            original->SetActive(false);
    Scroll().onValueChanged.Add({this, [this](Vector2) { ShowCellsInView(); }});
}

// A new width can change the number of columns and so every cell's place, but the scroll position
// is kept.
void RecyclingGrid::Resized()
{
    SetItemCount(itemCount, false);
}

void RecyclingGrid::ShowCellsInView()
{
    if (!cellSource)
        return;
    const Rect view = Scroll().Viewport()->LocalRect();
    // The content's pivot is on its top edge, so this is the length of grid scrolled out above the
    // viewport. It is negative while the top padding shows or the content is pulled down.
    const float hidden = Scroll().content->node->LocalPosition().y - view.max.y - padding.top;
    const float pitch = CellSize().y + spacing.y;
    const auto firstOfRow = [&](float row) {
        return std::clamp(SaturatingMultiply(ToInt(row), ColumnCount()), 0, itemCount);
    };
    // With a pitch of 100, 250 hidden, a view 400 high and 3 columns, rows 2 to 6 show, which are
    // items 6 to 20. The clamp cuts this to the items there are.
    const int first = firstOfRow(std::floor(hidden / pitch));
    const int end = firstOfRow(std::ceil((hidden + view.Height()) / pitch));
    const int oldFirst = std::exchange(firstShown, first), oldEnd = std::exchange(endShown, end);
    if (first == oldFirst && end == oldEnd)
        return;

    // An empty index compares less than any number, so spare cells pass this test too and stay
    // spare.
    for (Cell& cell : cells)
        if (cell.index < first || cell.index >= end)
            cell.index.reset();
    for (int index = first; index < end; ++index)
        if (index < oldFirst || index >= oldEnd)
            Show(index);
    Tidy();
}

void RecyclingGrid::Show(int index)
{
    // An item gets its old cell back, so that a refresh does not end a press on it.
    if (const auto old = std::ranges::find(cells, std::optional(index), &Cell::index); old != cells.end()) {
        old->index.reset();
        // NewCell takes the first spare cell that fits, so the item's old cell must stand at the
        // front.
        std::iter_swap(old, cells.begin());
    }
    askedIndex = index;
    const Node* shown = cellSource(*this, index);
    // Frees cells the source took for this item but did not return, which covers a null result as
    // well.
    for (Cell& cell : cells)
        if (cell.index == index && cell.node != shown)
            cell.index.reset();
}

/// Hides the spare cells, and puts the others in the order of their items.
void RecyclingGrid::Tidy()
{
    // Empty indices sort first, so the spare cells lead and the shown ones follow in item order,
    // which then becomes the sibling order.
    std::ranges::stable_sort(cells, {}, &Cell::index);
    for (const Cell& cell : cells) {
        cell.node->SetActive(cell.index.has_value());
        cell.node->SetAsLastSibling();
    }
}

void RecyclingGrid::Arrange()
{
    // Rounds up: 10 items in 3 columns make 4 rows. The last row has no spacing after it, and with
    // no items the height could fall below zero, hence the limit further down.
    const int rows = (itemCount + ColumnCount() - 1) / ColumnCount();
    const float height =
        static_cast<float>(rows) * (CellSize().y + spacing.y) - spacing.y + padding.Total().y;
    RectTransform& content = *Scroll().content;
    content.SetPlacement(
        {{{0, 1}, {1, 1}}, {0.5f, 1}, {0, content.AnchoredPosition().y}, {0, std::max(height, 0.f)}});
}

ScrollView& RecyclingGrid::Scroll() const
{
    return *PartOf<ScrollView>(*node);
}

// Without a size of its own the grid needs at least one template, or at() throws.
Vector2 RecyclingGrid::CellSize() const
{
    return cellSize != Vector2{} ? cellSize : PartOf<RectTransform>(*cellTemplates.at(0))->Size();
}

int RecyclingGrid::ColumnCount() const
{
    const float room = Scroll().Viewport()->Size().x - padding.Total().x;
    // One spacing is added to the room because the last column needs none after it: 320 wide with
    // cells of 100 and spacing 10 gives 330 / 110 = 3. At least one column keeps the divisions by
    // this count valid.
    return columns > 0 ? columns : std::max(1, ToInt((room + spacing.x) / (CellSize().x + spacing.x)));
}
