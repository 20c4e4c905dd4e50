#pragma once

#include "engine/core/object.h"
#include "framework/core/singleton.h"

#include <map>

class Node;
class WeaponBase;

/// Pools the rider's guns.
class PlayerWeaponMgr : public Game::Singleton<PlayerWeaponMgr> {
public:
    /// Null, with an error logged, for an id without a template.
    WeaponBase* Get(int id);
    void Recycle(WeaponBase* weaponBase);

private:
    void OnInit() override;

    std::map<int, Ref<Node>> weaponDic;
};
