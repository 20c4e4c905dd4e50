/*
 * Takes the game from an empty scene to the battle menu as one coroutine, spread over several
 * frames so that the loading bar can move. Created sets the frame rate, Started launches the
 * routine, and StartUp then sets up the managers in stages, raising `loading.value` after each. An
 * exception from a stage ends the sequence and reaches the main loop through the device. The order
 * of the stages matters, since later ones use what earlier ones set up.
 */
#include "app/app_init.h"

#include "app/canvas_first_loading.h"
#include "battle/buffs/buff_load_helper.h"
#include "battle/buffs/buff_manager.h"
#include "battle/buffs/weapon_buff_load_helper.h"
#include "battle/buffs/weapon_buff_manager.h"
#include "battle/car/player_weapon_mgr.h"
#include "battle/driver/main_game_logic.h"
#include "battle/effects/particle_manager.h"
#include "battle/hud/hud_follower.h"
#include "battle/hud/panel_game_fail.h"
#include "battle/hud/panel_main_game_level.h"
#include "battle/monsters/monster_mgr.h"
#include "battle/projectiles/bullet_mgr.h"
#include "battle/weapons/skills/skill_mgr.h"
#include "data/localization/excel_data_mgr.h"
#include "data/tables/config_controller.h"
#include "data/tables/table_config_ctr.h"
#include "engine/core/numbers.h"
#include "engine/core/time.h"
#include "engine/platform/platform.h"
#include "engine/tasks/routine.h"
#include "framework/core/game_input_mgr.h"
#include "framework/core/global_data_manager.h"
#include "framework/core/quellan_debug.h"
#include "framework/core/red_mgr.h"
#include "framework/core/resources/resource_manager.h"
#include "framework/sound/sound_manager.h"
#include "menus/menu_follower.h"
#include "menus/panel_welcome.h"
#include "progression/managers/start_managers.h"
#include "progression/managers/weapon_mgr.h"
#include "progression/save/data_save_mgr.h"
#include "services/ads/quellan_ad_mgr.h"
#include "services/analytics/fire_base_sdk_manager.h"
#include "services/analytics/quellan_tenjin.h"
#include "ui/widgets/item_flight_ani_manager.h"
#include "ui/windows/ui_manager.h"

REGISTER_COMPONENT(AppInit);

namespace {

/// From left to right.
template<class... Singletons>
void SetUp()
{
    (Singletons::Instance().Init(), ...);
}

// Finds a missing window during start-up, where StartOrFail can report it by its file name, and
// not when the player first needs it.
template<class Window>
Task<> PreLoad()
{
    const Window* window = co_await UIManager::Instance().PreLoadWindowAsync<Window>();
    if (!window)
        throw ContentError(fmt::format("{}.json: missing", Window::kResPath.path));
}

void LogTime(std::string_view label)
{
    AppInit::DebugInfo(fmt::format("{}{}", label, FloatText(static_cast<float>(Time::RealNow()))));
}

void PlayAmbience()
{
    SoundManager::Instance().PlaySound2D(DesignTables().LB_GeneralAudioConfig.SoundBackground(), 1, true);
}

void ResumeAmbience(bool isOn)
{
    if (isOn)
        PlayAmbience();
}

void PlayMenuSounds(const Object* owner)
{
    PlayAmbience();
    // Switching effects off stops every effect; the ambience alone has nobody to start it again.
    SoundManager::Instance().onSoundEnableChanged.Add({owner, ResumeAmbience});
    SoundManager::Instance().PlayBGM(DesignTables().LB_GeneralAudioConfig.BGMPanelMain(), 1);
}

} // namespace

void AppInit::DebugInfo(std::string_view content)
{
    QuellanDebug::Log(content, Color::black);
}

void AppInit::Describe(Fields& fields)
{
    fields("targetFrameRate", targetFrameRate);
    fields.Child("mainGameLogic", mainGameLogic);
}

void AppInit::Created()
{
    // The main loop asks the device for this rate after each frame and paces itself by it.
    Platform::Get().device->SetTargetFrameRate(targetFrameRate);
    // The flag is static and so outlives the component: a second AppInit in the same process would
    // still find it true from the first one's Destroyed.
    IsDestroy = false;
}

void AppInit::Started()
{
    StartRoutine(this, StartOrFail());
}

// The routine runs inside the engine's frame, so the failure is left with the device, and Play
// picks it up after that frame and throws it on to Run.
Task<> AppInit::StartOrFail()
{
    try {
        co_await StartUp();
    } catch (const std::exception& error) {
        // A save that the game refuses half-way through stays as it was.
        Platform::Get().saves->Rollback();
        Platform::Get().device->Fail(error.what());
    }
}

Task<> AppInit::StartUp()
{
    Log::SetEnabled(false);
    Canvas_FirstLoading& loading = Canvas_FirstLoading::Instance();
    // The canvas hides its own background in OnInit, so it has to be shown here before the first
    // wait.
    loading.StartBg->SetActive(true);
    loading.value = 0;
    *AppOpenID = Platform::Get().device->NewGuid();
    LogTime("0--AppIni:");

    *GlobalDataManager::startSaveManager = [] { SetUp<DataSaveMgr>(); };
    *DataSaveMgr::startManagers = StartManagers;
    // Both hooks above are filled before any of these Inits runs, so an Init that calls one finds
    // it set. The types are set up strictly in the order written; moving one changes what is ready
    // for the next.
    SetUp<ResourceManager, TableConfigCtr, RedMgr, ConfigController, GlobalDataManager, SoundManager>();
    co_await ExcelDataMgr::Instance().InitData();
    loading.value = 0.1f;
    // Giving up the frame lets Canvas_FirstLoading::Update run; without these waits the bar would
    // stand still and then catch up at the end.
    co_await NextFrame();

    // FireBaseSDKManager is set up from the callback, and nothing here waits for it, so the steps
    // below must not count on it being ready.
    QuellanAdMgr::Instance().InitSDKManager([] { SetUp<FireBaseSDKManager>(); });
    SetUp<QuellanTenjin>();
    loading.value = 0.2f;
    co_await NextFrame();

    SetUp<MonsterMgr, BulletMgr, BuffManager, WeaponMgr, PlayerWeaponMgr, WeaponBuffManager, GameInputMgr,
          ItemFlightAniManager, SkillMgr, BuffLoadHelper>();
    loading.value = 0.4f;

    SetUp<WeaponBuffLoadHelper>();
    // Each load is awaited before the next begins, and both helpers have had their Init by now.
    co_await BuffLoadHelper::Instance().InitData();
    co_await WeaponBuffLoadHelper::Instance().InitData();
    co_await ParticleManager::Instance().InitData();
    loading.value = 0.6f;

    // PreLoad goes through UIManager, so its Init has to come first.
    SetUp<UIManager>();
    co_await PreLoad<Panel_MainGame_Level>();
    co_await PreLoad<Panel_GameFail>();
    loading.value = 0.8f;

    // Runs after both battle windows are loaded and all managers above are set up.
    mainGameLogic->Init();
    HudFollower::Follow();
    MenuFollower::Follow();
    WelcomeHelper::Show(Menu::Battle);
    co_await NextFrame();

    PlayMenuSounds(this);
    loading.value = 1;
    // The bar trails behind `value`, so setting 1 is not enough: the canvas raises LoadingOver
    // once the bar is within one unit of its full width, some frames later.
    while (!loading.LoadingOver)
        co_await NextFrame();
    LogTime("46--AppInit:");
    // Must stay last: App::Frame takes the hidden background as proof that start-up succeeded, and
    // then keeps the save as the last good one.
    loading.StartBg->SetActive(false);
}
