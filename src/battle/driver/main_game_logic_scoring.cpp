// What hits and kills earn. Nothing is scored once the run has ended: a blast that wins it may go on to hit
// the rest of its targets.

#include "battle/driver/main_game_logic.h"

#include "battle/core/damage.h"
#include "battle/effects/particle_manager.h"
#include "engine/core/numbers.h"
#include "progression/models/level_class_data.h"
#include "progression/save/player_mgr.h"

namespace {

constexpr Vector2 kAboveHit{0, 1.5f};
constexpr Vector2 kAboveDeath{0, 0.7f};

} // namespace

void MainGameLogic::AddGold(int amount, Vector2 source)
{
    // Saturates, so a very long run stays at the largest int and does not turn negative.
    gold = SaturatingAdd(gold, amount);
    (*onGamingGetGold)(amount, gold, source);
    // A lost run's gold is the level's at once.
    if (isFailing())
        BankRun();
}

void MainGameLogic::OnOneMonsterDead(Vector2 pos)
{
    if (!isGameRuning())
        return;
    // In boss mode a death wins the run, and GameWin does the paying, so no kill gold is added.
    if (IsBossMode())
        return GameWin();

    // The added 1 keeps the plain kill gold where MulGold is 0. With MulGold 0.5 in loop 2 the
    // factor is 0.5 * 2 + 1 = 2, so a kill worth 3 pays 6.
    const int loopFactor =
        ToInt(LevelRow().MulGold * static_cast<float>(levelClassData->GetLevelLoopNum()) + 1);
    AddGold(SaturatingMultiply(goldGetPerDead, loopFactor), pos);
    ParticleManager::PlayAt("小怪死亡烟雾", pos + kAboveDeath);
}

void MainGameLogic::OnOneMonsterHit(Vector2 pos, const Damage& damage)
{
    if (!isGameRuning())
        return;
    (*onDamageDealt)(pos, damage);
    if (!IsBossMode())
        return;

    // Counted before AddGold, which banks at once when the rider is dead: that banking must take
    // this hit's damage along.
    BossDamage = SaturatingAdd(BossDamage, damage.damage);
    AddGold(goldGetPerBossHit, pos);
    (*onBossHit)(damage);
}

void MainGameLogic::OnOneWaveStrongholdHit(Vector2 pos, const Damage& damage)
{
    if (!isGameRuning())
        return;
    (*onDamageDealt)(pos + kAboveHit, damage);

    // What does not fill a coin is carried to the next hit. At 66 damage a coin, 50 carried and a
    // hit of 100 make 150: 2 coins, with 18 left over.
    int& carried = oneGoldPerStrongholdDamage_DamageCal;
    carried = SaturatingAdd(carried, damage.damage);
    if (const int coins = carried / oneGoldPerStrongholdDamage; coins >= 1) {
        carried %= oneGoldPerStrongholdDamage;
        AddGold(coins, pos + kAboveHit);
    }
}

void MainGameLogic::OnOneWaveStrongholdDead(Vector2)
{
    if (isGameRuning())
        OnPassGameProcess();
}

void MainGameLogic::OnPassGameProcess()
{
    (*onPassWave)();
    PlayerMgr& progress = PlayerMgr::Instance();
    // Waves passed in an earlier run count again but are neither saved nor paid twice: with 3
    // saved, only the fourth gets further.
    if (++nowProcess <= progress.GetNowProcess_Nor())
        return;

    progress.SetProcess_Nor(nowProcess);
    const cfg::SingleMSpawnData* wave = LevelRow().ParamsDic.GetOrDefault(nowProcess);
    if (wave && wave->WaveReward_Ref)
        progress.AddProcessReward_Nor(wave->WaveReward_Ref->Id);
    progress.SaveCaChe();
}

std::vector<int> MainGameLogic::WavesWithReward() const
{
    std::vector<int> numbers;
    // The same test as in OnPassGameProcess, so the HUD marks the waves that would still pay.
    for (const auto& [number, wave] : LevelRow().ParamsDic)
        if (number > PlayerMgr::Instance().GetNowProcess_Nor() && wave.WaveReward_Ref)
            numbers.push_back(number);
    return numbers;
}
