/*
 * Passes the run's events on to the parts of the HUD and animates damage numbers and coins. The
 * static helpers at the end receive the events and forward them to the window, if there is one.
 * SetData fits the HUD to a run, after OnInit has made the pools and the table of heights. Damage
 * numbers live in a pool and in shownDamageTexts, which must agree, so RecycleDamageText takes a
 * number out of both. Coins carry the number of the run that they were earned in.
 */
#include "battle/hud/panel_main_game_level.h"

#include "battle/core/damage.h"
#include "battle/driver/main_game_logic.h"
#include "battle/hud/damage_text_spacing.h"
#include "battle/hud/energy_loader.h"
#include "battle/hud/game_progress_bar.h"
#include "battle/hud/gold_shower.h"
#include "data/tables/config_controller.h"
#include "data/tables/table_config_ctr.h"
#include "engine/core/numbers.h"
#include "engine/core/time.h"
#include "engine/draw/camera.h"
#include "engine/platform/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/core/g_screen_drag_input.h"
#include "framework/core/game_input_mgr.h"
#include "framework/core/utils.h"
#include "ui/widgets/item_flight_ani_manager.h"
#include "ui/widgets/rewarded_video.h"

REGISTER_COMPONENT(Panel_MainGame_Level);

namespace {

constexpr float kCoinFlightSeconds = 1;
// Both the length of the hop and the measure of a number's age in ShowDamageText; the two must
// agree for the spacing to compare true positions.
constexpr float kDamageTextSeconds = 0.5f;
constexpr int kMostDamageTexts = 20;

} // namespace

void Panel_MainGame_Level::Describe(Fields& fields)
{
    BaseWindow::Describe(fields);
    fields.Child("g_ScreenDragInput", g_ScreenDragInput, "G_ScreenDragInput");
    fields.Child("goldShower", goldShower);
    fields.Child("energyLoader", energyLoader);
    fields.Child("grenadeLoader", grenadeLoader);
    fields.Child("gameProgressBar", gameProgressBar);
    fields.Child("trans_Parent_DamageText", trans_Parent_DamageText);
    fields.Child("prefab_DamageText", prefab_DamageText);
    fields.Child("btn_AD_BuyEnergy", btn_AD_BuyEnergy);
    fields.Child("txt_AD_BuyEnergy", txt_AD_BuyEnergy);
}

void Panel_MainGame_Level::OnInit()
{
    // Rise reads the curve through this pointer, so it has to be set before the table is filled.
    animationCurConfig = &ConfigController::Instance().animationCurConfig.value();
    // Both ends count, which makes 31 heights: moment 0 is the start, 15 is halfway and 30 the
    // end.
    for (int moment = 0; moment <= DamageTextSpacing::kSamples; ++moment)
        damageTextRise[moment] = Rise(static_cast<float>(moment) / DamageTextSpacing::kSamples);
    // SetData takes segments from the pools that this makes.
    gameProgressBar->Init();

    g_ScreenDragInput->SetData(UIManager::Instance().uiCamera());
    g_ScreenDragInput->SetEnable();
    GameInputMgr::Instance().SetScreenDragInput(g_ScreenDragInput.Get());

    MainGameLogic::onGamingGetGold->Add({this, &Panel_MainGame_Level::FlyCoins});
    MainGameLogic::onResetGoldNum->Add({this, &Panel_MainGame_Level::ResetGold});

    damageTextPool.emplace(trans_Parent_DamageText.Get(), prefab_DamageText.Get(), true, 10);
    btn_AD_BuyEnergy->onClick.Add({this, &Panel_MainGame_Level::OnClickBtn_AD_BuyEnergy});
}

void Panel_MainGame_Level::OnAfterShow(const UIWindowContextData&)
{
    if (MainGameLogic::NowMainGameLogic)
        MainGameLogic::NowMainGameLogic->SetShow();
}

