/*
 * Draws a copy from the loader's pools, readies it for the level asked, and later returns it to
 * the same loader.
 */
#include "battle/buffs/buff_manager.h"

#include "battle/buffs/buff_load_helper.h"
#include "data/tables/table_config_ctr.h"

REGISTER_COMPONENT(BuffManager);

BuffBase* BuffManager::GetBuff(int id, int level)
{
    return ReadyBuff(BuffLoadHelper::Instance().GetBuff(id), DesignTables().LB_BuffConfig, id, level);
}

void BuffManager::RecycleBuff(BuffBase* buff)
{
    BuffLoadHelper::Instance().RecycleBuff(buff);
}
