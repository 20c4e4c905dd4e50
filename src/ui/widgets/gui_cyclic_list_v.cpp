/*
 * Scrolls through many entries with a fixed set of items. InstantiateItem measures the grid,
 * creates count() items and subscribes to the scroll view; from then on OnScrolled moves rows from
 * one end to the other. Each placement goes through Assign, which files the item in itemDic under
 * its entry index, positions it and reports the index. headIndex and endIndex must stay in step
 * with the keys of itemDic, because the moves look rows up by them.
 */
#include "ui/widgets/gui_cyclic_list_v.h"

#include "engine/core/numbers.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene.h"
#include "engine/ui/layout.h"
#include "framework/core/quellan_debug.h"

namespace General {

REGISTER_COMPONENT(GUICyclicList_V);

void Read(JsonValue json, CyclicListCalculateMode& mode)
{
    ReadEnum(json, mode, {"Adaptive", "Sequential"});
}

float GUICyclicList_V::yincrement() const
{
    return cyclicListCalculateMode == CyclicListCalculateMode::Sequential ? itemSize.y
                                                                          : Share(Room().y, num_V);
}

float GUICyclicList_V::GetIndexPosX(int column) const
{
    // Measured from the centre of the width. With width 400, margins of 10, two columns and
    // spacing 20, a column is 180 wide and the centres lie at -100 and 100.
    return -GetRect()->Size().x / 2 + LR.x + (column - 1) * (xincrement() + spacing) + xincrement() / 2;
}

float GUICyclicList_V::GetIndexPosY(int row) const
{
    return -TB.x - (row - 1) * (yincrement() + spacing) - yincrement() / 2;
}

// Only stores the settings; InstantiateItem applies them. It measures num_V anew, and num_H too if
// autoCalculateNum_H is set.
void GUICyclicList_V::SetData(ICyclicItem* item, int entries, int columns, int rows, int spareRows,
                              Vector2 leftRight, Vector2 topBottom, int gap, Vector2 size)
{
    SetPrefab(item->GetRectTransform()->node);
    maxIndex = entries;
    num_H = columns;
    num_V = rows;
    catchNum = spareRows;
    LR = leftRight;
    TB = topBottom;
    spacing = gap;
    itemSize = size;
}

void GUICyclicList_V::InstantiateItem(ItemCallback onInit, ItemCallback exchange, int entries)
{
    // isLoad is set only after the items are built, so a call that ended in one of the errors
    // below can be repeated.
    if (isLoad)
        return;
    OnInit();
    onExchange = std::move(exchange);
    if (entries != kKeepMaxIndex)
        maxIndex = entries;
    if (!prefab_Item || !prefab_Item->Get<ICyclicItem>())
        return QuellanDebug::LogError("错误，prefab未继承ICyclicItem", node);
    scrollRect = node->Get<ScrollView>();
    if (!scrollRect)
        return QuellanDebug::LogError("需要放置于包含scrollRect的物体下", node);
    Measure();
    if (num_H <= 0)
        return QuellanDebug::LogError("无法容纳任何item，会导致除数为0！", node);

    itemDic.clear();
    for (int index = 0; index < count(); ++index) {
        auto* item = Instantiate(prefab_Item.Get(), scrollRect->content->node)->Get<ICyclicItem>();
        onInit(item, index);
        item->InitSet(itemSize.x, itemSize.y);
        // GetIndexPosX and GetIndexPosY count from the top centre, so the items must be anchored
        // there.
        item->GetRectTransform()->SetAnchors({0.5f, 1}, {0.5f, 1});
        item->GetRectTransform()->SetSize(itemSize);
        // onInit has just received this index, so no exchange callback is passed.
        Assign(*item, index, nullptr);
    }
    scrollRect->onValueChanged.Add({this, &GUICyclicList_V::OnScrolled});
    isLoad = true;
    ResetRows();
    QuellanDebug::Log("初始化GUICyclicList");
}

void GUICyclicList_V::Refresh(int entries)
{
    if (!isLoad)
        return;
    OnRefresh();
    if (entries != kKeepMaxIndex)
        maxIndex = entries;
    int index = 0;
    // The map is emptied first, so that new keys cannot collide with old ones. It iterates in key
    // order: items at 4 to 9 become 0 to 5.
    for (const auto& [oldIndex, item] : std::exchange(itemDic, {})) {
        item->Refresh();
        Assign(*item, index++, onExchange);
    }
    ResetRows();
    scrollRect->StopMovement();
    scrollRect->content->SetAnchoredPosition({});
}

bool GUICyclicList_V::IsCyclicMove_Up()
{
    // The row that would precede the head. With two columns and six items at 2 to 7, endIndex is 6
    // and newHead 0: entries 6 and 7 become 0 and 1, and endIndex drops to 4. A negative result
    // means that the top is reached.
    const int newHead = endIndex - count();
    if (!isLoad || newHead < 0 || newHead >= maxIndex ||
        HeightOf(endIndex) >= GetRect()->LocalRect().min.y - itemSize.y / 2 - TB.y)
        return false;
    MoveRow(endIndex, newHead);
    headIndex = newHead;
    endIndex -= num_H;
    return true;
}

bool GUICyclicList_V::IsCyclicMove_Down()
{
    const int newEnd = headIndex + count();
    // isLoad is tested before HeightOf, which needs the row in itemDic. The row's centre must be
    // above the top edge by more than half an item and the top margin, so that it is out of sight
    // before it moves.
    if (!isLoad || newEnd >= maxIndex ||
        HeightOf(headIndex) <= GetRect()->LocalRect().max.y + itemSize.y / 2 + TB.x)
        return false;
    MoveRow(headIndex, newEnd);
    headIndex += num_H;
    endIndex = newEnd;
    return true;
}

void GUICyclicList_V::RefreshSize(const RectTransform* item, bool isDown)
{
    // Hidden items, such as those past maxIndex, do not affect the length.
    if (!item->node->IsActive())
        return;
    // An item of height 100 centred at -450, with a buttomSpacing of 200, needs 450 + 50 + 200 =
    // 700.
    const float need = std::abs(item->AnchoredPosition().y) + item->Size().y / 2 + buttomSpacing;
    const Vector2 size = scrollRect->content->Size();
    if (isDown ? need > size.y : need < size.y)
        scrollRect->content->SetSize({size.x, need});
}

void GUICyclicList_V::Describe(Fields& fields)
{
    fields("cyclicListCalculateMode", cyclicListCalculateMode);
    fields("prefab_Item", prefab_Item);
    fields("maxIndex", maxIndex);
    fields("autoCalculateNum_H", autoCalculateNum_H);
    fields("num_H", num_H);
    fields("num_V", num_V);
    fields("catchNum", catchNum);
    fields("buttomSpacing", buttomSpacing);
    fields("LR", LR);
    fields("TB", TB);
    fields("spacing", spacing);
    fields("isControlChildWidth2Max", isControlChildWidth2Max);
    fields("itemSize", itemSize);
}

float GUICyclicList_V::Share(float room, int cells) const
{
    return (room - spacing * (cells - 1)) / cells;
}

int GUICyclicList_V::Fitting(float room, float length) const
{
    // n cells take n lengths and n - 1 gaps, so one gap is added to the room: for room 320, length
    // 100 and spacing 10, 330 / 110 gives 3. The guards keep the divisor positive.
    return length > 0 && length + spacing > 0 ? std::max(1, ToInt((room + spacing) / (length + spacing))) : 1;
}

void GUICyclicList_V::Measure()
{
    if (autoCalculateNum_H) {
        // The layout is rebuilt before Room reads the width.
        Layout::RebuildAll();
        num_H = isControlChildWidth2Max ? 1 : Fitting(Room().x, itemSize.x);
    }
    if (isControlChildWidth2Max && num_H > 0)
        itemSize.x = xincrement();
    num_V = Fitting(Room().y, itemSize.y);
}

void GUICyclicList_V::Assign(ICyclicItem& item, int index, const ItemCallback& tell)
{
    itemDic[index] = &item;
    RectTransform* rect = item.GetRectTransform();
    // Index 5 in two columns lands in column 2, row 3.
    rect->SetAnchoredPosition({GetIndexPosX(index % num_H + 1), GetIndexPosY(index / num_H + 1)});
    // Must come before RefreshSize, which skips inactive items.
    rect->node->SetActive(index < maxIndex);
    if (index < maxIndex) {
        item.SetIndex(index);
        tell(&item, index);
    }
    RefreshSize(rect, true);
}

void GUICyclicList_V::MoveRow(int from, int to)
{
    for (int column = 0; column < num_H; ++column) {
        // A copy, because erase destroys the map's own reference before Assign files the item
        // again.
        const Ref<ICyclicItem> item = itemDic.at(from + column);
        itemDic.erase(from + column);
        Assign(*item, to + column, onExchange);
    }
}

void GUICyclicList_V::ResetRows()
{
    headIndex = 0;
    endIndex = count() - num_H;
}

float GUICyclicList_V::HeightOf(int index) const
{
    return node->LocalToWorld().Inverse().Point(itemDic.at(index)->GetRectTransform()->node->Position()).y;
}

/// The normalized position cannot tell the direction, since it falls back whenever the content grows.
void GUICyclicList_V::OnScrolled(Vector2)
{
    const float y = scrollRect->content->AnchoredPosition().y;
    // Stores the new height while comparing with the old; an unchanged one counts as down.
    const bool isUp = y < std::exchange(lastContentY, y);
    // A fling passes several rows in one frame.
    while (isUp ? IsCyclicMove_Up() : IsCyclicMove_Down()) {
    }
}

} // namespace General
