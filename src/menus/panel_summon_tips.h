#pragma once

#include "data/tables/table_enums.h"
#include "ui/windows/window_opener.h"

class KqGray;
class Text;

/// The chance of one quality.
class ItemTipsSummon final : public Component {
public:
    /// `lottery` is in ten-thousandths.
    void SetData(cfg::EquipType equipType, int lottery);

    void Describe(Fields& fields) override;

private:
    Ref<Image> Icon;
    Ref<Text> TypeTxt, ProbabilityTxt;
};

/// The summon's odds, one level to a page.
class Panel_SummonTips final : public BaseWindow {
public:
    static constexpr UIResPathAttribute kResPath{"UIPrefabs/Panel_MenuShop/Panel_Summon/Panel_SummonTips"};

    void Describe(Fields& fields) override;

private:
    static constexpr std::string_view itemPath = "UIPrefabs/Panel_MenuShop/Panel_Summon/Item";

    void OnInitProperty(UIWindowProperty& property) override;
    void OnShow(const UIWindowContextData& data) override;
    void OnClickCollider(Node& button) override;

    /// Ignores a level that does not exist.
    void ShowLevel(int level);

    Ref<Text> LvTxt;
    Ref<Node> Grid;
    Ref<KqGray> LeftBtn, RightBtn;
    std::vector<Ref<ItemTipsSummon>> rows;
    int index = 1;
};
