/*
 * Deals out one pooled button per weapon and shows the run's energy. SetData takes back the
 * buttons that are out, hands them out again for the new skills and then scales the row to fit.
 * UpdateNowEnergy passes the energy on to the buttons that are out.
 */
#include "battle/hud/energy_loader.h"

#include "engine/scene/fields.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"

#include <map>

REGISTER_COMPONENT(EnergyLoader);

void EnergyLoader::Describe(Fields& fields)
{
    fields.Child("prefab_SingleSkillLoader", prefab_SingleSkillLoader);
    fields.Child("parent_SingleSkillLoader", parent_SingleSkillLoader);
    fields.Child("img_EnergyPercent", img_EnergyPercent);
    fields.Child("txt_EnergyPercent", txt_EnergyPercent);
}

void EnergyLoader::SetData(const PanelMainGameLevelData::Skills& skills)
{
    if (buttons)
        buttons->RecycleOutlist();
    else
        buttons.emplace(parent_SingleSkillLoader.Get(), prefab_SingleSkillLoader.Get(), true, 1);

    std::map<int, SingleSkillLoader*> byWeapon;
    for (const auto& skill : skills) {
        // A reference into the map, so the assignment below is stored there; a new weapon starts
        // as null. Weapons 7, 7, 9 give two buttons: the first calls both skills of 7, but keeps
        // the sprite, cost and cooldown of the earlier one.
        SingleSkillLoader*& button = byWeapon[skill.weaponID];
        if (button) {
            button->callback.Add(skill.callback);
            continue;
        }
        button = buttons->GetObj();
        button->node->SetAsLastSibling();
        button->SetData(skill.sprite, skill.callback, skill.energyNeed, skill.cooldown);
    }
    FitButtons();
}

/// Shrinks a row that would otherwise run under the grenade button.
void EnergyLoader::FitButtons()
{
    const float room = parent_SingleSkillLoader->GetRect()->Size().x;
    const float wanted = Layout::PreferredLength(*parent_SingleSkillLoader, Axis::Horizontal);
    // A row that fits keeps its size: with 600 of room, 400 wanted gives 600 / 600, while 800
    // wanted gives 0.75.
    const float scale = room / std::max(wanted, room);
    parent_SingleSkillLoader->SetLocalScale({scale, scale});
}

void EnergyLoader::UpdateNowEnergy(int nowEnergy, float energyPercent)
{
    // There is no pool until the first SetData; the label and the bar are updated all the same.
    if (buttons)
        for (const Ref<SingleSkillLoader>& button : buttons->GetOutlist())
            button->TestEnergy(nowEnergy);
    txt_EnergyPercent->SetText(std::to_string(nowEnergy));
    img_EnergyPercent->node->SetLocalScale({Clamp01(energyPercent), 1});
}
