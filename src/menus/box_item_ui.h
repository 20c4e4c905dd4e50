/*
 * Declares the bubble that gathers the box's upgrade button, a list of weapon offers and a weapon
 * upgrade for one target box. SetRefresh only raises a flag, so several requests made before it is
 * read cost no more than one.
 */
#pragma once

#include "battle/car/box_bubble.h"

class BoxUpItemUI;
class WeaponBuyItemUI;
class WeaponUpItemUI;

/// The bubble beside a box, with all that can be bought for it.
class BoxItemUI final : public BoxBubble {
public:
    void SetTarget(Node* box, std::shared_ptr<BoxClassData> data) override;
    void Show() override;
    void Hide() override;
    void SetRefresh() { refresh = true; }

    void Describe(Fields& fields) override;

private:
    void Enabled() override;
    void Disabled() override;
    void Update() override;

    void Refresh();
    void OfferWeapons();
    void Follow();

    Ref<Node> target;
    Ref<Node> uiParent;
    Ref<Node> BoxInfo;
    Ref<BoxUpItemUI> boxUpItemUI;
    std::shared_ptr<BoxClassData> boxClassData;
    Ref<Node> WeaponBuyGrid;
    std::vector<Ref<WeaponBuyItemUI>> weaponBuyItemUIs;
    Ref<WeaponUpItemUI> weaponUpItemUI;
    bool refresh = false;
};
