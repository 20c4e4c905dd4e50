#pragma once

#include "battle/core/damage.h"
#include "battle/core/game_mono.h"
#include "engine/core/signal.h"
#include "engine/scene/layers.h"
#include "framework/core/timer_stopwatch.h"
#include "progression/save/cache_define.h"

namespace cfg {
struct LevelData;
}
class BoxCollider;
class Camera;
class MonsterBase;
class HurtMono;
class WaveStronghold;

/// The spawner of a run: the strongholds and waves of a common level, or the boss of a boss level.
class MonsterCreater final : public GameMono {
public:
    Signal<> onLastWaveStrongholdDead;
    // Each tells where it happened. The boss counts as a monster.
    Signal<Vector2> onOneWaveStrongholdDead;
    Signal<Vector2, const Damage&> onOneWaveStrongholdHit;
    Signal<Vector2> onOneMonsterDead;
    /// Over the monster's head.
    Signal<Vector2, const Damage&> onOneMonsterHit;

    /// From 1.
    int wave = 0;
    /// The mode of the run that the driver last started.
    LevelEnum levelEnum() const { return runMode; }
    Ref<MonsterBase> nowBoss;
    /// In wave order.
    std::vector<Ref<WaveStronghold>> waveStrongholds;
    Ref<WaveStronghold> nowWaveStronghold;

    void InitSet(HurtMono* rider, Camera* camera, Node* origin);
    void SetData(int loopNum, const cfg::LevelData* data, LevelEnum mode);
    void SetWave(int newWave);
    /// Sends one monster of the present wave down the road. Null for an id without a pool.
    MonsterBase* Spawn(int monsterId);

    int GetWaveNumCount() const;
    /// How far the rider has come towards the present stronghold. It stands still while he is dead.
    float GetNowWaveStrongholdCompletedRatio();
    MonsterBase* TryGetNowBoss() const { return nowBoss.Get(); }

    void Describe(Fields& fields) override;

private:
    struct Lane {
        LayerMask layer;
        Ref<Node> parent;
        Ref<BoxCollider> collider;

        float SpawnHeight() const;
    };

    void OnInit() override {}
    void OnRefresh() override;
    void OnRun() override;
    void OnStop() override;
    void Update() override;

    void PlaceBoss();
    void PlaceStrongholds();
    void ApproachStrongholdOfWave();
    void MoveSpawnPoints();
    void FlyIn(MonsterBase& flier);
    void Enlist(MonsterBase& monster);
    void KillAllMonsters();

    void OnMonsterBeHit(MonsterBase* monster, const Damage& damage);
    void OnMonsterDead(MonsterBase* monster);
    void OnWaveStrongholdHit(WaveStronghold* stronghold, const Damage& damage);
    void OnWaveStrongholdDead(WaveStronghold* stronghold);

    /// Fore, middle and back.
    std::array<Lane, 3> lanes;
    LayerMask layer_WaveStronghold;
    LayerMask layer_Boss;
    Ref<Node> parent_Boss;
    Ref<Node> parent_WaveStronghold;
    Ref<Node> monsterSpawnPoint_Boss;
    Ref<Node> monsterSpawnPoint_Walk;
    Ref<Node> monsterSpawnPoint_Fly_Up;
    Ref<Node> monsterSpawnPoint_Fly_Down;

    Ref<HurtMono> player;
    Ref<Camera> mainCamera;
    Ref<Node> originPoint;

    // Handed by the driver with the run it starts, never set on its own.
    LevelEnum runMode = LevelEnum::Common;
    const cfg::LevelData* monsterSpawnData = nullptr;
    int levelLoopNum = 0;
    /// One for each spawn entry of the present wave.
    std::vector<Timer_Stopwatch> spawnStopWatchs;
    /// The rider's x when the present wave began.
    float NowWaveStrongholdStartPos = 0;
    float completedRatio = 0;
};
