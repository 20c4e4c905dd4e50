/*
 * Runs the screen between runs: it shows the driver's current mode, sells boxes and energy, and
 * lets a finger drag boxes on the car. OnAfterShow first hands the mode to MainGameLogic, because
 * levelEnum() and levelClassData() read it back from there on every call. It then builds the
 * boxes, draws the prices and plays the coins of the last run before offering rewards and open
 * buff choices. OnLateUpdate turns the first touch into a drag, and OnAfterHide undoes what
 * showing set up.
 */
#include "menus/panel_menu_battle.h"

#include "battle/car/box_container.h"
#include "battle/car/box_scene.h"
#include "battle/car/car.h"
#include "battle/driver/main_game_logic.h"
#include "battle/hud/panel_main_game_level.h"
#include "battle/hud/panel_popup.h"
#include "data/localization/decimal_mark.h"
#include "data/localization/localization_mgr.h"
#include "engine/core/numbers.h"
#include "engine/draw/camera.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/platform/input.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/core/event_dispatcher.h"
#include "framework/core/quellan_debug.h"
#include "framework/sound/menu_cue.h"
#include "menus/panel_menu_boss.h"
#include "menus/panel_weapon_skill_select.h"
#include "menus/panel_welcome.h"
#include "progression/save/level_mgr.h"
#include "progression/save/player_mgr.h"
#include "ui/widgets/item_flight_ani_manager.h"
#include "ui/widgets/kq_gray.h"
#include "ui/widgets/kq_tool.h"
#include "ui/widgets/rewarded_video.h"
#include "ui/widgets/ui_helper.h"

REGISTER_COMPONENT(Panel_MenuBattle);

namespace {

// The number of coins drawn is fixed and does not follow the amount earned.
constexpr int kFlyingCoins = 10;
constexpr float kFlightSeconds = 1;

// The label, the gray state, the check and the charge all take the price from here, so they agree
// with one another.
int BoxPrice()
{
    return BoxContainer::boxDiscreteData().Read(cfg::discrete::kBoxPrice);
}

int MostBoxes()
{
    return BoxContainer::boxDiscreteData().Read(cfg::discrete::kMostBoxes);
}

} // namespace

void Panel_MenuBattle::Describe(Fields& fields)
{
    BaseWindow::Describe(fields);
    fields.Child("Recycle", Recycle);
    fields.Child("BoxBubbleParent", BoxBubbleParent);
    fields.Child("BuyBox", BuyBoxGroup);
    fields.Child("BuyBoxBtn", BuyBoxBtn);
    fields.Child("BuyBoxTxt", BuyBoxTxt);
    fields.Child("BuyBoxImg", BuyBoxImg);
    fields.Child("GoldTxt", GoldTxt);
    fields.Child("GoldImg", GoldImg);
    fields.Child("GoldCenter", GoldCenter);
    fields.Child("UpEnergyBtn", UpEnergyBtn);
    fields.Child("UpEnergyTxt", UpEnergyTxt);
    fields.Child("UpEnergyInfoTxt", UpEnergyInfoTxt);
    fields.Child("EnergyGoldImg", EnergyGoldImg);
    fields.Child("GoldADBtn", GoldADBtn);
    fields.Child("GoldADImgS", GoldADImgS);
    fields.Child("GoldADImg", GoldADImg);
    fields.Child("GoldADTxt", GoldADTxt);
    fields.Child("GoldADTimeTxt", GoldADTimeTxt);
    fields.Child("StartTxt", StartTxt);
    fields.Child("StartBtn", StartBtn);
    fields.Child("ReturnBg", ReturnBg);
}

LevelEnum Panel_MenuBattle::levelEnum() const
{
    return MainGameLogic::NowMainGameLogic->levelEnum;
}

LevelClassData* Panel_MenuBattle::levelClassData() const
{
    return MainGameLogic::NowMainGameLogic->GetLevelClassData();
}

void Panel_MenuBattle::OnInitProperty(UIWindowProperty& property)
{
    property.windowType = UIWindowType::Fixed;
    // The container is fetched once and kept, so the car must exist before this window is set up.
    boxContainer = Car::CarInstance->GetBoxContainer();
}

void Panel_MenuBattle::OnAfterShow(const UIWindowContextData& data)
{
    // Must stay first: the mode and the level model used below are read from the driver.
    MainGameLogic::NowMainGameLogic->SetData(data.Data<LevelEnum>());
    goldADTimer = StartTimer(this, 1, [this] { GoldADTimerAction(); });

    const bool isBoss = levelEnum() == LevelEnum::Boss;
    StartTxt->SetText(LocalizationMgr::GetString(isBoss ? "BOSS" : "START"));
    StartBtn->sprite = UIHelper::GetSprite("Main", isBoss ? "ui_ty_anniu3" : "ui_ty_anniu");
    ReturnBg->SetActive(isBoss);
    PopupHelper::Show(levelEnum());
    // Draws the ad offer at once instead of leaving old text up until the timer's first tick.
    GoldADTimerAction();

    MainGameLogic::NowMainGameLogic->SetShow();
    // Comes before RefreshGold, which counts the boxes on the car to decide whether another can be
    // bought.
    InitBox();
    RefreshGold();
    // Paired with the RemoveEvent in OnAfterHide, which names the same object and method. Without
    // that pair a hidden screen would go on being refreshed.
    EventDispatcher::Instance().AddEvent(EventNameDataBase::RefreshGold,
                                         {this, &Panel_MenuBattle::RefreshGold});

    // Either way ShowWhatIsDue runs once: directly when there is nothing to fly, or from LandGold
    // after the coins have arrived.
    if (*MenuBattleHelper::gold > 0)
        FlyGold();
    else
        ShowWhatIsDue();
}

