#pragma once

#include "framework/core/singleton.h"
#include "progression/models/count_class_data.h"

/// The materials that the player holds.
class ItemMgr : public Game::Singleton<ItemMgr> {
public:
    int GetItemNum(int id) const;
    bool IsNum(int id, int num) const { return GetItemNum(id) >= num; }
    /// Null, with an error logged, for an unknown id.
    ItemClassData* GetItemClassData(int id);
    const std::map<int, ItemClassData>& GetDic() const { return dic; }

    void AddItem(int id, int num);
    /// Takes all of it or nothing.
    bool RemoveItem(int id, int num);

    void SaveCaChe();
    /// Updates the red dots that depend on materials.
    void IsRed();

protected:
    void OnInit() override;

private:
    void SetCount(ItemClassData& item, int count);

    ItemSaveData itemSaveData;
    std::map<int, ItemClassData> dic;
};
