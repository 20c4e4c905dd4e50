#pragma once

#include "engine/core/signal.h"

/// A gun that the player may aim by dragging.
class IAuto_Man_Switch {
public:
    virtual void SetAuto_Man(bool isAuto) = 0;

protected:
    ~IAuto_Man_Switch() = default;
};

/// A gun that announces its shots.
class IWeaponShootListen {
public:
    virtual Signal<>& onShoot() = 0;

protected:
    ~IWeaponShootListen() = default;
};
