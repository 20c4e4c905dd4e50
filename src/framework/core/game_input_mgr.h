#pragma once

#include "framework/core/g_screen_drag_input.h"
#include "framework/core/vessa_singleton.h"

/// Where the guns find the finger that aims them.
class GameInputMgr : public Game::VessaSingleton<GameInputMgr> {
public:
    Ref<G_ScreenDragInput> screenDragInput;

    void SetScreenDragInput(G_ScreenDragInput* input) { screenDragInput = input; }

protected:
    void OnInit() override {}
};
