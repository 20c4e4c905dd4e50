#pragma once

#include "data/tables/beans.h"
#include "progression/managers/item_struct.h"
#include "ui/windows/window_opener.h"

class InputField;
class RecyclingGrid;
class Text;

/// One thing that the GM window can grant. A click chooses it.
class GM_Item final : public Component {
public:
    void SetItemData(const cfg::LB_ItemType& entry);

    void Describe(Fields& fields) override;

private:
    void Started() override;

    Ref<Text> TextName;
    Ref<Image> Icon;
    ItemStruct itemStruct;
};

/// The testers' window: it grants currencies and items, and sets the game's speed and the common level.
class Panel_GM final : public BaseWindow {
public:
    static constexpr UIResPathAttribute kResPath{"UIPrefabs/Panel_GM/Panel_GM"};

    void Choose(const ItemStruct& item);

    void Describe(Fields& fields) override;

private:
    void OnInitProperty(UIWindowProperty& property) override;
    void OnClickCollider(Node& button) override;

    void GetInitData();
    void AddReward() const;
    void AddSpeed() const;
    void AddLevel() const;

    Ref<RecyclingGrid> GridViewItem;
    Ref<Text> ItemTxt;
    Ref<InputField> InputFieldSpeed, InputFieldLevel;
    std::vector<cfg::LB_ItemType> lB_ItemTypes;
    ItemStruct chooseGMItemData;
};
