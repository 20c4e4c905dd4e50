#pragma once

#include "battle/driver/panel_main_game_level_data.h"
#include "battle/hud/energy_button.h"
#include "framework/core/pools/g_obj_pool_with_pop_list.h"

#include <optional>

/// The skill buttons and the energy bar.
class EnergyLoader final : public Component {
public:
    /// Skills of the same weapon share a button.
    void SetData(const PanelMainGameLevelData::Skills& skills);
    void UpdateNowEnergy(int nowEnergy, float energyPercent);

    void Describe(Fields& fields) override;

private:
    void FitButtons();

    Ref<SingleSkillLoader> prefab_SingleSkillLoader;
    Ref<Node> parent_SingleSkillLoader;
    std::optional<GObjPool_WithPopList<SingleSkillLoader>> buttons;
    Ref<Image> img_EnergyPercent;
    Ref<Text> txt_EnergyPercent;
};
