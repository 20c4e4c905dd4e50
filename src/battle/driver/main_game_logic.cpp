// Setting a run up and keeping it going. Its gold is in main_game_logic_scoring.cpp, its end in
// main_game_logic_results.cpp.

#include "battle/driver/main_game_logic.h"

#include "battle/car/box_container.h"
#include "battle/car/box_hurt.h"
#include "battle/car/box_scene.h"
#include "battle/car/car.h"
#include "battle/car/player.h"
#include "battle/monsters/monster_base.h"
#include "battle/monsters/monster_creater.h"
#include "battle/monsters/monster_shooter.h"
#include "battle/projectiles/bullet_mgr.h"
#include "battle/weapons/weapon_base.h"
#include "data/tables/table_config_ctr.h"
#include "engine/core/numbers.h"
#include "engine/core/time.h"
#include "engine/draw/camera.h"
#include "engine/platform/foreground.h"
#include "engine/platform/platform.h"
#include "framework/core/resources/sp_tools.h"
#include "progression/managers/equip_mgr.h"
#include "progression/models/game_response.h"
#include "progression/save/level_mgr.h"
#include "progression/save/player_mgr.h"

REGISTER_COMPONENT(MainGameLogic);

namespace {

/// A run's earnings are saved this often, and at every pause and close.
constexpr double kSecondsBetweenBanks = 1;

int Constant(cfg::Constant<int> constant)
{
    return DesignTables().Read(constant);
}

} // namespace

void MainGameLogic::Describe(Fields& fields)
{
    fields.Child("originPoint", originPoint);
    fields.Child("MonsterWall", MonsterWall);
    fields.Child("monsterCreater", monsterCreater, "MonsterCreater");
    fields.Child("player", player, "Player");
    fields.Child("car", car, "Car");
    fields.Child("levelPrefabParent", levelPrefabParent, "LevelPrefabParent");
}

void MainGameLogic::Init()
{
    // The skill callbacks made in ListSkills reach the driver through this static, so it must be
    // set before a skill can be used.
    NowMainGameLogic = this;

    monsterCreater->Init();
    // mainCamera() reads the car's field before car->Init() has run, so a camera assigned only
    // there would come too late.
    monsterCreater->InitSet(player.Get(), mainCamera(), originPoint.Get());
    monsterCreater->onOneMonsterDead.Add({this, &MainGameLogic::OnOneMonsterDead});
    monsterCreater->onOneMonsterHit.Add({this, &MainGameLogic::OnOneMonsterHit});
    monsterCreater->onLastWaveStrongholdDead.Add({this, &MainGameLogic::OnLastWaveStrongholdDead});
    monsterCreater->onOneWaveStrongholdDead.Add({this, &MainGameLogic::OnOneWaveStrongholdDead});
    monsterCreater->onOneWaveStrongholdHit.Add({this, &MainGameLogic::OnOneWaveStrongholdHit});

    player->Init();
    player->onDead.Add({this, &MainGameLogic::GameOver});
    car->Init();
    *Monster_Shooter::car = car->node;
    // A fallen box can take its weapon's skill off the list or leave another box to set the price,
    // so the skills are listed anew.
    car->onOneBoxDead.Add({this, &MainGameLogic::UpdateSkillData});
    GameResponse::RefreshBoxWeapon->Add({car.Get(), &Car::Refresh});

    // Each finish pays one point and starts the wait for the next, so energy keeps coming until
    // the watch is stopped.
    watch_EnergyRegen.onFinish = [this] {
        AddEnergy(1);
        watch_EnergyRegen.Restart();
    };

    Foreground::OnPauseChanged().Add({this, &MainGameLogic::OnPauseChanged});

    goldGetPerDead = Constant(cfg::discrete::kKillGold);
    // At least 1, because OnOneWaveStrongholdHit divides by it.
    oneGoldPerStrongholdDamage = std::max(1, Constant(cfg::discrete::kStrongholdGold));
    goldGetPerBossHit = Constant(cfg::discrete::kBossHitGold);
}

void MainGameLogic::SetData(LevelEnum mode)
{
    levelEnum = mode;
    // Only the address is kept. LoadData, LevelRow and the banking of gold all read through it, so
    // a mode must be selected before any of them.
    levelClassData = &LevelMgr::Instance().GetLevelClassData(mode);
    if (Node* landscape = LevelMgr::Instance().GetSence(levelClassData->GetLoopLevelId(), true)) {
        landscape->SetParent(levelPrefabParent.Get());
        landscape->SetLocalPosition({});
    }
}

