/*
 * Shows the level's title and, in boss mode, a bar of damage against the boss's life. OnAfterShow
 * picks the level and the layout, loads the kept damage and writes the titles. Each boss hit then
 * comes in through PopupHelper and SetDamage, which adds it to damagePropress and redraws the bar.
 */
#include "battle/hud/panel_popup.h"

#include "battle/core/damage.h"
#include "data/localization/localization_mgr.h"
#include "data/tables/table_config_ctr.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "progression/save/level_mgr.h"
#include "progression/save/player_mgr.h"
#include "ui/widgets/kq_tool.h"

REGISTER_COMPONENT(Panel_Popup);

void Panel_Popup::Describe(Fields& fields)
{
    BaseWindow::Describe(fields);
    fields.Child("Common_Obj", Common_Obj);
    fields.Child("Boss_Obj", Boss_Obj);
    fields.Child("CommonTitle1_Txt", CommonTitle1_Txt);
    fields.Child("CommonTitle2_Txt", CommonTitle2_Txt);
    fields.Child("BossTitle1_Txt", BossTitle1_Txt);
    fields.Child("Propress_Img", Propress_Img);
    fields.Child("Propress_Txt", Propress_Txt);
}

void Panel_Popup::OnAfterShow(const UIWindowContextData& data)
{
    levelEnum = data.Get<LevelEnum>("LevelEnum");
    // Has to be set before the calls below, which read the level through it.
    levelClassData = &LevelMgr::Instance().GetLevelClassData(levelEnum);
    const bool isBoss = levelEnum == LevelEnum::Boss;
    Boss_Obj->SetActive(isBoss);
    Common_Obj->SetActive(!isBoss);
    if (isBoss)
        SetBossPropress();
    OnRefreshLanguage();
}

void Panel_Popup::OnRefreshLanguage()
{
    // There is no level to name until the window has been shown once.
    if (!levelClassData)
        return;
    const auto numbered = [this](const std::string& key) {
        // Level 3 with the text "Forest" gives "3:Forest".
        return fmt::format("{0}:{1}", levelClassData->levelId, LocalizationMgr::GetString(key));
    };
    const cfg::LevelData& level = *levelClassData->levelData;
    if (levelEnum == LevelEnum::Boss) {
        BossTitle1_Txt->SetText(LocalizationMgr::GetString("BOSS") + " " + numbered(level.Tile1));
    } else {
        CommonTitle1_Txt->SetText(numbered(level.Tile1));
        CommonTitle2_Txt->SetText(numbered(level.Tile2));
    }
}

void Panel_Popup::SetDamage(const Damage& damage)
{
    // The sum is kept uncapped; the limit is applied to what is drawn.
    damagePropress += static_cast<float>(damage.damage);
    SetBossPropress(damagePropress);
}

void Panel_Popup::SetBossPropress()
{
    // Replaces the running sum, so each showing starts again from the saved damage.
    damagePropress = static_cast<float>(PlayerMgr::Instance().GetBossProcess_Nor());
    SetBossPropress(damagePropress);
}

void Panel_Popup::SetBossPropress(float propress)
{
    const cfg::LevelData& level = DesignTables().LB_LevelConfig.Get(levelClassData->GetLoopLevelId());
    const cfg::MonsterData* boss = DesignTables().LB_MonsterConfig.GetById(level.BossId);
    // Without a boss in the table there is no life to measure against, and the bar keeps its last
    // state.
    if (!boss)
        return;

    // The looped id picks the table row, while the loop count goes into the boss's life.
    const auto max = static_cast<float>(
        LevelMgr::SetMonsterLife(boss->Life, levelClassData->GetLevelLoopNum(), level.MulLife));
    // With a life of 1000, damage of 250 fills a quarter, and 1200 is shown as 1000 of 1000.
    const float shown = std::min(propress, max);
    Propress_Txt->SetText(KqTool::NumToStringK(shown) + "/" + KqTool::NumToStringK(max));
    // A life of zero would divide by zero, so the bar is left empty.
    Propress_Img->fillAmount = max > 0 ? shown / max : 0;
}

void PopupHelper::SetBossValue(const Damage& damage)
{
    if (Panel_Popup* popup = Window())
        popup->SetDamage(damage);
}
