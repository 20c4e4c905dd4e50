#pragma once

#include "engine/core/json_value.h"
#include "engine/ui/scroll_view.h"

#include <map>

/// A component of a GUICyclicList_V's item.
struct ICyclicItem {
    virtual void InitSet(float width, float height) = 0;
    virtual void SetIndex(int index) = 0;
    virtual void Refresh() = 0;
    virtual RectTransform* GetRectTransform() = 0;
};

namespace General {

/// Whether rows share out the visible height or are as high as an item.
enum class CyclicListCalculateMode { Adaptive, Sequential };
void Read(JsonValue json, CyclicListCalculateMode& mode);

/// A grid of any length, on a ScrollView's object, made of a few rows of items: a row that leaves at one end
/// comes back at the other.
class GUICyclicList_V : public Widget {
public:
    using ItemCallback = Callback<ICyclicItem*, int>;
    static constexpr int kKeepMaxIndex = -1;

    bool isInit = false;
    bool interactable = false;
    /// Told when an item takes a new index.
    ItemCallback onExchange;
    std::map<int, Ref<ICyclicItem>> itemDic;
    CyclicListCalculateMode cyclicListCalculateMode = CyclicListCalculateMode::Adaptive;
    Ref<Node> prefab_Item;
    /// The number of entries.
    int maxIndex = 0;
    bool autoCalculateNum_H = false;
    /// Columns, visible rows and spare rows.
    int num_H = 2, num_V = 2, catchNum = 1;
    int buttomSpacing = 200;
    /// Margins: left and right, top and bottom.
    Vector2 LR, TB;
    int spacing = 0;
    bool isControlChildWidth2Max = false;
    Vector2 itemSize;
    bool isLoad = false;
    /// The first index of the first and of the last row of items.
    int headIndex = 0, endIndex = 0;

    int count() const { return num_H * (num_V + catchNum); }
    float xincrement() const { return Share(Room().x, num_H); }
    float yincrement() const;
    // Columns and rows count from 1.
    float GetIndexPosX(int column) const;
    float GetIndexPosY(int row) const;

    void SetData(ICyclicItem* item, int entries, int columns, int rows, int spareRows, Vector2 leftRight,
                 Vector2 topBottom, int gap, Vector2 size);
    void SetPrefab(Node* item) { prefab_Item = item; }
    /// Only the first call that succeeds counts.
    void InstantiateItem(ItemCallback onInit, ItemCallback exchange, int entries = kKeepMaxIndex);
    /// Starts over from the top.
    void Refresh(int entries = kKeepMaxIndex);

    // Each moves one row, if one is out of sight and has somewhere to go, and tells whether it did.
    bool IsCyclicMove_Up();
    bool IsCyclicMove_Down();
    /// Lets the content end below that item, if that makes it longer (`isDown`) or shorter.
    void RefreshSize(const RectTransform* item, bool isDown);

    void Describe(Fields& fields) override;

protected:
    virtual void OnInit() {}
    virtual void OnRefresh() {}

private:
    Vector2 Room() const { return GetRect()->Size() - Vector2{LR.x + LR.y, TB.x + TB.y}; }
    float Share(float room, int cells) const;
    int Fitting(float room, float length) const;
    void Measure();
    void Assign(ICyclicItem& item, int index, const ItemCallback& tell);
    void MoveRow(int from, int to);
    void ResetRows();
    /// In the list's own space.
    float HeightOf(int index) const;
    void OnScrolled(Vector2);

    Ref<ScrollView> scrollRect;
    float lastContentY = 0;
};

} // namespace General

using General::GUICyclicList_V;
