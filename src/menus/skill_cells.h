/*
 * Declares the two buff cells, which are both filled through SetData.
 */
#pragma once

#include "engine/scene/component.h"

#include <memory>

class Button;
class Image;
class Text;
class WeaponClassData;

namespace cfg {
struct WeaponBuffData;
}

/// A buff that the weapon carries.
class SkillItemUI final : public Component {
public:
    void SetData(const cfg::WeaponBuffData& buff);

    void Describe(Fields& fields) override;

private:
    Ref<Image> Icon;
    // Points at the caller's row and holds no copy, so the row must outlive the cell.
    const cfg::WeaponBuffData* weaponBuffData = nullptr;
};

/// A buff on offer.
class SkillChooseBtn final : public Component {
public:
    void SetData(std::shared_ptr<WeaponClassData> weapon, const cfg::WeaponBuffData& buff);
    /// Takes the offer and closes the window.
    void ChooseBtnAction();

    void Describe(Fields& fields) override;

private:
    void Started() override;

    Ref<Button> ChooseBtn;
    Ref<Text> Skill_Txt, Info_Txt;
    Ref<Image> Icon;
    // Shared, so the weapon stays alive for as long as the cell may still be clicked.
    std::shared_ptr<WeaponClassData> weaponClassData;
    // Null until SetData; a click does nothing while it is.
    const cfg::WeaponBuffData* weaponBuffData = nullptr;
};
