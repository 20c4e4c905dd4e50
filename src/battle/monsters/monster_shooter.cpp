/*
 * Sets up the monsters that shoot, and picks where their shots go. Walker and flier share one set
 * of states and differ in two overrides: the shooting state they make and the way they aim. Both
 * need the car and a target before they can aim.
 */
#include "battle/monsters/monster_shooter.h"

#include "battle/monsters/monster_shooter_states.h"
#include "engine/scene/fields.h"
#include "framework/core/utils.h"

REGISTER_COMPONENT(Monster_Shooter);
REGISTER_COMPONENT(Monster_Shooter_Fly);

namespace {

/// From the car's origin up to its deck.
constexpr Vector2 kAimLift{0, 1.5f};

Vector2 CarPosition()
{
    return (*Monster_Shooter::car)->Position();
}

Vector2 RiderPosition(const MonsterBase& hunter)
{
    return hunter.monsterTarget->GetHurtTrans()->Position();
}

} // namespace

void Monster_Shooter::Describe(Fields& fields)
{
    Monster_Basic::Describe(fields);
    fields("bulletid", bulletid);
}

void Monster_Shooter::OnFind(Fields& fields)
{
    Monster_Basic::OnFind(fields);
    fields.Child("trans_Shoot", trans_Shoot);
}

void Monster_Shooter::AddStates()
{
    AddState(Monster_ShooterState::Shooting, MakeShootingState());
    // Takes the common Walk key, so a change to Walk lands in the shooter's own approach.
    AddState(Monster_BasicState::Walk, std::make_unique<Monster_Shooter_Walk>(this));
    AddCommonStates();
}

std::unique_ptr<State_FSM> Monster_Shooter::MakeShootingState()
{
    return std::make_unique<Monster_Shooter_Shooting>(this);
}

Vector2 Monster_Shooter::GetAimPos() const
{
    // With the car at y 0 and the rider at 4, a share of 0.5 gives 2, and the lift makes it 3.5.
    return Lerp(CarPosition(), RiderPosition(*this), Utils::GetRandom(0.05f, 1.f)) + kAimLift;
}

std::unique_ptr<State_FSM> Monster_Shooter_Fly::MakeShootingState()
{
    return std::make_unique<Monster_Shooter_Shooting_Fly>(this);
}

Vector2 Monster_Shooter_Fly::GetAimPos() const
{
    // Runs from the rider to the car and adds no lift: with the same heights, a share of 0.25
    // gives 3.
    return Lerp(RiderPosition(*this), CarPosition(), Utils::GetRandom(0.f, 0.99f));
}
