#pragma once

#include "battle/projectiles/bullet_base.h"
#include "framework/core/pools/row_pools.h"
#include "framework/core/vessa_singleton.h"

namespace cfg {
template<class Row>
class ListTable;
}

/// One pool of bullets for each row of the bullet table.
class BulletMgr : public Game::VessaSingleton<BulletMgr>, public IBulletCreater {
public:
    /// Null for a row whose template is missing.
    BulletBase* GetBullet(int id);
    BulletBase* GetBullet(const std::string& name);
    void Recycle(BulletBase* bullet) override;
    void RecycleAll() { iD_Name_ObjPool.RecycleAll(); }

private:
    void OnInit() override;
    BulletBase* Take(const cfg::BulletData* row);

    const cfg::ListTable<cfg::BulletData>* lB_BulletConfig = nullptr;
    RowPools<BulletBase> iD_Name_ObjPool;
};
