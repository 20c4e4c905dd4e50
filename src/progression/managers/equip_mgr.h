#pragma once

#include "framework/core/singleton.h"
#include "progression/managers/player_data.h"
#include "progression/models/player_equip_class_data.h"

#include <deque>

/// The four worn slots and the bag.
class EquipMgr : public Game::Singleton<EquipMgr> {
public:
    using Piece = std::shared_ptr<EquipClassData>;

    PlayerEquipClassData& GetPlayerEquipClassData(cfg::PlayerEquipType slot) { return playerDic.at(slot); }
    const std::map<cfg::PlayerEquipType, PlayerEquipClassData>& GetPlayerDic() const { return playerDic; }
    const std::vector<Piece>& GetEquipList() const { return equipList; }
    /// The table rows of a rarity.
    const std::vector<const cfg::EquipData*>& GetEquipDatas(cfg::EquipType rarity) const;
    /// The oldest bag piece of a row, or null.
    Piece GetEquipClassData(int id) const;
    PlayerData GetPlayerData() const;

    void AddEquip(int id) { AddEquip(std::vector{id}); }
    void AddEquip(const std::vector<int>& ids);
    void RemoveEquip(int id) { RemoveEquip(std::vector{id}); }
    void RemoveEquip(const std::vector<int>& ids);

    /// Raises a slot by up to `count` levels, for as long as each is paid.
    void Up(PlayerEquipClassData& slot, int count);
    /// The player can pay for the slot's next level.
    bool IsUp(const PlayerEquipClassData& slot) const;
    /// How many levels in a row the player can pay for.
    int GetMaxUpCount(const PlayerEquipClassData& slot) const;
    bool IsEquipUp() const;
    /// The piece is rarer than the one worn in its slot.
    bool IsCurHigh(const EquipClassData& piece) const;

    /// Wears a bag piece, and puts the one worn so far into the bag.
    void Replace(Piece piece);
    /// The same, without the event and the save.
    void RelpaceSet(Piece piece);
    bool IsReplaceEquip() const;
    void ReplaceAll();

    /// Dismantles the whole bag into materials.
    void Resolve();

    void IsRed();
    void SaveCaChe();

    /// The bag, in order of arrival until the equipment tab sorts it.
    std::vector<Piece> equipList;

protected:
    void OnInit() override;

private:
    void SeedSlots();
    void PutInBag(const Piece& piece);
    bool TakeFromBag(const Piece& piece);
    void AnnounceAndSave();

    EquipSaveData equipSaveData;
    std::map<cfg::PlayerEquipType, PlayerEquipClassData> playerDic;
    std::map<cfg::EquipType, std::vector<const cfg::EquipData*>> typeEquipDic;
    std::map<int, std::deque<Piece>> intEquipDic; ///< The bag by row id, oldest first.
};
