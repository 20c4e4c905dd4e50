/*
 * Keeps the state of one level mode in live members beside the save record it was built from, and
 * copies them back on each change. Gold earned, spent or refunded between runs goes through
 * SetGold, which stops at zero, raises RefreshGold and then saves through CaCheSave. The buff
 * choices differ: weaponBuffChoose refers to the map inside the record, so a change there needs
 * only the write. The level and energy rows are cached pointers, so they must be looked up again
 * whenever levelId or energyLv changes.
 */
#include "progression/models/level_class_data.h"

#include "data/tables/table_config_ctr.h"
#include "engine/core/numbers.h"
#include "engine/core/time.h"
#include "framework/core/event_dispatcher.h"
#include "framework/core/quellan_debug.h"
#include "progression/models/game_response.h"
#include "progression/save/level_mgr.h"
#include "progression/save/record_store.h"
#include "ui/widgets/kq_tool.h"

#include <algorithm>

namespace {

int LevelCount()
{
    return static_cast<int>(DesignTables().LB_LevelConfig.DataMap().size());
}

} // namespace

LevelClassData::LevelClassData(LevelSaveData& record)
    : gold(record.gold), levelSaveData(record), energyLv(record.energyLv),
      path(CacheDefine::LevelKey(record.levelEnum)), levelId(record.levelId), goldADTime(record.goldADTime),
      goldADDiscreteData(DesignTables().LB_DiscreteConfig[cfg::discrete::kGoldVideoLeast.row]),
      weaponBuffChoose(record.weaponBuffChoose), goldADPlayedAt(Time::RealNow())
{
    LoadLevelRows();
    // The count grows with each push, so the saved boxes are numbered 0, 1, 2 in their stored
    // order.
    for (const BoxSaveData& box : record.boxSaveDatas)
        boxClassDatas.push_back(std::make_shared<BoxClassData>(box, GetBoxCount(), this));
    // A saved amount of zero or less means that no run has set one yet, so the table's minimum
    // applies.
    goldAD = record.goldAD > 0 ? record.goldAD : LeastGoldAD();
    GetEnergyDataConfig();
}

LevelClassData::~LevelClassData()
{
    DisposeBoxes();
}

int LevelClassData::SetGold(int num)
{
    gold = SaturatingAdd(gold, num);
    if (gold < 0) {
        gold = 0;
        QuellanDebug::LogWarning("数据错误扣除了多余的金币");
    }
    // Listeners run before the save, so they must read the new total from here and not from the
    // record.
    EventDispatcher::Instance().TriggerEvent(EventNameDataBase::RefreshGold);
    CaCheSave();
    return gold;
}

std::shared_ptr<BoxClassData> LevelClassData::CreateBox()
{
    auto box = std::make_shared<BoxClassData>(BoxSaveData{}, GetBoxCount(), this);
    boxClassDatas.push_back(box);
    CaCheSave();
    return box;
}

void LevelClassData::RemoveBox(BoxClassData& box)
{
    // Matches by address, so an equal copy of a box does not count as the box itself.
    const auto found = std::ranges::find(boxClassDatas, &box, &std::shared_ptr<BoxClassData>::get);
    if (found == boxClassDatas.end()) {
        QuellanDebug::LogError("企图删除一个未知的箱子数据");
        QuellanDebug::Log(ToJsonText(box.ToSaveData()));
        return;
    }
    // This copy keeps the box alive once the list lets go of it; the refund and Dispose below
    // still need it.
    const auto removed = *found;
    boxClassDatas.erase(found);
    // SetGold saves the box list too, so the box has to be erased first, or the save would hold
    // both the box and its refund.
    SetGold(removed->GetGold());
    removed->Dispose();
}

void LevelClassData::UpBox(BoxClassData& box)
{
    if (box.IsUpBox()) {
        QuellanDebug::Log("箱子升级成功");
        // The price has to be read before UpBox moves the box on to its next step.
        const int cost = box.GetNextGold();
        box.UpBox();
        SetGold(-cost);
    } else {
        QuellanDebug::Log("箱子升级失败");
    }
    QuellanDebug::Log(ToJsonText(box.ToSaveData()));
}

