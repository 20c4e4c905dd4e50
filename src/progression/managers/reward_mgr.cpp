/*
 * Turns table amounts and item records into checks, grants and payments, and passes them to the
 * managers that hold the counts. Single amounts go through GetItemStruct, which fills in names,
 * pictures and the held count, while amount lists are first merged by CompoundList. Granting and
 * taking then run entry by entry, but a cost list is tested as a whole before anything is taken.
 * No counts are stored here; they live in the token, item, equipment and level managers.
 */
#include "progression/managers/reward_mgr.h"

#include "data/localization/localization_mgr.h"
#include "data/tables/table_config_ctr.h"
#include "engine/core/numbers.h"
#include "framework/core/quellan_debug.h"
#include "progression/managers/equip_mgr.h"
#include "progression/managers/item_mgr.h"
#include "progression/managers/token_mgr.h"
#include "progression/save/level_mgr.h"
#include "ui/widgets/kq_tool.h"
#include "ui/widgets/ui_helper.h"

#include <algorithm>

using cfg::ItemType;

namespace {

using Kind = std::pair<ItemType, int>;

const Sprite* MainSprite(const std::string& name)
{
    return UIHelper::GetSprite("Main", name);
}

bool IsLevelMode(int id)
{
    return id == static_cast<int>(LevelEnum::Common) || id == static_cast<int>(LevelEnum::Boss);
}

// These types are plain counts, so entries with the same type and id can be added up. Weapons and
// equipment are not, and stay one entry apiece.
bool IsCounted(ItemType type)
{
    return type == ItemType::None || type == ItemType::Token || type == ItemType::Item;
}

} // namespace

// The type decides which table `id` is looked up in. For currencies and items, `numStore` is the
// count held at the time of the call, so a record built before a grant keeps the earlier count.
ItemStruct RewardMgr::GetItemStruct(int itemType, int id, int num) const
{
    const cfg::Tables& tables = DesignTables();
    ItemStruct item;
    item.itemType = static_cast<ItemType>(itemType);
    item.id = id;
    item.num = num;

    switch (item.itemType) {
    case ItemType::None:
        // For gold the id is a level mode, not a table row; with another id the name is not set.
        if (IsLevelMode(id))
            item.name = static_cast<LevelEnum>(id) == LevelEnum::Boss ? "Boss关卡金币" : "正常关卡金币";
        break;
    case ItemType::Token:
        item.name = LocalizationMgr::GetString(tables.LB_TokeConfig[id].Name);
        item.numStore = TokenMgr::Instance().GetTokenNum(id);
        item.icon = MainSprite("token_" + std::to_string(id));
        break;
    case ItemType::Weapon:
        item.name = LocalizationMgr::GetString(tables.LB_WeaponConfig[id].Name);
        break;
    case ItemType::Item: {
        const cfg::ItemData& row = tables.LB_ItemConfig[id];
        item.name = LocalizationMgr::GetString(row.Name);
        item.numStore = ItemMgr::Instance().GetItemNum(id);
        item.icon = MainSprite(row.IconPath);
        if (row.ItemType == cfg::ItemUpType::WeaponUp)
            item.bg = MainSprite(row.BgIconPath);
        break;
    }
    case ItemType::Equip: {
        const cfg::EquipData& row = tables.LB_EquipConfig[id];
        const int rarity = static_cast<int>(row.EquipType);
        item.name = LocalizationMgr::GetString(row.Name);
        item.equipType = row.EquipType;
        item.bg = KqTool::GetCommonSprite(rarity);
        item.icon = MainSprite(cfg::ToString(row.PlayerEquipType));
        item.equipRewardBg = MainSprite("ui_shangcheng_tanchuang_pinzhi" + std::to_string(rarity));
        break;
    }
    }
    return item;
}

ItemStruct RewardMgr::GetItemStruct(const cfg::LB_ItemType& amount) const
{
    return GetItemStruct(static_cast<int>(amount.Type), amount.Id, amount.Num);
}

