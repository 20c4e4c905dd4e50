#pragma once

#include "menus/bubble_part.h"

#include <memory>

class Button;
class Text;
class WeaponClassData;

/// The buttons of a bubble that raise the box's weapon by a level or a stage.
class WeaponUpItemUI final : public BubblePart {
public:
    void SetData(std::shared_ptr<WeaponClassData> data);

    void Describe(Fields& fields) override;

private:
    void Started() override;

    void Refresh();
    void ShowLevelUp(bool isMax);
    void ShowStageUp();
    void WeaponLvBtn();
    void WeaponStageBtn();

    /// Its children are the level pips.
    Ref<Node> UpGrid;
    Ref<Node> weaponLevelUp, weaponStageUp, MaxTxt, MaxImg, NewUp, OldUp;
    Ref<Text> StageTxt, DamageTxt, LvPriceTxt, StageInfoTxt, StagePriceTxt;
    Ref<Button> weaponLvBtn, weaponStageBtn;
    std::shared_ptr<WeaponClassData> weaponClassData;
};
