#pragma once

#include "engine/scene/component.h"

#include <string>

class Text;

namespace cfg {
struct LB_ItemType;
}

/// One entry of a price, as "held/needed". What is held turns red while it falls short.
class CostLine : public Component {
public:
    void SetItemData(const cfg::LB_ItemType& cost);

    void Describe(Fields& fields) override;

private:
    virtual std::string NeededText(int needed) const = 0;

    Ref<Text> NumTxt;
};

class EquipUpBase1 final : public CostLine {
    std::string NeededText(int needed) const override;
};

/// The narrow one, for a weapon's card.
class WeaponMainItemUIBase1 final : public CostLine {
    std::string NeededText(int needed) const override;
};
