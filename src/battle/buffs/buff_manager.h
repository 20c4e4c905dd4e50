#pragma once

#include "battle/buffs/buff_base.h"
#include "framework/core/vessa_singleton.h"

/// Hands out monster buffs, set up from their rows.
class BuffManager final : public Game::VessaSingleton<BuffManager>, public IBuffCreater {
public:
    BuffBase* GetBuff(int id, int level) override;
    void RecycleBuff(BuffBase* buff) override;

private:
    void OnInit() override {}
};