void Panel_MainGame_Level::SetData(LevelEnum mode, const PanelMainGameLevelData::LevelData& data)
{
    energyLoader->SetData(data.singleLevelSkillDatas);
    const SingleLevelData_Grenade& grenade = data.singleLevelData_Grenade;
    grenadeLoader->SetData(grenade.sprite, grenade.callback, grenade.energyNeed);

    // Other modes hide the bar and leave its segments as they are.
    if (mode == LevelEnum::Common)
        gameProgressBar->SetData(data.gameProcessBarNum, data.rewardProcessPos);
    gameProgressBar->node->SetActive(mode == LevelEnum::Common);

    const cfg::Tables& tables = DesignTables();
    // The label and GrantEnergy share this figure, so the video pays what the button promises. A
    // regen of 30, a divisor of 3 and a share of 0.5 would give 5.
    energyGet = ToInt(data.energyRegen / tables.Read(cfg::discrete::kEnergyVideoDivisor) *
                      tables.Read(cfg::discrete::kEnergyVideoShare));
    txt_AD_BuyEnergy->SetText("+" + std::to_string(energyGet));
    // GrantEnergy hides the button, so new run data has to bring it back.
    btn_AD_BuyEnergy->node->SetActive(true);
}

void Panel_MainGame_Level::UpdateSkillData(const PanelMainGameLevelData::Skills& skills)
{
    energyLoader->SetData(skills);
}

void Panel_MainGame_Level::UpdateNowEnergy(int nowEnergy, float energyPercent)
{
    energyLoader->UpdateNowEnergy(nowEnergy, energyPercent);
    grenadeLoader->TestEnergy(nowEnergy);
}

void Panel_MainGame_Level::UpdateBar(float value)
{
    gameProgressBar->UpdateBarValue(value);
}

void Panel_MainGame_Level::GoNextBar()
{
    gameProgressBar->GoNextBar();
}

// Takes a text from the pool, clears out old numbers, lets DamageTextSpacing choose the start and
// then runs the hop, which returns the text to the pool at its end.
void Panel_MainGame_Level::ShowDamageText(std::string_view s, Vector2 pos)
{
    const Vector2 scatter{DamageTextRandom, DamageTextRandom};
    const Ref<Text> text = damageTextPool->GetObj();
    text->SetText(s);

    // A number recycled by a restart of the run is no longer in the way.
    std::erase_if(shownDamageTexts, [](const ShownDamageText& shown) {
        return !shown.text.Get() || !shown.text->node->IsActive();
    });
    // A crowd of numbers reads as none: the oldest give way.
    while (std::ssize(shownDamageTexts) >= kMostDamageTexts)
        RecycleDamageText(shownDamageTexts.front().text);
    damageTextsInTheWay.clear();
    for (const ShownDamageText& shown : shownDamageTexts) {
        // A number 0.2 seconds old is 0.4 through its hop, at moment 12 of 30. The cap keeps one
        // whose hop is overdue at the last moment.
        const double share = (Time::Now() - shown.since) / kDamageTextSeconds;
        damageTextsInTheWay.push_back(
            {shown.ink, std::min(DamageTextSpacing::kSamples, ToInt(share * DamageTextSpacing::kSamples))});
    }
    const Vector2 size{text->PreferredLength(Axis::Horizontal), text->FittedFontSize()};
    const Rect wanted = Rect::Around(pos + Utils::GetRandom(-scatter, scatter), size);
    const DamageTextSpacing::Spot spot = DamageTextSpacing::Find(damageTextsInTheWay, wanted, damageTextRise);
    // The indexes fit shownDamageTexts because damageTextsInTheWay was filled from it in the same
    // order. Recycling erases entries, so with ascending indexes the last must go first: for 1 and
    // 3, erasing 1 first would move 3 to 2.
    for (size_t i = spot.covered.size(); i-- > 0;)
        RecycleDamageText(shownDamageTexts[spot.covered[i]].text);
    const Vector2 start = spot.ink.Center();
    text->node->SetLocalPosition(start);
    // Adding at the end keeps the oldest in front, where the limit above takes from.
    shownDamageTexts.push_back({text, spot.ink, Time::Now()});

    // Captured by value, as the hop runs on after this call has returned.
    const auto hop = [this, text, start](float progress) {
        text->node->SetLocalPosition(start + Vector2{0, Rise(progress)});
    };
    // The tween belongs to the text, which is how RecycleDamageText finds it to stop it.
    Tween::Float(text.Get(), 0, 1, kDamageTextSeconds, hop).OnComplete([this, text] {
        RecycleDamageText(text);
    });
}

