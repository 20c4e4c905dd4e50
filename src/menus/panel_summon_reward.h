/*
 * Declares the window and the helper that opens it with a list of equipment ids; hiding it gives
 * back the cells that OnShow took.
 */
#pragma once

#include "menus/day_watch.h"
#include "menus/summon_offer.h"
#include "ui/windows/window_opener.h"

/// Shows the pieces of a summon, and offers the next one.
class Panel_SummonReward final : public BaseWindow {
public:
    static constexpr UIResPathAttribute kResPath{"UIPrefabs/Panel_MenuShop/Panel_Summon/Panel_SummonReward"};

    void Describe(Fields& fields) override;

private:
    void OnInitProperty(UIWindowProperty&) override {}
    void OnShow(const UIWindowContextData& data) override;
    void OnBeforeHide(const UIWindowContextData&) override { ReturnCells(); }
    void OnClickCollider(Node& button) override;
    void OnUpdate() override;

    void OnVideoWatched();
    void ReturnCells();

    Ref<Node> Grid;
    std::vector<Ref<Node>> cells;
    SummonOffer offer;
    DayWatch day;
};

struct SummonRewardHelper : WindowOpener<Panel_SummonReward> {
    static void ShowReward(std::vector<int> ints)
    {
        // The ids travel in the context's data, where OnShow reads them as a vector of int, so a
        // change of type here must be made there too.
        Context().data = std::move(ints);
        Open(Context());
    }
};
