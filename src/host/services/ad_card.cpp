/*
 * Runs a card from Play until Close, one Advance per frame. Each frame adds to the elapsed time,
 * then either closes the card or poses the countdown, ring, button and moving parts from that time
 * alone.
 */
#include "host/services/ad_card.h"

#include "engine/core/numbers.h"
#include "engine/platform/input.h"
#include "engine/scene/fields.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

#include <numbers>

REGISTER_COMPONENT(AdCard);
REGISTER_COMPONENT(AdMotion);

namespace {
constexpr float kPressedScale = 0.93f;
}

void AdCard::Play(Callback<bool> callback)
{
    onClosed = std::move(callback);
    Pose();
    Foreground::SetCover(this);
}

void AdCard::Describe(Fields& fields)
{
    fields("seconds", seconds);
    fields.Child("countdown", countdown, "AdCountdown");
    fields.Child("ring", ring, "AdRing");
    fields.Child("closeButton", closeButton, "AdCloseBtn");
}

void AdCard::Advance(float realSeconds)
{
    elapsed += secondsPerFrame.value_or(realSeconds);
    // Checked before the close button, so a click on the last frame still counts as watched. It
    // also keeps Pose to times before the end.
    if (elapsed >= seconds)
        Close(true);
    else if (IsCloseClicked() || Input::WentDown(KeyCode::Escape))
        Close(false);
    else
        Pose();
}

void AdCard::Pose()
{
    // Rounded up: at 4.2 of 5 seconds it reads 1 and the ring is 0.16 full. It never reads 0.
    countdown->SetText(std::to_string(ToInt(std::ceil(seconds - elapsed))));
    ring->fillAmount = 1 - elapsed / seconds;
    closeButton->SetLocalScale(Vector2{1, 1} * (fingerOnClose ? kPressedScale : 1));
    for (AdMotion* motion : node->GetAllInTree<AdMotion>())
        motion->Pose(elapsed);
}

// A click needs the same finger to go down and to end on the button. Sliding off before letting go
// cancels it, and until then the finger keeps the button drawn pressed.
bool AdCard::IsCloseClicked()
{
    for (const Touch& touch : Input::Touches()) {
        const bool isOnButton = closeButton->GetRect()->WorldRect().Contains(touch.position);
        if (touch.phase == TouchPhase::Began && isOnButton) {
            fingerOnClose = touch.fingerId;
        } else if (touch.IsOver() && touch.fingerId == fingerOnClose) {
            fingerOnClose.reset();
            return touch.phase == TouchPhase::Ended && isOnButton;
        }
    }
    return false;
}

void AdCard::Close(bool isWatched)
{
    Destroy(node);
    // Lifted before the callback, which may want to show another ad; LocalAds refuses one while a
    // cover is up.
    Foreground::SetCover(nullptr);
    onClosed(isWatched);
}

void AdMotion::Pose(float time)
{
    // One full turn per period; a phase of 0.25 starts the sway at its far end.
    const float angle = 2 * std::numbers::pi_v<float> * (time / period + phase);
    const float wave = std::sin(angle);
    // With scroll 30 and repeat 100, after 4 seconds the part has gone 120 pixels and stands at
    // -20. Half the angle gives the hop a single arc per period.
    const Vector2 travel{-std::fmod(scroll * time, repeat), hop * std::abs(std::sin(angle / 2))};
    node->SetLocalPosition(rest + travel + sway * wave);
    node->SetLocalRotation(spin * time + swing * wave);
}

void AdMotion::Describe(Fields& fields)
{
    fields("scroll", scroll);
    fields("repeat", repeat);
    fields("spin", spin);
    fields("sway", sway);
    fields("swing", swing);
    fields("hop", hop);
    fields("period", period);
    fields("phase", phase);
}

void AdMotion::Created()
{
    // Pose sets the position from this point each time, so no error builds up.
    rest = node->LocalPosition();
}