void LevelClassData::SortBox()
{
    std::ranges::stable_sort(boxClassDatas, {}, &BoxClassData::index);
    CaCheSave();
}

void LevelClassData::UpEnergy()
{
    // A missing energy row counts as the maximum, so energyData is not null below this point.
    if (IsMaxEnergy())
        return;
    // The row of the current level holds the price of leaving it, and the lookup below replaces
    // that row.
    const int cost = energyData->UpDatas;
    ++energyLv;
    GetEnergyDataConfig();
    if (energyData) {
        SetGold(-cost);
    } else { // the table ends early: a level without a row must not reach the save
        --energyLv;
        GetEnergyDataConfig();
    }
}

void LevelClassData::GetEnergyDataConfig()
{
    energyData = DesignTables().LB_EnergyConfig.GetOrDefault(energyLv);
    if (!energyData)
        QuellanDebug::LogErrorFormat("EnergyConfig升级配置错误,请检查配置表Id:{0}不存在！", energyLv);
}

void LevelClassData::SetGoldAD(int runGold)
{
    SetGoldAD(runGold, runGold);
    EventDispatcher::Instance().TriggerEvent(EventNameDataBase::RefreshGold);
}

void LevelClassData::SetGoldAD(int runGold, int credited)
{
    // With a minimum of 100, a run of 40 gold sets the video to 100 and a run of 250 sets it to
    // 250.
    goldAD = std::max(runGold, LeastGoldAD());
    gold = std::max(0, SaturatingAdd(gold, credited));
    CaCheSave();
}

void LevelClassData::ReceiveGoldAD()
{
    // The first second of 1970, where a phone whose battery ran out may start again, marks no claim.
    goldADTime = LocalNow();
    if (goldADTime == LevelSaveData::kNeverClaimed)
        goldADTime = goldADTime.AddSeconds(1);
    // This time is not saved; after a restart the constructor counts from the launch instead.
    goldADPlayedAt = Time::RealNow();
    // Comes last because SetGold saves: the reward and the claim time then reach the record in the
    // same write.
    SetGold(goldAD);
}

long long LevelClassData::GoldADSecondsLeft() const
{
    // A claim ahead of a clock that was set back since would lock the video for as long as the clock was set
    // back, so the wait is one cooldown of the game's own time at the most. That counts from the claim, or
    // from the launch for a claim of an earlier one: never from before the claim, so setting the clock back
    // and forth readies the video no sooner. A video never claimed is ready, on a clock before 1970 too.
    if (goldADTime == LevelSaveData::kNeverClaimed)
        return 0;
    const long long cooldown = goldADDiscreteData.Read(cfg::discrete::kGoldVideoCooldown);
    const auto played = static_cast<long long>(Time::RealNow() - goldADPlayedAt);
    // With a cooldown of 300 and a claim 100 seconds ago, both terms give 200. If the clock was
    // then set back by 1000, the first gives 1200 and the second still 200, so 200 is returned.
    // The result goes below zero once the wait is over.
    return std::min(goldADTime - LocalNow() + cooldown, cooldown - played);
}

std::string LevelClassData::GetGoldADDtimeStr() const
{
    return KqTool::TimeToText(GoldADSecondsLeft());
}

void LevelClassData::SetWeaponBuff(const WeaponClassData& data, int skillId)
{
    // Creates an empty list for a weapon without choices; a later choice for the same stage
    // replaces the earlier one.
    auto& choices = weaponBuffChoose[data.id];
    const auto choice = std::ranges::find(choices, data.stage, &WeaponBuffSaveData::stage);
    if (choice != choices.end())
        choice->id = skillId;
    else
        choices.push_back({skillId, data.stage});
    CaCheSave();
}

bool LevelClassData::WeaponIsStageBuff(int id, int stage) const
{
    const auto choices = weaponBuffChoose.find(id);
    // Compares the number of entries with the stage, so an entry that is paid for but not yet
    // chosen counts too.
    return choices != weaponBuffChoose.end() && std::ssize(choices->second) >= stage;
}

