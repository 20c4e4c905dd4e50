/*
 * Runs the life cycle that monsters share between their pool and the battle. SetData supplies the
 * numbers, Refresh brings the monster to life with them, and damage from Hurt or SetHealth goes
 * through SettleLife to Dead, which ends in ResetData. isAlive gates damage, buffs and stuns, so a
 * dead monster ignores them. Subclasses add their part in hooks that run inside these steps.
 */
#include "battle/monsters/monster_base.h"

#include "battle/buffs/buff_handler.h"
#include "battle/buffs/buff_manager.h"
#include "battle/monsters/monster_hurt_part.h"
#include "data/tables/battle_rows.h"
#include "engine/core/numbers.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "framework/core/utils.h"
#include "ui/widgets/g_trans_bar.h"

REGISTER_COMPONENT(MonsterBase);

void MonsterBase::Describe(Fields& fields)
{
    fields("hurtEnum", hurtEnum);
    fields("selfHurtEnum", selfHurtEnum);
    fields.Own("m_rigidbody2D", m_rigidbody2D);
    fields.Own("m_body", m_body);
    fields.Child("gTransBar", gTransBar);
    fields.Child("buffHandler", buffHandler);
    fields.Child("buffTransParent", buffTransParent, "buffHandler");
    // Runs inside the base's Describe, so a subclass's children are declared before the fields
    // that its own Describe adds after this call.
    OnFind(fields);
}

MonsterBase* MonsterBase::OwnerOf(const Collider& collider)
{
    const RigidBody* body = collider.Body();
    return body ? body->node->Get<MonsterBase>() : nullptr;
}

void MonsterBase::Init()
{
    for (MonsterHurtPart* part : node->GetAllInTree<MonsterHurtPart>(true)) {
        part->SetData(this);
        monsterHurtParts.emplace_back(part);
    }
    buffHandler->InitSet(this, buffTransParent.Get(), &BuffManager::Instance());
    OnInit();
}

void MonsterBase::SetData(IMonsterCreater* creater, const cfg::MonsterData* row)
{
    monsterCreater = creater;
    monsterData = row;
    maxLife = row->Life;
    attack = row->LBHurtData.Damage;
}

void MonsterBase::Refresh()
{
    WarnIfRefreshedInactive(*node);
    // Listeners of the last life go here, so whoever wants this life's hits has to subscribe after
    // Refresh.
    onHit.Clear();
    onDead.Clear();
    isAlive = true;
    life = maxLife;
    SetSolid(true);
    ShedBuffs();
    RefreshBar();
    OnRefresh();
}

void MonsterBase::ResetData()
{
    // Cleared before the buffs are shed: a Release made while they end then stops at SetStun's
    // check and cannot wake a dead monster.
    isAlive = false;
    life = 0;
    SetSolid(false);
    ShedBuffs();
}

void MonsterBase::SetSolid(bool solid)
{
    for (const Ref<MonsterHurtPart>& part : monsterHurtParts)
        solid ? part->SetEnable() : part->SetDisable();
    m_body->SetEnabled(solid);
}

void MonsterBase::ShedBuffs()
{
    // The buffs go first: each undoes its own effect as it ends.
    buffHandler->RemoveAll();
    speedMul = 1;
    isStun = false;
}

void MonsterBase::Recycle()
{
    if (isAlive)
        ResetData();
    monsterCreater->Recycle(this);
}

void MonsterBase::Hurt(const Damage& damage)
{
    if (!isAlive)
        return;
    life = SaturatingSubtract(life, damage.damage);
    onHit(this, damage);
    OnHit(damage);
    SettleLife();
}

// `hp` is the amount to take off, not the new life: 30 with an `hp` of 10 leaves 20. Unlike Hurt,
// it reports no hit.
void MonsterBase::SetHealth(int hp)
{
    if (!isAlive)
        return;
    life = SaturatingSubtract(life, hp);
    SettleLife();
}

void MonsterBase::SettleLife()
{
    RefreshBar();
    // A listener of the hit may have killed it already.
    if (isAlive && life <= 0)
        Dead();
}

void MonsterBase::Kill()
{
    if (isAlive && node->IsActive())
        Dead();
}

void MonsterBase::Dead()
{
    onDead(this);
    OnDead();
    ResetData();
}

void MonsterBase::SetLayer(LayerMask layerMask)
{
    OnSetLayer(Utils::LayerMaskToLayer(layerMask));
}

void MonsterBase::OnSetLayer(int layerMask)
{
    m_body->node->SetLayer(layerMask);
    for (const Ref<MonsterHurtPart>& part : monsterHurtParts)
        part->node->SetLayer(layerMask);
}

void MonsterBase::AddBuff(int id)
{
    if (isAlive)
        buffHandler->AddBuff(id);
}

void MonsterBase::AddBuff(BuffBase* buff)
{
    if (isAlive)
        buffHandler->AddBuff(buff);
    else if (buff)
        buffHandler->Refuse(*buff);
}

void MonsterBase::AddForce(Vector2 force, bool isClearVelocity)
{
    if (isClearVelocity)
        m_rigidbody2D->SetVelocity({});
    m_rigidbody2D->AddForce(force);
}

void MonsterBase::SetStun(bool stunned)
{
    if (!isAlive)
        return;
    isStun = stunned;
    OnSetStun(stunned);
}

void MonsterBase::Hold()
{
    // Holds nest: of two Holds and then two Releases, only the first Hold and the last Release
    // reach SetStun.
    if (++holds == 1)
        SetStun(true);
}

void MonsterBase::Release()
{
    if (--holds == 0)
        SetStun(false);
}

void MonsterBase::SetLifeMul(float mul_Life, float mul_Attack)
{
    // Multiplies the present numbers, so a second call compounds: 100 by 1.5 and then by 2 is 300.
    // Life is refilled to the new maximum.
    life = maxLife = ToInt(static_cast<float>(maxLife) * mul_Life);
    attack = ToInt(static_cast<float>(attack) * mul_Attack);
}

void MonsterBase::RefreshBar()
{
    if (maxLife != 0)
        gTransBar->SetValue(static_cast<float>(life) / static_cast<float>(maxLife));
}

float MonsterBase::WalkingSpeed() const
{
    // A Speed of 100, a speedMul of 0.5 and a step of 0.02 s give 1.
    return monsterData->Speed * speedMul * Time::kFixedDelta;
}

void MonsterBase::Strike(IHurt* target)
{
    Damage& damage = Damage::GetTempDamage();
    damage.SetValue(attack, 0, nullptr);
    target->Hurt(damage);
}

Vector2 MonsterBase::OverheadPoint() const
{
    constexpr float kAboveBar = 0.4f;
    const Node& bar = *gTransBar->node;
    // The offset grows with the bar: at height 3 and scale 2 the point is at 3.8.
    return {node->Position().x, bar.Position().y + kAboveBar * bar.LocalScale().y};
}
