/*
 * Answers what is unlocked by comparing the level that each mode has reached, read from LevelMgr
 * at every call, so nothing here needs refreshing or saving.
 */
#include "progression/managers/unlock_mgr.h"

#include "progression/save/level_mgr.h"

namespace {

int LevelOf(LevelEnum mode)
{
    return LevelMgr::Instance().GetLevelClassData(mode).levelId;
}

} // namespace

bool UnlockMgr::IsUnlockBoss() const
{
    return LevelOf(LevelEnum::Common) > 1;
}

bool UnlockMgr::IsUnlockWeapon() const
{
    return LevelOf(LevelEnum::Boss) > 1;
}

bool UnlockMgr::IsCurrentBoss() const
{
    return IsMaxLevelBoss(LevelOf(LevelEnum::Boss));
}

bool UnlockMgr::IsMaxLevelBoss(int id) const
{
    return LevelClassData::IsBossLevelOpen(id);
}
