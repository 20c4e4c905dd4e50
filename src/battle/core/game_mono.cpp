/*
 * Guards OnInit so that it runs once, and sets isRun before the hooks, so that they already see
 * the new state.
 */
#include "battle/core/game_mono.h"

#include "engine/scene/component_registry.h"

REGISTER_COMPONENT(GameMono);

void GameMono::Init()
{
    if (!std::exchange(isInit, true))
        OnInit();
}

void GameMono::Run()
{
    isRun = true;
    OnRun();
}

void GameMono::Stop()
{
    isRun = false;
    OnStop();
}
