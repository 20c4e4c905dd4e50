/*
 * Keeps the life, bar and body of a hurtable object in step with its run. Hurt lowers the life and
 * calls Kill at 0, and Kill ends in Stop, which makes a carried body static.
 */
#include "battle/core/hurt_mono.h"

#include "engine/core/numbers.h"
#include "engine/physics/physics.h"
#include "engine/scene/fields.h"
#include "ui/widgets/g_trans_bar.h"

REGISTER_COMPONENT(HurtMono);

void HurtMono::Describe(Fields& fields)
{
    fields.OptionalChild("gTransBar", gTransBar);
    fields("selfHurtEnum", selfHurtEnum);
}

void HurtMono::OnInit()
{
    OnHurtMonoInit();
    SetFalling(false);
}

void HurtMono::OnRefresh()
{
    WarnIfRefreshedInactive(*node);
    isAlive = true;
    life = maxLife;
    RefreshBar();
    OnHurtMonoRefresh();
    SetFalling(false);
}

void HurtMono::OnRun()
{
    OnHurtMonoRun();
    SetFalling(true);
}

void HurtMono::OnStop()
{
    OnHurtMonoStop();
    SetFalling(false);
}

void HurtMono::SetFalling(bool falls)
{
    if (carriedBody)
        carriedBody->SetType(falls ? BodyType::Dynamic : BodyType::Static);
}

void HurtMono::Hurt(const Damage& damage)
{
    if (!isAlive)
        return;
    // Saturating keeps a huge hit from wrapping round to positive life. Life 5 less 9999 is -9994
    // in OnHurt; Kill then sets it to 0.
    life = SaturatingSubtract(life, damage.damage);
    RefreshBar();
    OnHurt(damage);
    if (life <= 0)
        Kill();
}

void HurtMono::Kill()
{
    life = 0;
    RefreshBar();
    // Cleared before OnDead, so that a Hurt from one of its listeners returns at once.
    isAlive = false;
    OnDead();
    Stop();
}

void HurtMono::RefreshBar()
{
    // The casts avoid integer division: 50 of 200 gives 0.25, not 0.
    if (maxLife != 0 && gTransBar)
        gTransBar->SetValue(static_cast<float>(life) / static_cast<float>(maxLife));
}
