#pragma once

#include "menus/bubble_part.h"

#include <memory>

class BoxClassData;
class Button;
class Text;

/// The button of a bubble that raises the box's level.
class BoxUpItemUI final : public BubblePart {
public:
    void SetData(std::shared_ptr<BoxClassData> data);

    void Describe(Fields& fields) override;

private:
    void Started() override;

    void Refresh();
    void Up();

    Ref<Button> BoxInfoImg;
    Ref<Text> BoxLvTxt, BoxHpTxt, PriceTxt;
    std::shared_ptr<BoxClassData> boxClassData;
};