void Panel_MenuBattle::OnAfterHide(const UIWindowContextData&)
{
    // A second finger can leave the screen while the first still holds a box.
    EndDrag();
    goldADTimer.Stop();
    EventDispatcher::Instance().RemoveEvent(EventNameDataBase::RefreshGold,
                                            {this, &Panel_MenuBattle::RefreshGold});
    MainGameLogic::NowMainGameLogic->SetHide();
    PopupHelper::Hide();
}

void Panel_MenuBattle::InitBox()
{
    // Showing the same level in the same mode again keeps the boxes that are already on the car.
    // Both values are compared because level 3 of the common mode and level 3 of the boss mode
    // hold different boxes. The fields start at -1 to force a build on the first show.
    if (levelId == levelClassData()->GetLevelId() && levelEnumInt == static_cast<int>(levelEnum()))
        return;
    levelId = levelClassData()->GetLevelId();
    levelEnumInt = static_cast<int>(levelEnum());
    boxContainer->Clear();
    for (const std::shared_ptr<BoxClassData>& box : levelClassData()->GetBoxClassDatas())
        boxContainer->CreateBox(box, BoxBubbleParent.Get());
}

void Panel_MenuBattle::RefreshGold()
{
    if (!levelClassData())
        return QuellanDebug::LogWarningFormat("检测{0}场景的信息",
                                              levelEnum() == LevelEnum::Boss ? "Boss" : "Common");
    const LevelClassData& level = *levelClassData();
    GoldTxt->SetText(KqTool::NumToStringK(level.GetGold()));

    // If the table allows 6 boxes, the buy group is visible with 5 on the car and disappears with
    // 6.
    BuyBoxGroup->SetActive(std::ssize(boxContainer->boxScenes) < MostBoxes());
    BuyBoxTxt->SetText(KqTool::NumToStringK(BoxPrice()));
    // The button and its picture are separate gray targets, so they are switched together to keep
    // them alike.
    for (const Ref<KqGray>& gray : {BuyBoxBtn, BuyBoxImg})
        gray->SetUseGray(!level.IsUseGold(BoxPrice()));

    const cfg::EnergyData& energy = *level.GetEnergyData();
    UpEnergyInfoTxt->SetText(
        LocalizationMgr::Format("energy_per_second", WithDecimalMark(FloatText(energy.Recover))));
    UpEnergyTxt->SetText(level.IsMaxEnergy() ? LocalizationMgr::GetString("MAX")
                                             : KqTool::NumToStringK(energy.UpDatas));
    // At the maximum the button is gray however much gold there is; below it, gray means that the
    // gold does not cover the next step.
    for (const Ref<KqGray>& gray : {UpEnergyBtn, EnergyGoldImg})
        gray->SetUseGray(level.IsMaxEnergy() || !level.IsUseGold(energy.UpDatas));
}

// Called by the timer, on show and after a claim. When the offer is ready the remaining time is
// blanked, otherwise the button is gray and the time is shown.
void Panel_MenuBattle::GoldADTimerAction()
{
    const bool isReady = levelClassData()->IsGoldADTime();
    GoldADBtn->SetUseGray(!isReady);
    GoldADImgS->SetUseGray(!isReady);
    GoldADImg->SetActive(isReady);
    GoldADTxt->SetText(KqTool::NumToStringK(levelClassData()->GetGoldAD()));
    GoldADTimeTxt->SetText(isReady ? "" : levelClassData()->GetGoldADDtimeStr());
}

void Panel_MenuBattle::FlyGold()
{
    // Input stays off while the coins fly. LandGold is the only place here that turns it on again,
    // so the flight must end by calling it.
    UIManager::Instance().uiEventSystem()->SetEnabled(false);
    ItemFlightAniManager::Instance().DoFlightAni(kFlyingCoins, kFlightSeconds, GoldCenter->Position(),
                                                 GoldImg->Position(), GoldCenter.Get(), nullptr,
                                                 {this, &Panel_MenuBattle::LandGold});
}

void Panel_MenuBattle::LandGold()
{
    // Input has to be back before ShowWhatIsDue, which may open a window that needs a tap.
    // Clearing the amount keeps the next show from flying the same coins again.
    UIManager::Instance().uiEventSystem()->SetEnabled(true);
    *MenuBattleHelper::gold = 0;
    ShowWhatIsDue();
}