void MainGameLogic::SetShow()
{
    node->SetActive(true);
}

void MainGameLogic::SetHide()
{
    node->SetActive(false);
}

Camera* MainGameLogic::mainCamera() const
{
    return car->MainCamera.Get();
}

Vector2 MainGameLogic::playerPos() const
{
    return player->node->Position();
}

Vector2 MainGameLogic::carPos() const
{
    return car->node->Position();
}

const cfg::LB_WeaponConfig& MainGameLogic::lb_WeaponConfig()
{
    return DesignTables().LB_WeaponConfig;
}

const cfg::LB_WeaponSkillConfig& MainGameLogic::lb_WeaponSkillConfig()
{
    return DesignTables().LB_WeaponSkillConfig;
}

const cfg::LB_LevelConfig& MainGameLogic::lb_LevelConfig()
{
    return DesignTables().LB_LevelConfig;
}

const cfg::LevelData& MainGameLogic::LevelRow() const
{
    return lb_LevelConfig().Get(levelClassData->GetLoopLevelId());
}

// Needs SetData first. The monsters, the player and the car are brought up to date before the
// panel is built, because the panel takes its wave count from the monsters and its skills from the
// boxes.
void MainGameLogic::LoadData()
{
    monsterCreater->SetData(levelClassData->GetLevelLoopNum(), &LevelRow(), levelEnum);
    player->SetData(EquipMgr::Instance().GetPlayerData());
    // ResetCounters leaves this alone, so a run must be loaded again before each start for its
    // waves to count from 1.
    nowProcess = 0;
    energyRegen = levelClassData->energyData->Recover;
    // The inverse of points a second: a rate of 0.5 gives 2 seconds a point. A rate of 0 gives an
    // infinite time, which ReportEnergy allows for.
    watch_EnergyRegen.time = 1 / energyRegen;

    // The skill costs must count a buff that was chosen since the boxes were last refreshed.
    car->Refresh();
    // Kept as a member, since ThrowGrenade reads its price from here during the run.
    panelData = {
        .singleLevelSkillDatas = ListSkills(),
        .singleLevelData_Grenade = {nullptr,
                                    {this, &MainGameLogic::ThrowGrenade},
                                    Constant(cfg::discrete::kGrenadeEnergy)},
        .rewardProcessPos = WavesWithReward(),
        .gameProcessBarNum = monsterCreater->GetWaveNumCount(),
        .energyRegen = energyRegen,
    };
    (*onLoadData)(levelEnum, panelData);
    GlidePlayerToTop();
}

void MainGameLogic::GameStart()
{
    // Set first: GameWin does nothing outside a run, and the boss's kept damage at the end of this
    // method may call for it.
    runState = RunState::Running;
    ResetCounters();
    BulletMgr::Instance().RecycleAll();
    // All are refreshed before the first one runs, so that none starts among what another still
    // holds from the last run.
    for (GameMono* actor : Actors())
        actor->Refresh();
    for (GameMono* actor : Actors())
        actor->Run();
    watch_EnergyRegen.Restart();
    MonsterWall->SetActive(true);
    (*onGameStart)();
    (*onEnergyChanged)(0, 0);

    // Last, because the kept damage may be enough to win on the spot.
    if (MonsterBase* boss = monsterCreater->TryGetNowBoss())
        boss->SetHealth(PlayerMgr::Instance().GetBossProcess_Nor());
}

std::array<GameMono*, 3> MainGameLogic::Actors() const
{
    return {monsterCreater.Get(), player.Get(), car.Get()};
}

void MainGameLogic::ResetCounters()
{
    // Gold and goldBanked must go to zero together, because BankRun hands over the difference
    // between them. If goldBanked stayed at 50, a new run with 10 gold would report a change of
    // -40.
    gold = energy = BossDamage = oneGoldPerStrongholdDamage_DamageCal = goldBanked = 0;
    energyRegen = 0;
    bankedAt = Time::RealNow();
    isGoldDoubled = false;
    (*onResetGoldNum)();
}

