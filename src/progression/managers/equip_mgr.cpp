/*
 * Manages the worn equipment and the bag, and keeps the saved record in step with both. OnInit
 * loads or seeds the record and joins it with the tables. The bag lives in three containers: the
 * saved list, the list of pieces and the queues by row id. PutInBag and TakeFromBag change all
 * three together, and Resolve empties them at once. RelpaceSet leaves the event and the save to
 * its callers, so that ReplaceAll needs them only once.
 */
#include "progression/managers/equip_mgr.h"

#include "data/tables/table_config_ctr.h"
#include "engine/core/numbers.h"
#include "framework/core/event_dispatcher.h"
#include "framework/core/quellan_debug.h"
#include "framework/core/red_mgr.h"
#include "progression/managers/reward_mgr.h"
#include "progression/save/record_store.h"

#include <algorithm>

namespace {

constexpr std::size_t kSlotCount = 4;

} // namespace

void EquipMgr::OnInit()
{
    equipSaveData = ReadRecord<EquipSaveData>(CacheDefine::equipData);
    if (equipSaveData.playerEquipDic.empty())
        SeedSlots();

    for (const cfg::EquipData& row : DesignTables().LB_EquipConfig.DataList()) {
        typeEquipDic[row.EquipType].push_back(&row);
        // Gives each table row a queue, empty until pieces arrive.
        intEquipDic.try_emplace(row.Id);
    }
    JoinWithTables(CacheDefine::equipData, [this] {
        for (auto& [slot, entry] : equipSaveData.playerEquipDic)
            playerDic.emplace(slot, entry);
        // PutInBag appends to this same saved list. Moving the entries out first keeps the loop
        // from reading a list that grows under it, and each piece from being saved twice.
        for (const EquipItemSaveData& entry : std::exchange(equipSaveData.equipList, {}))
            PutInBag(std::make_shared<EquipClassData>(entry));
    });
    IsRed();
}

void EquipMgr::SeedSlots()
{
    const cfg::Tables& tables = DesignTables();
    for (int id : tables.LB_DiscreteConfig[cfg::discrete::kStartingEquip].Data1) {
        const cfg::PlayerEquipType slot = tables.LB_EquipConfig[id].PlayerEquipType;
        // The emplace refuses a slot that is already filled, and that stops the start instead of
        // dropping the second piece unnoticed.
        if (!equipSaveData.playerEquipDic.emplace(slot, PlayerEquipSaveData{0, EquipItemSaveData(id)}).second)
            throw std::runtime_error("lb_discreteconfig, id 4: two pieces for the slot " +
                                     cfg::ToString(slot));
    }
    // Only a full set is written: with three slots filled, the error is logged and nothing is
    // saved here.
    if (equipSaveData.playerEquipDic.size() == kSlotCount)
        SaveCaChe();
    else
        QuellanDebug::LogError("角色装备数据初始化失败,请检查DiscreteConfig  4的数据");
}

const std::vector<const cfg::EquipData*>& EquipMgr::GetEquipDatas(cfg::EquipType rarity) const
{
    // A rarity without a single row counts as an error in the tables, so callers never receive an
    // empty list.
    if (!typeEquipDic.contains(rarity))
        throw cfg::KeyNotFoundError("the tables have no equipment of rarity " + cfg::ToString(rarity));
    return typeEquipDic.at(rarity);
}

EquipMgr::Piece EquipMgr::GetEquipClassData(int id) const
{
    const auto queue = intEquipDic.find(id);
    // An id outside the tables and an id with no piece in the bag both give null.
    return queue == intEquipDic.end() || queue->second.empty() ? nullptr : queue->second.front();
}

// Health adds up over all slots: 100 and 50 raise maxLife by 150. Attack is assigned, not added,
// because each slot type occurs once in the map. Attack on a slot other than the gun or the
// grenade has no effect here.
PlayerData EquipMgr::GetPlayerData() const
{
    PlayerData stats;
    for (const auto& [type, slot] : playerDic) {
        const bool isAttack = slot.GetPlayerProPerty() == cfg::PlayerProPerty::Attack;
        if (slot.GetPlayerProPerty() == cfg::PlayerProPerty::Health)
            stats.maxLife = SaturatingAdd(stats.maxLife, slot.GetValue());
        else if (isAttack && type == cfg::PlayerEquipType::Gun)
            stats.attack_Gun = slot.GetValue();
        else if (isAttack && type == cfg::PlayerEquipType::Grenade)
            stats.attack_Grenade = slot.GetValue();
    }
    return stats;
}

void EquipMgr::AddEquip(const std::vector<int>& ids)
{
    // The whole batch shares one event and one save.
    for (int id : ids)
        PutInBag(std::make_shared<EquipClassData>(EquipItemSaveData(id)));
    AnnounceAndSave();
    IsRed();
}

void EquipMgr::RemoveEquip(const std::vector<int>& ids)
{
    bool removedAny = false;
    // Each id takes one piece, so a repeated id takes the next oldest. For {7, 7} with a single
    // piece of row 7, the second round finds null and is skipped. The local pointer keeps the
    // piece alive while the containers let go of it.
    for (int id : ids)
        if (const Piece oldest = GetEquipClassData(id))
            removedAny |= TakeFromBag(oldest);
    if (!removedAny)
        return;
    AnnounceAndSave();
    IsRed();
}

