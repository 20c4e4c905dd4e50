#pragma once

#include "battle/driver/panel_main_game_level_data.h"
#include "battle/hud/damage_text_spacing.h"
#include "engine/ui/text.h"
#include "framework/core/pools/g_obj_pool_with_pop_list.h"
#include "progression/save/save_records.h"
#include "ui/windows/window_opener.h"

class Button;
class EnergyLoader;
class G_ScreenDragInput;
class GameProgressBar;
class GoldShower;
class GrenadeLoader;
struct AnimationCurConfig;
struct Damage;

/// The HUD of a run.
class Panel_MainGame_Level final : public BaseWindow {
public:
    static constexpr UIResPathAttribute kResPath{"UIPrefabs/Panel_MainGame_Level/Panel_MainGame_Level"};

    void SetData(LevelEnum mode, const PanelMainGameLevelData::LevelData& data);
    void UpdateSkillData(const PanelMainGameLevelData::Skills& skills);
    /// `energyPercent` is how much of the next point has been gathered.
    void UpdateNowEnergy(int nowEnergy, float energyPercent);
    void UpdateBar(float value);
    void GoNextBar();
    /// `pos` is in pixels from the middle of the screen.
    void ShowDamageText(std::string_view s, Vector2 pos);
    void OnClickBtn_AD_BuyEnergy();

    void Describe(Fields& fields) override;

private:
    static constexpr float DamageTextJump = 30;
    static constexpr float DamageTextRandom = 20;

    void OnInitProperty(UIWindowProperty&) override {}
    void OnInit() override;
    void OnAfterShow(const UIWindowContextData&) override;

    /// How high a damage number stands above its start, at a share of its hop.
    float Rise(float progress) const;
    /// By value: the Ref may lie in the list that it is taken from.
    void RecycleDamageText(Ref<Text> text);
    void ResetGold();
    void FlyCoins(int get, int all, Vector2 pos);
    void GrantEnergy();

    Ref<G_ScreenDragInput> g_ScreenDragInput;
    Ref<GoldShower> goldShower;
    Ref<EnergyLoader> energyLoader;
    Ref<GrenadeLoader> grenadeLoader;
    Ref<GameProgressBar> gameProgressBar;
    Ref<Node> trans_Parent_DamageText;
    Ref<Text> prefab_DamageText;
    std::optional<GObjPool_WithPopList<Text>> damageTextPool;
    struct ShownDamageText {
        Ref<Text> text;
        /// At its start.
        Rect ink;
        double since = 0;
    };
    /// Oldest first.
    std::vector<ShownDamageText> shownDamageTexts;
    /// Kept between numbers, for its memory.
    std::vector<DamageTextSpacing::Shown> damageTextsInTheWay;
    DamageTextSpacing::Rise damageTextRise{};
    Ref<Button> btn_AD_BuyEnergy;
    Ref<Text> txt_AD_BuyEnergy;
    /// What the video grants.
    int energyGet = 0;
    int runNumber = 0;
    const AnimationCurConfig* animationCurConfig = nullptr;
};

/// Feeds the HUD, if it has been made.
struct PanelMainGameLevelHelper : WindowOpener<Panel_MainGame_Level> {
    static void SetSkillData(LevelEnum levelEnum, const PanelMainGameLevelData::LevelData& data);
    static void UpdateSkillData(const PanelMainGameLevelData::Skills& skills);
    static void UpdateNowEnergy(int nowEnergy, float energyPercent);
    static void UpdateBar(float value);
    static void GoNextBar();
    static void ShowDamageText(Vector2 pos, const Damage& damage, const Camera& camera);
};