void MainGameLogic::Update()
{
    // A dying rider still counts as running, so the glide does not pull him back from where
    // GameOver has put him.
    if (!isGameRuning())
        return GlidePlayerToTop();

    watch_EnergyRegen.Update();
    ReportEnergy();
    // BankRun stamps bankedAt itself, so a banking at a pause or a death also puts off the next
    // one by a full interval.
    if (Time::RealNow() - bankedAt >= kSecondsBetweenBanks) {
        // A scope object: it has to stand before BankRun and live through it to cover the saves
        // made there.
        const SaveStore::Frequent often(*Platform::Get().saves);
        BankRun();
    }
    if (!IsBossMode())
        (*onWaveProgress)(monsterCreater->GetNowWaveStrongholdCompletedRatio());
}

void MainGameLogic::GlidePlayerToTop()
{
    // Each call halves the distance left, as in 8, 4, 2, 1. The pace follows the number of
    // updates, not the time between them.
    player->node->SetPosition(Lerp(playerPos(), car->GetTopPos(), 0.5f));
}

void MainGameLogic::AddEnergy(int num)
{
    // Stops at the largest int instead of wrapping round to a negative sum, which would make every
    // skill too dear.
    energy = SaturatingAdd(energy, num);
}

// The timer counts down, so 0.5 seconds left of 2 make 1 - 0.25 = 0.75 gathered. When timer and
// time are both infinite, the quotient is not a number and 0 is reported.
void MainGameLogic::ReportEnergy() const
{
    // Where energy does not recover, a point takes for ever.
    const float gathered = 1 - watch_EnergyRegen.timer / watch_EnergyRegen.time;
    (*onEnergyChanged)(energy, std::isfinite(gathered) ? gathered : 0);
}

/// One for each kind of weapon on a living box, priced by the lowest box of that kind.
PanelMainGameLevelData::Skills MainGameLogic::ListSkills() const
{
    PanelMainGameLevelData::Skills skills;
    // The order of boxScenes decides who pays: the first living box with a given weapon id sets
    // the price, and later ones are skipped. Weapon ids 3, 5, 3 give two entries, with 3 priced by
    // the first box.
    for (const Ref<BoxScene>& box : car->boxContainer->boxScenes) {
        const WeaponClassData* weapon = box->boxClassData->weaponClassData.get();
        // The order matters: a box may lack weapon data or a weapon, and HasSkill can be asked
        // only once there is one.
        if (!weapon || !box->weapon || !box->weapon->HasSkill() || !box->boxHurt->isAlive)
            continue;
        const int id = weapon->id;
        const auto* row = lb_WeaponSkillConfig().GetById(lb_WeaponConfig().Get(id).SkillDataId);
        if (!row ||
            std::any_of(skills.begin(), skills.end(), [id](auto& skill) { return skill.weaponID == id; }))
            continue;
        // The callback holds its own reference to the box, and UseSkill asks that box for its cost
        // again, so the price charged is the one at the time of use, not the one listed here.
        skills.push_back({
            .weaponID = id,
            .sprite = SpTools::GetSprite(row->SpriteName, "Weapon"),
            .callback = {box.Get(), [box, id] { NowMainGameLogic->UseSkill(*box, id); }},
            .energyNeed = box->GetWeaponEnergyCost(),
            .cooldown = row->Cooldown,
        });
    }
    return skills;
}

void MainGameLogic::UpdateSkillData()
{
    (*onSkillsChanged)(ListSkills());
}

// One payment serves every box whose weapon has this id. With 10 energy, a cost of 4 and three
// such boxes, all three are told to use their skill and 6 energy is left.
void MainGameLogic::UseSkill(const BoxScene& payer, int weaponId)
{
    const int cost = payer.GetWeaponEnergyCost();
    if (energy < cost)
        return;
    energy -= cost;
    for (const Ref<BoxScene>& box : car->boxContainer->boxScenes)
        if (const auto& weapon = box->boxClassData->weaponClassData; weapon && weapon->id == weaponId)
            box->UseWeaponSkill();
    // Reported at once, so the HUD need not wait for the next update to show what is left.
    ReportEnergy();
}

void MainGameLogic::ThrowGrenade()
{
    // The button learns of the spending only with the next update: too late for a second finger.
    const int cost = panelData.singleLevelData_Grenade.energyNeed;
    if (energy < cost)
        return;
    energy -= cost;
    // A speedLerp of 0 gives 0.5 and one of 1 gives 1, so a throw from a standing car still gets
    // half of the full value.
    player->ThrowGrenade(car->speedLerp * 0.5f + 0.5f);
}
