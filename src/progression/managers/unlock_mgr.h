#pragma once

#include "framework/core/singleton.h"

/// What the levels won so far have opened.
class UnlockMgr : public Game::Singleton<UnlockMgr> {
public:
    /// The boss tab opens with the first common win.
    bool IsUnlockBoss() const;
    /// The main-weapon tab opens once the boss mode has left its first level.
    bool IsUnlockWeapon() const;
    /// The current boss may be fought.
    bool IsCurrentBoss() const;
    /// The boss mode may advance to this level: its common level has been won.
    bool IsMaxLevelBoss(int id) const;
};
