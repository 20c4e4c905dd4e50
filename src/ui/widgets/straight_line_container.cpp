/*
 * Flies pooled icons from a start to an end in one of two ways. DoTokenFlightAni launches them one
 * after another along a configured curve; DoFlightAni scatters them all around the start, then
 * sends them on. Both take icons through TakeIcon and give them back on landing, before the
 * callbacks run. InitSet must come first, since it supplies the pool, the curve and the `parent`
 * on which routines and homeward tweens run.
 */
#include "ui/widgets/straight_line_container.h"

#include "data/tables/config_controller.h"
#include "engine/core/numbers.h"
#include "engine/core/time.h"
#include "engine/draw/sprite.h"
#include "engine/scene/rect_transform.h"
#include "engine/tasks/routine.h"
#include "engine/tweens/tween.h"
#include "framework/core/utils.h"

namespace GAnimationContainer {
namespace {

constexpr int kIdleIcons = 10;
constexpr float kJitter = 0.2f * kPixelsPerUnit;
constexpr float kBurstReach = 1 * kPixelsPerUnit;
constexpr float kLongestStagger = 0.01f;

Vector2 Scattered(Vector2 point, float reach)
{
    return point + Utils::GetRandom(Vector2{-reach, -reach}, Vector2{reach, reach});
}

} // namespace

void StraightLineContainer::InitSet(RectTransform& holder, Item_Img_Token& icon)
{
    parent = &holder;
    animationCurConfig = ConfigController::Instance().GetAnimationCurConfig();
    if (!animationCurConfig)
        throw ContentError("Config/AnimationCurConfig.json: missing");
    tokenPool.emplace(Node::Create("parent_tokenPool", holder.node), &icon, kIdleIcons);
}

Item_Img_Token* StraightLineContainer::TakeIcon(const Flight& flight)
{
    Item_Img_Token* icon = tokenPool->GetObj();
    // A pooled icon still has the state of its last flight, so all of it is set again. The parent
    // comes first, because local scale is relative to it.
    icon->node->SetParent(flight.cusParent.Get());
    icon->node->SetLocalScale({1, 1});
    icon->node->SetPosition(flight.start);
    icon->SetToken(flight.sprite);
    icon->IDoScaleAnime();
    return icon;
}

void StraightLineContainer::DoTokenFlightAni(int num, Flight flight, Callback<> onEnd_Single,
                                             Callback<> onEnd_All)
{
    // The check also guards the division by `num` in LaunchInTurn. With no icons, neither callback
    // is called.
    if (num > 0)
        StartRoutine(parent.Get(), LaunchInTurn(num, flight, std::move(onEnd_Single), std::move(onEnd_All)));
}

/// The launches take the first half of the time, and each icon flies for half of it.
Task<> StraightLineContainer::LaunchInTurn(int num, Flight flight, Callback<> onEnd_Single,
                                           Callback<> onEnd_All)
{
    // For 1 second and 4 icons the gap is 1000 / 2 / 4 = 125 ms. The last icon leaves at about 375
    // ms, flies for 500 and lands at about 875.
    const int gapMilliseconds = ToInt(flight.time * 1000) / 2 / num;
    flight.time /= 2;
    for (int i = 1; i <= num; ++i) {
        // The flights are equally long, so the last icon launched carries `onEnd_All`; the others
        // get an empty callback.
        StartRoutine(parent.Get(),
                     _DoTokenFlightAni(flight, onEnd_Single, i == num ? onEnd_All : Callback<>()));
        co_await Seconds(static_cast<float>(gapMilliseconds) / 1000);
    }
}

Task<> StraightLineContainer::_DoTokenFlightAni(Flight flight, Callback<> onEnd_Single, Callback<> onEnd_All)
{
    const Ref<Item_Img_Token> icon = TakeIcon(flight);
    const Vector2 start = Scattered(flight.start, kJitter);
    // A flight time of 0 skips the loop and lands at once, which also avoids dividing by it.
    for (float elapsed = 0; elapsed < flight.time;) {
        // The clamp keeps a curve that overshoots from carrying the icon past either end.
        const float share = Clamp01(animationCurConfig->acceleration.Evaluate(elapsed / flight.time));
        // The icon may have gone during a wait; the clock runs on regardless, so the callbacks
        // still come.
        if (icon)
            icon->node->SetPosition(Lerp(start, flight.end, share));
        elapsed += Time::Delta();
        co_await NextFrame();
    }
    // Recycling first lets a callback that starts another flight reuse this icon.
    tokenPool->RecycleObj(icon.Get());
    onEnd_Single();
    onEnd_All();
}

void StraightLineContainer::DoFlightAni(int num, Flight flight, Callback<> onEnd_All)
{
    StartRoutine(parent.Get(), Burst(num, flight, std::move(onEnd_All)));
}

Task<> StraightLineContainer::Burst(int num, Flight flight, Callback<> onEnd_All)
{
    // Half the time goes on scattering and half on flying home: 1 second gives 0.5 each, plus the
    // short random gaps between departures.
    flight.time /= 2;
    std::vector<Ref<Item_Img_Token>> icons;
    for (int i = 0; i < num; ++i) {
        icons.emplace_back(TakeIcon(flight));
        Tween::Move(icons.back()->node, Scattered(flight.start, kBurstReach), flight.time);
    }
    // FlyHome starts from where an icon is, so the scatter gets its full time first.
    co_await Seconds(flight.time);
    // All fly equally long, so the last to leave is the last to land.
    for (const Ref<Item_Img_Token>& icon : icons) {
        // The address tells the last icon apart, which works because the loop variable is a
        // reference into `icons`.
        FlyHome(icon, flight, &icon == &icons.back() ? onEnd_All : Callback<>());
        co_await Seconds(Utils::GetRandom(0.f, kLongestStagger));
    }
}

void StraightLineContainer::FlyHome(Ref<Item_Img_Token> icon, const Flight& flight, Callback<> onEnd)
{
    const Vector2 from = icon ? icon->node->Position() : flight.start;
    const auto place = [icon, from, to = flight.end](float share) {
        if (icon)
            icon->node->SetPosition(Lerp(from, to, share));
    };
    // The tween belongs to `parent` and not to the icon, so losing the icon does not stop `onEnd`
    // from being called.
    Tween::Float(parent.Get(), 0, 1, flight.time, place)
        .SetEase(Ease::Linear)
        .OnComplete([this, icon, onEnd] {
            tokenPool->RecycleObj(icon.Get());
            onEnd();
        });
}

} // namespace GAnimationContainer