bool LevelClassData::IsBuffChoiceOpen(const WeaponClassData& data) const
{
    const auto found = weaponBuffChoose.find(data.id);
    if (found == weaponBuffChoose.end())
        return false;
    const auto choice = std::ranges::find(found->second, data.stage, &WeaponBuffSaveData::stage);
    return choice != found->second.end() && choice->id == WeaponBuffSaveData::kNotChosen;
}

std::vector<int> LevelClassData::GetWeaponBuff(const WeaponClassData& data) const
{
    std::vector<int> buffs;
    const auto found = weaponBuffChoose.find(data.id);
    if (found == weaponBuffChoose.end())
        return buffs;

    const auto& choices = found->second;
    // A stage takes effect only once the weapon has left it: at stage 3 the entries 0 and 1 are
    // read, at stage 1 none.
    for (int i = 0; i + 1 < data.stage && i < std::ssize(choices); ++i) {
        if (choices[i].id == WeaponBuffSaveData::kNotChosen)
            continue;
        // A buff that continues a chain pushes out the link before it: if 6 follows 5, the choices
        // 5 and 6 give only 6.
        if (const auto* replaced = DesignTables().LB_WeaponBuffConfig[choices[i].id].LastBuffLevel_Ref)
            std::erase(buffs, replaced->Id);
        buffs.push_back(choices[i].id);
    }
    return buffs;
}

void LevelClassData::NextLevel()
{
    // A boss that could be fought stays beaten; the next one waits for its common level (`IsCurrentBoss`).
    if (levelSaveData.levelEnum != LevelEnum::Boss || IsBossLevelOpen(levelId))
        levelId = SaturatingAdd(levelId, 1);
    if (levelSaveData.levelEnum == LevelEnum::Boss)
        (*GameResponse::BossLevelWon)();
    // Needs the new levelId, so it cannot move above the step that raises it.
    LoadLevelRows();

    gold = 0;
    // The boxes go without a refund; SetGold is not used here, so the whole reset is saved once,
    // at the end.
    DisposeBoxes();
    energyLv = 0;
    GetEnergyDataConfig();
    goldADTime = LevelSaveData::kNeverClaimed;
    goldAD = LeastGoldAD();
    weaponBuffChoose.clear();
    CaCheSave();
}

int LevelClassData::GetLoopLevelId() const
{
    return LoopedRowId(levelId, LevelCount());
}

int LevelClassData::GetLevelLoopNum() const
{
    // With 10 levels, level 10 is still in pass 1 and level 11 starts pass 2. An empty table gives
    // 1 and avoids dividing by zero.
    return LevelCount() == 0 ? 1 : SaturatingAdd(levelId, -1) / LevelCount() + 1;
}

void LevelClassData::CaCheSave()
{
    levelSaveData.gold = gold;
    // The list is rebuilt from the live boxes, so their order in memory becomes the saved order.
    levelSaveData.boxSaveDatas.clear();
    for (const auto& box : boxClassDatas)
        levelSaveData.boxSaveDatas.push_back(box->ToSaveData());
    levelSaveData.levelId = levelId;
    levelSaveData.energyLv = energyLv;
    levelSaveData.goldAD = goldAD;
    levelSaveData.goldADTime = goldADTime;
    WriteRecord(path, levelSaveData);
}

void LevelClassData::LoadLevelRows()
{
    levelData = &DesignTables().LB_LevelConfig[GetLoopLevelId()];
    // Takes the unlooped levelId, because the offers repeat by their own row count: with 10 levels
    // and 4 offers, level 12 uses level row 2 and offer row 4.
    weaponRange = WeaponsOfLevel(levelId);
}

void LevelClassData::DisposeBoxes()
{
    // Others may still share a box, so each is disposed before the list drops it.
    for (const auto& box : boxClassDatas)
        box->Dispose();
    boxClassDatas.clear();
}

bool LevelClassData::IsBossLevelOpen(int bossLevelId)
{
    // With the common levels at 5, boss 4 is open and boss 5 is not.
    return bossLevelId < LevelMgr::Instance().GetLevelClassData(LevelEnum::Common).levelId;
}

const std::vector<int>& LevelClassData::WeaponsOfLevel(int level)
{
    const auto& offers = DesignTables().LB_LevelWeaponConfig;
    return offers[LoopedRowId(level, static_cast<int>(offers.DataList().size()))].Weapons;
}