float Panel_MainGame_Level::Rise(float progress) const
{
    return animationCurConfig->cycle_Simple.Evaluate(progress) * DamageTextJump;
}

void Panel_MainGame_Level::RecycleDamageText(Ref<Text> text)
{
    std::erase_if(shownDamageTexts,
                  [&](const ShownDamageText& shown) { return shown.text.Get() == text.Get(); });
    // The hop must stop before the text goes back, or it would move the text under its next
    // number.
    Tween::KillAllOf(text.Get());
    damageTextPool->RecycleObj(text.Get());
}

void Panel_MainGame_Level::ResetGold()
{
    // Coins still in the air keep the old number, so their landing can't raise the new run's
    // counter.
    ++runNumber;
    goldShower->SetNum(0);
}

void Panel_MainGame_Level::FlyCoins(int get, int all, Vector2 pos)
{
    if (!node->IsActive())
        return;
    // Coins may land after later ones, and even in the next run.
    const auto land = [this, all, earnedIn = runNumber] {
        // If the coins for a total of 60 land before those for 50, the counter stays at 60.
        if (earnedIn == runNumber)
            goldShower->SetNum(std::max(all, goldShower->GetNum()));
    };
    ItemFlightAniManager::Instance().DdTokenFlightAni(
        get, kCoinFlightSeconds, UIManager::Instance().TranslatePoint(pos), goldShower->GetGoldImgPos(), node,
        true, nullptr, {this, land}, nullptr, true);
}

void Panel_MainGame_Level::OnClickBtn_AD_BuyEnergy()
{
    // The energy is added by the callback, not here; a false result just logs a warning.
    if (!RewardedVideo::Offer({this, &Panel_MainGame_Level::GrantEnergy}))
        QuellanDebug::LogWarning("激励视频未准备好!");
}

void Panel_MainGame_Level::GrantEnergy()
{
    MainGameLogic::NowMainGameLogic->AddEnergy(energyGet);
    // One grant for each SetData.
    btn_AD_BuyEnergy->node->SetActive(false);
}

void PanelMainGameLevelHelper::SetSkillData(LevelEnum levelEnum,
                                            const PanelMainGameLevelData::LevelData& data)
{
    // Events that come while there is no window are dropped, here and in the helpers below.
    if (Panel_MainGame_Level* hud = Window())
        hud->SetData(levelEnum, data);
}

void PanelMainGameLevelHelper::UpdateSkillData(const PanelMainGameLevelData::Skills& skills)
{
    if (Panel_MainGame_Level* hud = Window())
        hud->UpdateSkillData(skills);
}

void PanelMainGameLevelHelper::UpdateNowEnergy(int nowEnergy, float energyPercent)
{
    if (Panel_MainGame_Level* hud = Window())
        hud->UpdateNowEnergy(nowEnergy, energyPercent);
}

void PanelMainGameLevelHelper::UpdateBar(float value)
{
    if (Panel_MainGame_Level* hud = Window())
        hud->UpdateBar(value);
}

void PanelMainGameLevelHelper::GoNextBar()
{
    if (Panel_MainGame_Level* hud = Window())
        hud->GoNextBar();
}

void PanelMainGameLevelHelper::ShowDamageText(Vector2 pos, const Damage& damage, const Camera& camera)
{
    // Moves the origin to the middle of the screen, as ShowDamageText expects: on a screen of 1080
    // by 1920, pixel (540, 1160) becomes (0, 200).
    if (Panel_MainGame_Level* hud = Window())
        hud->ShowDamageText(std::to_string(damage.damage), camera.WorldToScreen(pos) - Screen::Size() / 2);
}
