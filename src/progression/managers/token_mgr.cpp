/*
 * Keeps the currency counts and writes them to their record. AddToken and RemoveToken both end in
 * SetCount, which stores the number, raises the refresh event, saves and updates the red dots of
 * the shop, equipment and weapons.
 */
#include "progression/managers/token_mgr.h"

#include "data/tables/table_config_ctr.h"
#include "engine/core/numbers.h"
#include "framework/core/event_dispatcher.h"
#include "framework/core/quellan_debug.h"
#include "progression/managers/equip_mgr.h"
#include "progression/managers/shop_mgr.h"
#include "progression/managers/weapon_mgr.h"
#include "progression/save/record_store.h"

void TokenMgr::OnInit()
{
    tokenSaveData = ReadRecord<TokenSaveData>(CacheDefine::tokenData);
    for (const cfg::TokenData& row : DesignTables().LB_TokeConfig.DataList()) {
        // Indexing creates an entry for a currency that the record lacks. The TokenClassData in
        // `dic` refers to this entry, which stays in place because map nodes do not move, so
        // changes made through `dic` reach the saved data.
        TokenSaveNum& entry = tokenSaveData.dic[row.Id];
        entry.id = row.Id;
        dic.emplace(row.Id, entry);
    }
}

int TokenMgr::GetTokenNum(int id) const
{
    const auto found = dic.find(id);
    return found == dic.end() ? 0 : found->second.tokenSaveNum.num;
}

TokenClassData* TokenMgr::GetTokenClassData(int id)
{
    if (const auto found = dic.find(id); found != dic.end())
        return &found->second;
    QuellanDebug::LogError("货币错误Id:" + std::to_string(id));
    return nullptr;
}

void TokenMgr::AddToken(int id, int num)
{
    if (TokenClassData* token = GetTokenClassData(id))
        SetCount(*token, SaturatingAdd(token->tokenSaveNum.num, num));
}

bool TokenMgr::RemoveToken(int id, int num)
{
    TokenClassData* token = GetTokenClassData(id);
    // An unknown id or a short balance leaves the count untouched and raises no event.
    if (!token || !IsNum(id, num))
        return false;
    SetCount(*token, token->tokenSaveNum.num - num);
    return true;
}

void TokenMgr::SetCount(TokenClassData& token, int count)
{
    token.tokenSaveNum.num = count;
    EventDispatcher::Instance().TriggerEvent(EventNameDataBase::RefreshToken);
    SaveCaChe();
    IsRed();
}

void TokenMgr::SaveCaChe()
{
    WriteRecord(CacheDefine::tokenData, tokenSaveData);
}

void TokenMgr::IsRed()
{
    ShopMgr::Instance().IsRed();
    EquipMgr::Instance().IsRed();
    WeaponMgr::Instance().IsRed();
}
