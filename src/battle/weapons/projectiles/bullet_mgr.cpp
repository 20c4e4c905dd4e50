/*
 * Hands out pooled bullets by table id or name and takes them back. Both lookups meet in Take, and
 * the pools are keyed by row id.
 */
#include "battle/weapons/projectiles/bullet_mgr.h"

#include "data/tables/table_config_ctr.h"
#include "framework/core/quellan_debug.h"

REGISTER_COMPONENT(BulletMgr);

void BulletMgr::OnInit()
{
    lB_BulletConfig = &DesignTables().LB_BulletConfig;
    AddRowPools(iD_Name_ObjPool, lB_BulletConfig->DataList(), "Prefabs/Bullet/",
                Node::Create("bulletParent", node),
                [](const auto& row) { QuellanDebug::LogError("找不到子弹" + row.Name); });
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
    BulletBase* bullet = TakeForRow(iD_Name_ObjPool, row);
    // A bullet that comes back from the pool keeps its data, so this is done only once for each.
    if (bullet && !bullet->isSetData)
        bullet->SetData(*row, Damage::one, this);
    return bullet;
}

void BulletMgr::Recycle(BulletBase* bullet)
{
    // The key comes from the bullet's own data, which Take has set.
    iD_Name_ObjPool.Recycle(bullet, bullet->bulletData->Id);
}
