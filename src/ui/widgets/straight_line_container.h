#pragma once

#include "engine/core/signal.h"
#include "framework/core/pools/g_obj_pool_with_pop_list.h"
#include "ui/widgets/item_img_token.h"

struct AnimationCurConfig;

namespace GAnimationContainer {

/// A pool of icons and the two ways they fly. A flight cannot be called off; it goes on unseen when its
/// window hides, since rewards wait for its end.
class StraightLineContainer {
public:
    struct Flight {
        /// Seconds until the last icon lands.
        float time;
        Vector2 start, end;
        Ref<Node> cusParent;
        const Sprite* sprite;
    };

    /// Flights end with `holder`, below which the idle icons wait. Throws when the curves are missing.
    void InitSet(RectTransform& holder, Item_Img_Token& icon);

    /// One icon after another.
    void DoTokenFlightAni(int num, Flight flight, Callback<> onEnd_Single, Callback<> onEnd_All);
    /// All icons burst out, then fly.
    void DoFlightAni(int num, Flight flight, Callback<> onEnd_All);
    bool isAnyFly() const { return !tokenPool->GetOutlist().empty(); }

private:
    Item_Img_Token* TakeIcon(const Flight& flight);
    Task<> LaunchInTurn(int num, Flight flight, Callback<> onEnd_Single, Callback<> onEnd_All);
    Task<> _DoTokenFlightAni(Flight flight, Callback<> onEnd_Single, Callback<> onEnd_All);
    Task<> Burst(int num, Flight flight, Callback<> onEnd_All);
    void FlyHome(Ref<Item_Img_Token> icon, const Flight& flight, Callback<> onEnd);

    Ref<Component> parent;
    std::optional<GObjPool_WithPopList<Item_Img_Token>> tokenPool;
    const AnimationCurConfig* animationCurConfig = nullptr;
};

} // namespace GAnimationContainer
