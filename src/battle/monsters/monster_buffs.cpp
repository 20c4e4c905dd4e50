/*
 * Implements what the buffs do to the monster that carries them. Parameters are read into fields
 * first, and OnRun, UpdateBuff and OnFinish then work from those fields. What OnRun changes on the
 * monster, OnFinish takes back, so the two have to stay in pairs.
 */
#include "battle/monsters/monster_buffs.h"

#include "battle/monsters/monster_base.h"
#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/core/time.h"
#include "engine/scene/component_registry.h"

REGISTER_COMPONENT(MonsterBuff);
REGISTER_COMPONENT(Buff_M_Burn);
REGISTER_COMPONENT(Buff_M_Stun);
REGISTER_COMPONENT(Buff_M_Frozen);
REGISTER_COMPONENT(Buff_M_SpeedCut);
REGISTER_COMPONENT(Buff_M_SelfBoom);

void Buff_M_Burn::OnReadParams(const cfg::Params& paramsDic)
{
    // A missing key leaves the field as it was.
    if (const std::string* text = paramsDic.GetOrDefault("harmPerSecond"))
        harm = ParseFloat(*text);
}

void Buff_M_Burn::OnReadCustomParams(const cfg::Params& paramsDic)
{
    if (const std::string* text = paramsDic.GetOrDefault("atk"))
        atk = ParseInt(*text);
}

void Buff_M_Burn::UpdateBuff()
{
    timer += Time::Delta();
    if (timer <= 1)
        return;
    // Takes off one second instead of clearing, so the remainder counts: 1.25 leaves 0.25. A long
    // frame still hurts once, and later updates catch up.
    timer -= 1;
    Damage& damage = Damage::GetTempDamage();
    // With harm 0.5 and atk 40, the hit is 20.
    damage.SetValue(ToInt(harm * static_cast<float>(atk)), 0, Monster().node);
    Monster().Hurt(damage);
}

void Buff_M_Stun::OnRun()
{
    Monster().Hold();
}

void Buff_M_Stun::OnFinish()
{
    Monster().Release();
}

void Buff_M_SpeedCut::OnReadParams(const cfg::Params& paramsDic)
{
    value = ParseFloat(paramsDic.at("value"));
}

void Buff_M_SpeedCut::OnRun()
{
    // Kept apart from value, so that OnFinish undoes the factor really applied even if the
    // parameters are read again meanwhile.
    appliedValue = value;
    speedMulBefore = Monster().speedMul;
    Monster().speedMul *= value;
}

void Buff_M_SpeedCut::OnFinish()
{
    // Dividing rounds, and cannot undo a slow to 0; it is only needed when something else has acted since.
    float& speedMul = Monster().speedMul;
    // Repeats the multiplication of OnRun, so exact equality works. From 1 with a factor of 0.5, a
    // speed still at 0.5 goes back to 1; if another slow has made it 0.4, dividing gives 0.8.
    const bool isUntouched = speedMul == speedMulBefore * appliedValue;
    speedMul = isUntouched || appliedValue == 0 ? speedMulBefore : speedMul / appliedValue;
}

void Buff_M_SelfBoom::OnReadParams(const cfg::Params& paramsDic)
{
    harm = ParseInt(paramsDic.at("harm"));
}

void Buff_M_SelfBoom::OnRun()
{
    Monster().onDead.Add({this, &Buff_M_SelfBoom::Boom});
}

void Buff_M_SelfBoom::OnFinish()
{
    Monster().onDead.Remove({this, &Buff_M_SelfBoom::Boom});
}

void Buff_M_SelfBoom::Boom(MonsterBase* monster)
{
    Damage::GetTempDamage().SetValue(harm, 0, monster->node);
    Log::Info("我爆炸了！");
}
