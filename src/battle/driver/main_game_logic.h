#pragma once

#include "battle/driver/panel_main_game_level_data.h"
#include "engine/core/engine_local.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/tasks/routine.h"
#include "framework/core/timer_stopwatch.h"
#include "progression/managers/item_struct.h"
#include "progression/save/save_records.h"

class BoxScene;
class Camera;
class Car;
class GameMono;
class LevelClassData;
class MonsterCreater;
class Player;
struct Damage;

namespace cfg {
struct LevelData;
struct WeaponData;
struct WeaponSkillData;
template<class Row>
class ListTable;
template<class Row>
class MapTable;
} // namespace cfg

/// Where a run is. It is running from its start until its result; the rider's death leaves it running until
/// its fail window is closed, since his last shots still count.
enum class RunState { Idle, Running, Dying, Failed, Won };

/// Owns a run, from loading it to its one result and the way back to the menu. It opens no window: the HUD
/// and the menus follow its signals.
class MainGameLogic final : public Component {
public:
    static inline Ref<MainGameLogic> NowMainGameLogic;

    /// `onGameWin` comes once the win is paid for, with the gold and `bossRewards` to show;
    /// `onFailWaitOver` once the rider has lain dead for its wait. `onGameFail_ReStart` and
    /// `onGameWin_ReStart` come once the road is cleared for the menu.
    static inline EngineLocal<Signal<>> onGameStart, onGameFail, onGameWin, onGameFail_ReStart,
        onGameWin_ReStart, onGameReset, onFailWaitOver;
    /// The gold gained, the run's new total, and where in the world it came from.
    static inline EngineLocal<Signal<int, int, Vector2>> onGamingGetGold;
    static inline EngineLocal<Signal<>> onResetGoldNum;
    /// What the HUD shows. A run is prepared, with its mode and what it starts with.
    static inline EngineLocal<Signal<LevelEnum, const PanelMainGameLevelData::LevelData&>> onLoadData;
    /// The skills for sale, after a box has fallen.
    static inline EngineLocal<Signal<const PanelMainGameLevelData::Skills&>> onSkillsChanged;
    /// The energy, and the part gathered of the next point.
    static inline EngineLocal<Signal<int, float>> onEnergyChanged;
    /// How far the rider has come towards the present stronghold, and that he has passed it.
    static inline EngineLocal<Signal<float>> onWaveProgress;
    static inline EngineLocal<Signal<>> onPassWave;
    /// A hit worth a damage number, and where in the world to show it.
    static inline EngineLocal<Signal<Vector2, const Damage&>> onDamageDealt;
    static inline EngineLocal<Signal<const Damage&>> onBossHit;

    /// Once, at start-up.
    void Init();
    /// Selects the mode and builds its landscape.
    void SetData(LevelEnum mode);
    void SetShow();
    void SetHide();
    /// Prepares a run of the selected mode.
    void LoadData();
    void GameStart();
    void AddEnergy(int num);

    /// Also wins a run whose rider is dead, until its fail window is closed: his last shots count.
    void GameWin();
    void GameOver();
    /// Ends the run without a result.
    void ForceReset();
    /// The ways back to the menu, which the result windows take when they close.
    void ReturnFromFail();
    void ReturnFromWin();
    /// Pays a lost run's whole gold a second time, once, and gives the doubled sum.
    int DoubleLostRunGold();

    Camera* mainCamera() const;
    Vector2 playerPos() const;
    Vector2 carPos() const;
    /// Null until a mode is selected.
    LevelClassData* GetLevelClassData() const { return levelClassData; }
    static const cfg::MapTable<cfg::WeaponData>& lb_WeaponConfig();
    static const cfg::ListTable<cfg::WeaponSkillData>& lb_WeaponSkillConfig();
    static const cfg::MapTable<cfg::LevelData>& lb_LevelConfig();

    void Describe(Fields& fields) override;

    RunState runState = RunState::Idle;
    bool isGameRuning() const { return runState == RunState::Running || isFailing(); }
    /// From the rider's death to the end of the run.
    bool isFailing() const { return runState == RunState::Dying || runState == RunState::Failed; }
    int gold = 0;
    int energy = 0;
    /// Points a second.
    float energyRegen = 0;
    /// The strongholds passed in this run.
    int nowProcess = 0;
    /// Dealt in this run.
    int BossDamage = 0;
    LevelEnum levelEnum = LevelEnum::Common;
    /// Of the last boss won, granted already.
    std::vector<ItemStruct> bossRewards;

    Ref<MonsterCreater> monsterCreater;
    Ref<Player> player;
    Ref<Car> car;

private:
    void Update() override;

    const cfg::LevelData& LevelRow() const;
    bool IsBossMode() const { return levelEnum == LevelEnum::Boss; }
    /// In the order they are refreshed, run and stopped.
    std::array<GameMono*, 3> Actors() const;
    void GlidePlayerToTop();
    void ResetCounters();

    // Energy and what it buys
    PanelMainGameLevelData::Skills ListSkills() const;
    void UpdateSkillData();
    void UseSkill(const BoxScene& payer, int weaponId);
    void ThrowGrenade();
    void ReportEnergy() const;

    // Gold and progress
    void OnOneMonsterDead(Vector2 pos);
    void OnOneMonsterHit(Vector2 pos, const Damage& damage);
    void OnOneWaveStrongholdDead(Vector2 pos);
    void OnOneWaveStrongholdHit(Vector2 pos, const Damage& damage);
    void OnLastWaveStrongholdDead();
    void OnPassGameProcess();
    void AddGold(int amount, Vector2 source);
    std::vector<int> WavesWithReward() const;

    // Results
    std::vector<ItemStruct> PayBossWin();
    void BankRun();
    void OnPauseChanged(bool isPaused);
    Task<> FailWait();
    void CancelFail();
    void EndRun();
    void ClearRoad();

    int goldGetPerDead = 2;
    int oneGoldPerStrongholdDamage = 66;
    /// Stronghold damage carried towards the next coin.
    int oneGoldPerStrongholdDamage_DamageCal = 0;
    int goldGetPerBossHit = 12;

    Ref<Node> originPoint;
    Ref<Node> MonsterWall;
    Ref<Node> levelPrefabParent;
    Timer_Stopwatch watch_EnergyRegen{99};
    PanelMainGameLevelData::LevelData panelData;
    LevelClassData* levelClassData = nullptr;
    /// Of this run's gold, what the level already holds.
    int goldBanked = 0;
    double bankedAt = 0;
    bool isGoldDoubled = false;
    Routine failWait;
};
