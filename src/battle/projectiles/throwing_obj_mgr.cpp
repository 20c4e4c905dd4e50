/*
 * Lends out thrown objects by row id or name from a pool for each row, and sorts them back by the
 * id of the row they carry.
 */
#include "battle/projectiles/throwing_obj_mgr.h"

#include "data/tables/table_config_ctr.h"
#include "framework/sound/sound_manager.h"

REGISTER_COMPONENT(ThrowingObjMgr);

void ThrowingObjMgr::OnInit()
{
    lb_ThrowingObjConfig = &DesignTables().LB_ThrowingObjConfig;
    iD_Name_ObjPool.Load(lb_ThrowingObjConfig->DataList(), DesignTables().FileOf(*lb_ThrowingObjConfig),
                         Node::Create("throwingObj", node), {});
}

ThrowingObjBase* ThrowingObjMgr::GetThrowingObj(int id)
{
    return Take(lb_ThrowingObjConfig->GetById(id));
}

ThrowingObjBase* ThrowingObjMgr::GetThrowingObj(const std::string& name)
{
    return Take(lb_ThrowingObjConfig->GetByName(name));
}

ThrowingObjBase* ThrowingObjMgr::Take(const cfg::ThrowingObjData* row)
{
    ThrowingObjBase* thrown = iD_Name_ObjPool.Take(row);
    if (thrown)
        thrown->SetData(*row, this);
    return thrown;
}

void ThrowingObjMgr::Recycle(ThrowingObjBase* thrown)
{
    iD_Name_ObjPool.Recycle(thrown, thrown->throwingObjData->Id);
}

void ThrowingObjMgr::RecycleAll()
{
    iD_Name_ObjPool.RecycleAll();
    // Boom is what stops a throw's sound, so an object taken back with its fuse still burning
    // would leave it playing. The loop covers every row, whether or not anything of it was in the
    // air.
    for (const cfg::ThrowingObjData& row : lb_ThrowingObjConfig->DataList())
        SoundManager::Instance().StopSound(row.Audio, false);
}
