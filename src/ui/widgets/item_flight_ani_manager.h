#pragma once

#include "engine/core/signal.h"
#include "framework/core/vessa_singleton.h"

struct Sprite;

namespace GAnimationContainer {
class StraightLineContainer;
}

/// Flies icons from where something was gained to its counter. Points are in the interface's world, that
/// is in screen pixels; the icons are drawn below `cusParent`, and are gold coins without a sprite.
class ItemFlightAniManager final : public Game::VessaSingleton<ItemFlightAniManager> {
public:
    /// One icon after another: half as many as `num`, or four when that is above four and `isNumLimit`.
    void DdTokenFlightAni(int num, float time, Vector2 start, Vector2 end, Node* cusParent, bool isNumLimit,
                          const Sprite* sprite = nullptr, Callback<> onEnd_Single = {},
                          Callback<> onEnd_All = {}, bool isMask = false);
    /// `num` icons burst out, fly off together and land with a jingle.
    void DoFlightAni(int num, float time, Vector2 start, Vector2 end, Node* cusParent,
                     const Sprite* sprite = nullptr, Callback<> onEnd_All = {});

private:
    void OnInit() override;

    std::shared_ptr<GAnimationContainer::StraightLineContainer> straightLineContainer_Token;
    Ref<Node> parent_UI;
};
