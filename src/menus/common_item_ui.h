#pragma once

#include "engine/scene/component.h"

#include <string_view>

class Image;
class Text;
struct ItemStruct;

namespace cfg {
struct LB_ItemType;
}

/// The pooled cell that shows one reward of any kind.
class CommonItemUI final : public Component {
public:
    static constexpr std::string_view kPath = "UIPrefabs/Common/CommonItemUI";

    /// A cell from the pool, as the last child of `parent`. PoolHelper::Push takes its node back.
    static CommonItemUI* Pop(Node* parent);

    // `numStore` has no effect.
    void SetData(const ItemStruct& itemStruct, bool numStore = false);
    void SetData(const cfg::LB_ItemType& amount, bool numStore = false);

    void Describe(Fields& fields) override;

private:
    /// Null hides all four.
    void ShowOnly(const Node* group);
    void SetMaterial(const ItemStruct& item);

    Ref<Node> EquipObj, EquipUpObj, WeaponUpObj, TokenObj;
    Ref<Image> EquipBg, EquipIcon, EquipUpIcon, WeaponUpBg, WeaponUpIcon, TokenIcon;
    Ref<Text> EquipUpNum, WeaponUpNum, TokenNum;
    /// Under the card: an icon alone does not tell one material from another.
    Ref<Text> NameTxt;
};
