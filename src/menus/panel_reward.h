#pragma once

#include "progression/managers/item_struct.h"
#include "ui/windows/window_opener.h"

#include <deque>

class CommonItemUI;

/// Shows a list of rewards. Its giver has granted it already (`RewardMgr::Present`).
class Panel_Reward final : public BaseWindow {
public:
    static constexpr UIResPathAttribute kResPath{"UIPrefabs/Panel_Reward/Panel_Reward"};

    void Describe(Fields& fields) override;

private:
    void OnInitProperty(UIWindowProperty&) override {}
    void OnAfterShow(const UIWindowContextData& data) override;
    void OnBeforeHide(const UIWindowContextData& data) override;
    void OnClickCollider(Node& button) override;

    void LayOut(const std::vector<ItemStruct>& items);
    Node* NewRow();
    void FitGrid();

    Ref<Node> Grid;
    /// The pattern of a row.
    Ref<Node> ItemParent;
    std::vector<Ref<CommonItemUI>> commonItemUIs;
    /// Hidden rows, kept for the next list.
    std::deque<Ref<Node>> commonParentList;
    Callback<> onClickCloseCallback;
};

class RewardHelper : public WindowOpener<Panel_Reward> {
public:
    /// Shows a list that has been granted. One that comes while the popup is open waits its turn.
    static void ShowEquipUp(std::vector<ItemStruct> itemStructs, Callback<> onClose);
    /// Opens the popup, if it is closed, for the list that has waited longest.
    static void ShowNext();

private:
    struct Request {
        std::vector<ItemStruct> itemStructs;
        Callback<> onClose;
    };

    static inline EngineLocal<std::deque<Request>> waiting;
};
