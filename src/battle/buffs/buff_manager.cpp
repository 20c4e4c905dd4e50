#include "battle/buffs/buff_manager.h"

#include "battle/buffs/buff_load_helper.h"
#include "data/tables/table_config_ctr.h"

REGISTER_COMPONENT(BuffManager);

BuffBase* BuffManager::GetBuff(int id, int level)
{
    BuffBase* buff = BuffLoadHelper::Instance().GetBuff(id);
    if (!buff)
        return nullptr;
    if (!buff->isInit)
        buff->InitSet(BuffBaseData(DesignTables().LB_BuffConfig.Get(id)));
    buff->SetCustomLevel(level);
    return buff;
}

void BuffManager::RecycleBuff(BuffBase* buff)
{
    BuffLoadHelper::Instance().RecycleBuff(buff);
}