std::vector<ItemStruct> RewardMgr::CompoundList(const Amounts& amounts) const
{
    std::vector<ItemStruct> items;
    std::map<Kind, int> caChe;
    for (const cfg::LB_ItemType& amount : amounts) {
        if (IsCounted(amount.Type)) {
            // A new key starts at 0, so 30 and 20 of token 4 end as one entry of 50.
            int& sum = caChe[{amount.Type, amount.Id}];
            sum = SaturatingAdd(sum, amount.Num);
        } else {
            items.push_back(GetItemStruct(amount));
        }
    }
    for (const auto& [kind, sum] : caChe)
        items.push_back(GetItemStruct(static_cast<int>(kind.first), kind.second, sum));
    // Merged entries were appended after the uncounted ones. The stable sort keeps that order
    // between entries that compare equal.
    std::stable_sort(items.begin(), items.end());
    return items;
}

bool RewardMgr::IsUse(int itemType, int id, int num) const
{
    const auto type = static_cast<ItemType>(itemType);
    if (type == ItemType::Item)
        return ItemMgr::Instance().IsNum(id, num);
    if (type == ItemType::Token)
        return TokenMgr::Instance().IsNum(id, num);
    // Gold, weapons and equipment end up here, so a cost that names one of them is refused.
    QuellanDebug::LogWarningFormat("请添加相关道具类型{0}道具Id{1}", cfg::ToString(type), id);
    return false;
}

bool RewardMgr::IsUse(const ItemStruct& item) const
{
    return IsUse(static_cast<int>(item.itemType), item.id, item.num);
}

bool RewardMgr::IsUse(const cfg::LB_ItemType& amount) const
{
    return IsUse(static_cast<int>(amount.Type), amount.Id, amount.Num);
}

bool RewardMgr::IsUse(const Amounts& amounts) const
{
    return std::ranges::all_of(amounts, [this](const cfg::LB_ItemType& amount) { return IsUse(amount); });
}

bool RewardMgr::IsUseTotal(const Amounts& amounts) const
{
    std::map<Kind, long long> totals;
    return std::ranges::all_of(amounts, [&](const cfg::LB_ItemType& amount) {
        // Each entry is tested against the running total of its kind. With 100 of a token held and
        // two entries of 60, the first tests 60 and passes, the second tests 120 and fails, though
        // each alone would pass. The sum is 64-bit, so a total beyond int is refused instead of
        // wrapping.
        const long long total = totals[{amount.Type, amount.Id}] += amount.Num;
        return std::in_range<int>(total) &&
               IsUse(static_cast<int>(amount.Type), amount.Id, static_cast<int>(total));
    });
}

// Gold goes to the level mode named by the id. Equipment is added as one piece whatever `num`
// says, and a weapon matches no branch, so nothing is granted for it.
void RewardMgr::Add(const ItemStruct& item)
{
    if (item.itemType == ItemType::None && IsLevelMode(item.id))
        LevelMgr::Instance().GetLevelClassData(static_cast<LevelEnum>(item.id)).SetGold(item.num);
    else if (item.itemType == ItemType::Token)
        TokenMgr::Instance().AddToken(item.id, item.num);
    else if (item.itemType == ItemType::Item)
        ItemMgr::Instance().AddItem(item.id, item.num);
    else if (item.itemType == ItemType::Equip)
        EquipMgr::Instance().AddEquip(item.id);
}

void RewardMgr::Add(const std::vector<ItemStruct>& items)
{
    for (const ItemStruct& item : items)
        Add(item);
}

void RewardMgr::Present(const std::vector<ItemStruct>& items, Callback<> onClose)
{
    // Granting comes first, so listeners to the announcement already find the new counts in the
    // managers.
    Add(items);
    (*onPresent)(items, std::move(onClose));
}

void RewardMgr::Remove(const ItemStruct& item)
{
    if (item.itemType == ItemType::Token)
        TokenMgr::Instance().RemoveToken(item.id, item.num);
    else if (item.itemType == ItemType::Item)
        ItemMgr::Instance().RemoveItem(item.id, item.num);
    else if (item.itemType == ItemType::Equip)
        EquipMgr::Instance().RemoveEquip(item.id);
}

void RewardMgr::Remove(const std::vector<ItemStruct>& items)
{
    for (const ItemStruct& item : items)
        Remove(item);
}

bool RewardMgr::Remove(const Amounts& cost)
{
    // Removal works entry by entry and could stop halfway, so the whole cost is tested beforehand.
    // An empty cost passes and returns true with nothing taken.
    if (!IsUseTotal(cost))
        return false;
    Remove(CompoundList(cost));
    return true;
}