/// The wave rewards of the last run, and a buff whose stage-up was paid for but never chosen: one that the
/// game was closed on is offered again until it is chosen.
void Panel_MenuBattle::ShowWhatIsDue()
{
    PlayerMgr::Instance().ShowLevelReward();
    for (const std::shared_ptr<BoxClassData>& box : levelClassData()->GetBoxClassDatas()) {
        // A box may carry no weapon, so the pointer is tested before it is dereferenced for the
        // buff check.
        if (!box->weaponClassData || !levelClassData()->IsBuffChoiceOpen(*box->weaponClassData))
            continue;
        WeaponSkillSelectHelper::Show(box->weaponClassData);
        // One choice at a time: the loop stops as soon as a selection window is up. If Show did
        // not open one, the next box gets its turn.
        if (WeaponSkillSelectHelper::IsShown())
            return;
    }
}

void Panel_MenuBattle::OnClickCollider(Node& button)
{
    if (button.name == "StartBtn")
        StartRun();
    else if (button.name == "BuyBoxBtn")
        BuyBox();
    else if (button.name == "UpEnergyBtn") {
        levelClassData()->UpEnergy();
        MenuCue::Play(MenuCue::Upgrade);
    } else if (button.name == "GoldADBtn")
        RewardedVideo::Offer({this, &Panel_MenuBattle::ReceiveGoldAD});
    else if (button.name == "ReturnBtn")
        ReturnToBossTab();
}

// The order matters: the menu windows go first, then the level window comes up, and the driver
// loads its data before the game starts.
void Panel_MenuBattle::StartRun()
{
    Hide();
    WelcomeHelper::Hide();
    PanelMainGameLevelHelper::Show();
    // OnAfterHide hides the popup along with this screen, so a boss run asks for it again.
    if (levelEnum() == LevelEnum::Boss)
        PopupHelper::Show(levelEnum());
    MainGameLogic::NowMainGameLogic->LoadData();
    MainGameLogic::NowMainGameLogic->GameStart();
}

void Panel_MenuBattle::BuyBox()
{
    // Without enough gold the tap does nothing. The charge below is passed as a negative amount.
    if (!levelClassData()->IsUseGold(BoxPrice()))
        return;
    boxContainer->CreateBox(levelClassData()->CreateBox(), BoxBubbleParent.Get());
    levelClassData()->SetGold(-BoxPrice());
    MenuCue::Play(MenuCue::Buy);
}

void Panel_MenuBattle::ReceiveGoldAD()
{
    levelClassData()->ReceiveGoldAD();
    // Redraws straight away, so the offer does not look claimable until the next tick.
    GoldADTimerAction();
}

void Panel_MenuBattle::ReturnToBossTab()
{
    Hide();
    // The tab bar was hidden on the way into the boss screen, so it is shown again with the boss
    // tab selected before the tab's window opens.
    WelcomeHelper::Show(Menu::Boss);
    UIManager::Instance().ShowWindow<Panel_MenuBoss>();
}

void Panel_MenuBattle::OnLateUpdate()
{
    // The empty test protects front() below, which needs at least one touch.
    if (!EventSystem::Current() || Input::Touches().empty())
        return;
    // Only the first touch is followed; further fingers neither move nor release a box.
    const Touch& touch = Input::Touches().front();
    const Vector2 world = MainGameLogic::NowMainGameLogic->mainCamera()->ScreenToWorld(touch.position);

    if (touch.phase == TouchPhase::Began) {
        BeginDrag(touch, world);
    } else if (touch.phase == TouchPhase::Moved && isDragging && boxContainer->moveBoxTarget) {
        // The box is put under the finger first, so MoveBox works with its new position.
        boxContainer->moveBoxTarget->boxObj->SetPosition(world);
        boxContainer->MoveBox();
    } else if (touch.IsOver()) {
        // Ordinary taps end here too, and EndDrag ignores them when no box is held.
        EndDrag();
    }
}

void Panel_MenuBattle::BeginDrag(const Touch& touch, Vector2 world)
{
    // Only colliders on the BoxGrip layer count, and the result is null over empty ground. A press
    // on a UI element in front of a box is refused as well, so a button tap does not also pick up
    // the box behind it.
    const Collider* grip = Physics::OverlapPoint(world, LayerMask::Of(Layers::Named("BoxGrip")));
    if (!grip || grip->node->name != "BoxObj" || EventSystem::Current()->IsPointerOverObject(touch.fingerId))
        return;
    // The grip is a child of the box, so the BoxScene is found on its parent. The target must be
    // set before StartBoxMove is called.
    boxContainer->moveBoxTarget = grip->node->Parent()->Get<BoxScene>();
    isDragging = true;
    boxContainer->StartBoxMove();
    Recycle->SetActive(false);
}

// Reached from a lifted finger and from hiding the screen, so it must tolerate having nothing to
// end.
void Panel_MenuBattle::EndDrag()
{
    if (!boxContainer->moveBoxTarget)
        return;
    QuellanDebug::Log("手机箱子回收");
    isDragging = false;
    boxContainer->EndBoxMove();
    Recycle->SetActive(true);
}
