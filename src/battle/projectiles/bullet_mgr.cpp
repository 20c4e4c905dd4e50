/*
 * Hands out bullets by row id or name and takes them back into the pool of their row. A bullet
 * gets its row and creator the first time it is taken and keeps them afterwards.
 */
#include "battle/projectiles/bullet_mgr.h"

#include "data/tables/table_config_ctr.h"

REGISTER_COMPONENT(BulletMgr);

void BulletMgr::OnInit()
{
    lB_BulletConfig = &DesignTables().LB_BulletConfig;
    iD_Name_ObjPool.Load(lB_BulletConfig->DataList(), DesignTables().FileOf(*lB_BulletConfig),
                         Node::Create("bulletParent", node), {});
}

BulletBase* BulletMgr::GetBullet(int id)
{
    return Take(lB_BulletConfig->GetById(id));
}

BulletBase* BulletMgr::GetBullet(const std::string& name)
{
    return Take(lB_BulletConfig->GetByName(name));
}

BulletBase* BulletMgr::Take(const cfg::BulletData* row)
{
    BulletBase* bullet = iD_Name_ObjPool.Take(row);
    if (bullet && !bullet->isSetData)
        bullet->SetData(*row, Damage::one, this);
    return bullet;
}

void BulletMgr::Recycle(BulletBase* bullet)
{
    // The row stored by SetData names the pool, so only a bullet that came through Take can be
    // returned here.
    iD_Name_ObjPool.Recycle(bullet, bullet->bulletData->Id);
}