void EquipMgr::Up(PlayerEquipClassData& slot, int count)
{
    int paid = 0;
    // The order of the tests matters: Remove takes the payment, so it comes last, after the count
    // and the top level have been checked. With a count of 5 and materials for 3 levels, the
    // fourth Remove fails and paid stays 3.
    for (; paid < count && !slot.IsMaxLv() && RewardMgr::Instance().Remove(slot.playerEquipData->UpRes);
         ++paid)
        slot.Up(1);
    if (paid == 0)
        return;
    AnnounceAndSave();
    IsRed();
}

bool EquipMgr::IsUp(const PlayerEquipClassData& slot) const
{
    return !slot.IsMaxLv() && RewardMgr::Instance().IsUse(slot.playerEquipData->UpRes);
}

int EquipMgr::GetMaxUpCount(const PlayerEquipClassData& slot) const
{
    const auto& levels = DesignTables().LB_PlayerEquipConfig;
    std::vector<cfg::LB_ItemType> total;
    int count = 0;
    // Walks the level rows without changing the slot, and tests the sum of all costs so far. With
    // costs of 10, 20 and 30 in one material and 35 held, the sums 10 and 30 pass and 60 fails, so
    // the result is 2. A Nextlv of 0 marks the top level.
    for (const auto* row = slot.playerEquipData; row->Nextlv != 0; row = &levels[row->Nextlv]) {
        total.insert(total.end(), row->UpRes.begin(), row->UpRes.end());
        if (!RewardMgr::Instance().IsUseTotal(total))
            break;
        ++count;
    }
    return count;
}

bool EquipMgr::IsEquipUp() const
{
    return std::ranges::any_of(playerDic, [this](const auto& slot) { return IsUp(slot.second); });
}

bool EquipMgr::IsCurHigh(const EquipClassData& piece) const
{
    return piece.IsCurHigh(*playerDic.at(piece.equipData->PlayerEquipType).equipClassData);
}

void EquipMgr::Replace(Piece piece)
{
    RelpaceSet(std::move(piece));
    AnnounceAndSave();
}

void EquipMgr::RelpaceSet(Piece piece)
{
    PlayerEquipClassData& slot = GetPlayerEquipClassData(piece->equipData->PlayerEquipType);
    // Wearing the worn piece again would also put it into the bag.
    if (piece == slot.equipClassData)
        return;
    TakeFromBag(piece);
    PutInBag(slot.equipClassData);
    // Copied before the move on the next line, which leaves the pointer empty.
    slot.playerEquipSaveData.equipItemSaveData = piece->equipItemSaveData;
    slot.equipClassData = std::move(piece);
}

bool EquipMgr::IsReplaceEquip() const
{
    return std::ranges::any_of(
        playerDic, [this](const auto& slot) { return slot.second.IsHaveHigh(equipList) != nullptr; });
}

void EquipMgr::ReplaceAll()
{
    // Each slot searches the bag as the earlier swaps left it. The swaps change the slots'
    // contents but not the map's keys, so the loop stays valid.
    for (const auto& [type, slot] : playerDic)
        if (Piece better = slot.IsHaveHigh(equipList))
            RelpaceSet(std::move(better));
    AnnounceAndSave();
}

void EquipMgr::Resolve()
{
    // Gathered while the bag still exists, since the pieces hold the rows that tell what they
    // yield.
    RewardMgr::Amounts yield;
    for (const Piece& piece : equipList)
        yield.insert(yield.end(), piece->equipData->ResolveRes.begin(), piece->equipData->ResolveRes.end());
    const std::vector<ItemStruct> materials = RewardMgr::Instance().CompoundList(yield);

    // Emptied before the materials are granted: ItemMgr updates the equipment's red dot on each
    // change, and a bag that still held pieces would light it.
    for (auto& [id, queue] : intEquipDic)
        queue.clear();
    equipSaveData.equipList.clear();
    equipList.clear();

    RewardMgr::Instance().Present(materials);
    AnnounceAndSave();
}

void EquipMgr::IsRed()
{
    // Lit when the bag holds anything or a slot can be raised.
    RedMgr::Instance().ChangeValue(RedDefine::equipRed, !equipList.empty() || IsEquipUp() ? 1 : 0);
}

void EquipMgr::SaveCaChe()
{
    WriteRecord(CacheDefine::equipData, equipSaveData);
}

void EquipMgr::PutInBag(const Piece& piece)
{
    equipSaveData.equipList.push_back(piece->equipItemSaveData);
    equipList.push_back(piece);
    // Added at the back, so the front of the queue is the oldest piece.
    intEquipDic[piece->equipData->Id].push_back(piece);
}

bool EquipMgr::TakeFromBag(const Piece& piece)
{
    // Compares pointers, so another piece of the same row does not count. A piece that is not in
    // the bag leaves all three containers untouched.
    if (std::erase(equipList, piece) == 0)
        return false;
    std::erase(intEquipDic[piece->equipData->Id], piece);
    // Found by value, because equipList may have been sorted and its positions need not match.
    // PutInBag stored an equal entry, so the search has to succeed: end() must not be erased.
    equipSaveData.equipList.erase(std::ranges::find(equipSaveData.equipList, piece->equipItemSaveData));
    return true;
}

void EquipMgr::AnnounceAndSave()
{
    EventDispatcher::Instance().TriggerEvent(EventNameDataBase::RefreshEquip);
    SaveCaChe();
}
