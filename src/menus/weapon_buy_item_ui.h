/*
 * Declares the cell that shows a weapon's price and icon and buys it for the box on a click.
 */
#pragma once

#include "menus/bubble_part.h"

#include <memory>

class BoxClassData;
class Button;
class Image;
class Text;

namespace cfg {
struct WeaponData;
}

/// One weapon on offer to an empty box.
class WeaponBuyItemUI final : public BubblePart {
public:
    void SetData(int weaponId, std::shared_ptr<BoxClassData> data);

    void Describe(Fields& fields) override;

private:
    void Started() override;

    void Refresh();
    void Buy();

    Ref<Button> Btn;
    Ref<Text> Price;
    Ref<Image> Icon;
    std::shared_ptr<BoxClassData> boxClassData;
    // Null until SetData, like the box; Refresh and Buy need both.
    const cfg::WeaponData* weaponData = nullptr;
};
