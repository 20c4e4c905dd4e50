#pragma once

#include "data/tables/table_shapes.h"
#include "engine/core/object.h"
#include "framework/core/singleton.h"
#include "progression/models/weapon_main_class_data.h"

class Node;

/// The weapons' permanent levels, which of them are unlocked or on sale, and their pooled scene objects.
class WeaponMgr : public Game::Singleton<WeaponMgr> {
public:
    /// Null for an unknown id.
    WeaponMainClassData* GetWeaponMainClassData(int id);
    /// The saved level, from 0.
    int GetWeaponMainLv(int id) const;
    const std::map<int, WeaponMainClassData>& GetDic() const { return dic; }
    /// In table order.
    const std::vector<WeaponMainClassData*>& GetList() const { return list; }
    /// The weapon table.
    const cfg::MapTable<cfg::WeaponData>& LB_MonsterConfig() const;

    /// Pays for the next level and takes it, or returns false.
    bool UpWeapon(int id);
    /// The player can pay for the weapon's next level.
    bool IsUp(const WeaponMainClassData& weapon) const;

    bool IsUnlock(int id) const;
    std::vector<const cfg::WeaponData*> GetUnLockWeapon() const;
    /// The weapons that a level sells for empty boxes.
    const std::vector<int>& GetWeaponId(int level) const;

    /// A pooled copy of the weapon's template; null, with an error logged, when it has none.
    Node* Get(int id);
    void Recycle(Node* weapon);

    void IsRed();
    void SaveCaChe();

protected:
    void OnInit() override;

private:
    void LoadTemplates();

    /// The templates.
    std::map<int, Ref<Node>> weaponDic;
    WeaponMainSaveData weaponMainSaveData;
    std::map<int, WeaponMainClassData> dic;
    std::vector<WeaponMainClassData*> list;
};
