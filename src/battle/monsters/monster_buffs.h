#pragma once

#include "battle/buffs/buff_base.h"

/// A buff on a monster. Its hooks do nothing unless it overrides them.
class MonsterBuff : public BuffBaseAdapted<IBuffable_Monster> {
protected:
    MonsterBase& Monster() const { return *customBuffable->GetMonster(); }

    void OnInit() override {}
    void OnSetData(IBuffable_Monster*) override {}
    void OnReadParams(const cfg::Params&) override {}
    void OnFinish() override {}
    void UpdateBuff() override {}
};

/// Hurts once a second, by a share of the attack of whoever lit it.
class Buff_M_Burn final : public MonsterBuff {
private:
    void OnReadParams(const cfg::Params& paramsDic) override;
    void OnReadCustomParams(const cfg::Params& paramsDic) override;
    void OnRun() override { timer = 0; }
    void UpdateBuff() override;

    float timer = 0;
    float harm = 0;
    int atk = 0;
};

/// Holds the monster still.
class Buff_M_Stun : public MonsterBuff {
private:
    void OnRun() override;
    void OnFinish() override;
};

class Buff_M_Frozen final : public Buff_M_Stun {};

/// Scales the monster's speed by "value".
class Buff_M_SpeedCut final : public MonsterBuff {
private:
    void OnReadParams(const cfg::Params& paramsDic) override;
    void OnRun() override;
    void OnFinish() override;

    float value = 1;
    float appliedValue = 1;
    float speedMulBefore = 1;
};

/// Goes off when the monster dies. The blast is only for show: it hurts nothing.
class Buff_M_SelfBoom final : public MonsterBuff {
private:
    void OnReadParams(const cfg::Params& paramsDic) override;
    void OnRun() override;
    void OnFinish() override;
    void Boom(MonsterBase* monster);

    int harm = 0;
};
