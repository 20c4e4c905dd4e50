#pragma once

#include "battle/projectiles/throwing_obj_base.h"
#include "framework/core/pools/row_pools.h"
#include "framework/core/vessa_singleton.h"

namespace cfg {
template<class Row>
class ListTable;
}

/// One pool for each row of the throwing object table.
class ThrowingObjMgr : public Game::VessaSingleton<ThrowingObjMgr>, public IThrowingObjCreater {
public:
    /// Null for a row whose template is missing. Place it, then Trigger it.
    ThrowingObjBase* GetThrowingObj(int id);
    ThrowingObjBase* GetThrowingObj(const std::string& name);
    void Recycle(ThrowingObjBase* thrown) override;
    void RecycleAll();

private:
    void OnInit() override;
    ThrowingObjBase* Take(const cfg::ThrowingObjData* row);

    const cfg::ListTable<cfg::ThrowingObjData>* lb_ThrowingObjConfig = nullptr;
    RowPools<ThrowingObjBase> iD_Name_ObjPool;
};
