/*
 * Shows the current boss with the damage already done to it, and leads into its battle screen.
 * OnShow fetches the boss level model first, since both refresh methods read it, and they run only
 * then, so the figures are those of the moment of opening. A tap on the button closes the tab and
 * passes LevelEnum::Boss to the battle menu.
 */
#include "menus/panel_menu_boss.h"

#include "data/localization/localization_mgr.h"
#include "data/tables/table_config_ctr.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menus/panel_menu_battle.h"
#include "menus/panel_welcome.h"
#include "progression/managers/token_mgr.h"
#include "progression/managers/unlock_mgr.h"
#include "progression/save/level_mgr.h"
#include "progression/save/player_mgr.h"
#include "ui/widgets/kq_gray.h"
#include "ui/widgets/kq_tool.h"
#include "ui/widgets/ui_helper.h"

REGISTER_COMPONENT(Panel_MenuBoss);

void Panel_MenuBoss::Describe(Fields& fields)
{
    BaseWindow::Describe(fields);
    fields.Child("BossKey_Txt", BossKey_Txt);
    fields.Child("Propress_Txt", Propress_Txt);
    fields.Child("BossTitle_Txt", BossTitle_Txt);
    fields.Child("HintTxt", HintTxt);
    fields.Child("Propress_Img", Propress_Img);
    fields.Child("Icon", Icon);
    fields.Child("BossBtn", BossBtn);
}

void Panel_MenuBoss::OnInitProperty(UIWindowProperty& property)
{
    property.windowType = UIWindowType::Fixed;
}

void Panel_MenuBoss::OnShow(const UIWindowContextData&)
{
    levelClassData = &LevelMgr::Instance().GetLevelClassData(LevelEnum::Boss);
    BossTitle_Txt->SetText(LocalizationMgr::Format("boss_title", levelClassData->levelId));
    // The title counts on with levelId, while the picture and the table row use the looped id,
    // which is also the key for the level config below.
    Icon->SetNativeSprite(
        UIHelper::GetSprite("Boss", fmt::format("ui_BOSS_BOSSbeijing{}", levelClassData->GetLoopLevelId())));
    RefreshDamage();
    RefreshEntry();
}

void Panel_MenuBoss::RefreshDamage()
{
    const cfg::LevelData& level = DesignTables().LB_LevelConfig[levelClassData->GetLoopLevelId()];
    const cfg::MonsterData* boss = DesignTables().LB_MonsterConfig.GetById(level.BossId);
    // A level row that names an unknown boss stops with both ids in the message, instead of
    // reading through a null pointer.
    if (!boss)
        throw cfg::KeyNotFoundError(fmt::format("level {} has no boss {}", level.Id, level.BossId));
    const int damage = PlayerMgr::Instance().GetBossProcess_Nor();
    // The life is not the bare table value: it is worked out from the base life, the loop number
    // and the level's multiplier.
    const int life = LevelMgr::SetMonsterLife(boss->Life, levelClassData->GetLevelLoopNum(), level.MulLife);
    Propress_Txt->SetText(KqTool::NumToStringK(damage) + "/" + KqTool::NumToStringK(life));
    // Damage 300 of life 1200 fills 0.25 of the bar. The casts avoid integer division, which would
    // give 0 here, and the floor of 1 avoids dividing by zero.
    Propress_Img->fillAmount = static_cast<float>(damage) / static_cast<float>(std::max(life, 1));
}

void Panel_MenuBoss::RefreshEntry()
{
    const int keys = TokenMgr::Instance().GetTokenNum(TokenMgr::kBossKey);
    const bool isReached = UnlockMgr::Instance().IsCurrentBoss();
    BossKey_Txt->SetText(KqTool::NumToStringK(keys) + "/1");
    BossBtn->SetUseGray(keys < 1 || !isReached);
    // A level not yet reached takes precedence over a missing key: with 0 keys and the level
    // unreached, the hint names the level. Only once it is reached does the hint turn to the key.
    HintTxt->SetText(isReached ? LocalizationMgr::GetString(keys < 1 ? "boss_needs_key" : "boss_hint")
                               : LocalizationMgr::Format("boss_needs_level", levelClassData->levelId));
}

void Panel_MenuBoss::OnClickCollider(Node& button)
{
    if (button.name != "BossBtn")
        return;
    Hide();
    WelcomeHelper::Hide();
    MenuBattleHelper::Show(LevelEnum::Boss);
}
