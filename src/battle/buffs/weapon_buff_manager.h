#pragma once

#include "battle/buffs/buff_interfaces.h"
#include "data/tables/tables.h"
#include "framework/core/vessa_singleton.h"

/// Hands buffs to weapons, and knows which ones a weapon may be offered.
class WeaponBuffManager : public Game::VessaSingleton<WeaponBuffManager>, public IBuffCreater {
public:
    BuffBase* GetBuff(int id, int level) override;
    void RecycleBuff(BuffBase* buff) override;

    /// In table order: the weapon's plain buffs not yet owned, and the next link of each of its chains.
    std::vector<const cfg::WeaponBuffData*> GetBuffDatasWithWeapon(int weaponid,
                                                                   const std::vector<int>& ownBuffs) const;

private:
    void OnInit() override;

    const cfg::LB_WeaponBuffConfig* lb_WeaponBuffConfig = nullptr;
};
