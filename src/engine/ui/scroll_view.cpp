/*
 * Moves the content by finger, wheel or its own momentum, and springs it back when it lies outside
 * its range. A drag writes the position directly, while LateUpdate measures how far the content
 * went and turns that into the velocity on which Coast carries it after release. Since the
 * listeners are told from that same measurement, moves made by any route are reported once a
 * frame.
 */
#include "engine/ui/scroll_view.h"

#include "engine/core/time.h"
#include "engine/scene/fields.h"
#include "engine/ui/graphic.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/rect_clip.h"

REGISTER_COMPONENT(ScrollView);

namespace {

constexpr float kWheelPixels = 140;
/// Pixels a second below which the content stops.
constexpr float kRestSpeed = 20;
/// How far the content can be pulled past its end, at most.
constexpr float kMostStretch = 400;

// Rates of exponential decay, per second.
constexpr float kFriction = 2.5f;
// Slows the velocity while the content is past its end; the spring rate below shrinks the
// overshoot itself.
constexpr float kFrictionPastEnd = 30;
constexpr float kSpringRate = 12;
constexpr float kFingerSmoothing = 25;

// Turns a finger's pull past the end into a smaller shift that nears kMostStretch but never
// reaches it. A pull of 800 shows as 800 * 400 / 1600 = 200.
float Stretch(float pull)
{
    return pull * kMostStretch / (std::abs(pull) + 2 * kMostStretch);
}

// The inverse of Stretch: 200 gives back 800. The lower limit on the divisor avoids dividing by
// zero at full stretch.
float PullFor(float stretch)
{
    return stretch * 2 * kMostStretch / std::max(kMostStretch - std::abs(stretch), 1.f);
}

} // namespace

RectTransform* ScrollView::Viewport() const
{
    return content->node->Parent()->GetRect();
}

// The content's position falls as the normalized one rises, so it is measured back from the
// range's maximum. An axis without room to move reports left or top, and content pulled past its
// end gives values outside 0 to 1.
Vector2 ScrollView::NormalizedPosition() const
{
    const Rect range = Range();
    const Vector2 way = range.max - content->node->LocalPosition();
    return {range.Width() > 0 ? way.x / range.Width() : 0, range.Height() > 0 ? way.y / range.Height() : 1};
}

void ScrollView::SetNormalizedPosition(Vector2 position)
{
    const Vector2 now = content->node->LocalPosition();
    content->node->SetLocalPosition(now + AlongFreeAxes(Range().PointAt(Vector2{1, 1} - position) - now));
    StopMovement();
}

void ScrollView::OnPotentialDrag(PointerEvent&)
{
    StopMovement();
}

void ScrollView::OnBeginDrag(PointerEvent& event)
{
    // The first finger keeps the content until it lets go; others are ignored.
    if (draggingFinger || !IsInteractable())
        return;
    draggingFinger = event.fingerId;
    // Content caught while past its end is already stretched, so the stretch is undone here;
    // otherwise OnDrag would apply it twice and the content would jump. The finger's position of
    // the last frame is used so that this frame's movement still counts.
    const Vector2 inRange = NearestInRange(content->node->LocalPosition());
    const Vector2 stretch = content->node->LocalPosition() - inRange;
    grip = inRange + Vector2{PullFor(stretch.x), PullFor(stretch.y)} -
           ScreenToLocal(*Viewport()->node, event.position - event.delta);
}

void ScrollView::OnDrag(PointerEvent& event)
{
    if (draggingFinger != event.fingerId)
        return;
    const Vector2 now = content->node->LocalPosition();
    // A locked axis keeps its present position, which NearestInRange also leaves alone.
    const Vector2 wanted = now + AlongFreeAxes(ScreenToLocal(*Viewport()->node, event.position) + grip - now);
    const Vector2 inRange = NearestInRange(wanted);
    content->node->SetLocalPosition(inRange +
                                    Vector2{Stretch(wanted.x - inRange.x), Stretch(wanted.y - inRange.y)});
}

void ScrollView::OnEndDrag(PointerEvent& event)
{
    if (draggingFinger == event.fingerId)
        draggingFinger.reset();
}

void ScrollView::OnScroll(PointerEvent& event)
{
    if (!IsInteractable())
        return;
    // Scrolling away from the player moves the content down, towards its top. The wheel moves it
    // sideways only when vertical movement is off, and never past an end.
    const Vector2 step = (vertical ? Vector2{0, -1} : Vector2{1, 0}) * (event.scroll * kWheelPixels);
    content->node->SetLocalPosition(NearestInRange(content->node->LocalPosition() + AlongFreeAxes(step)));
    StopMovement();
}

void ScrollView::Describe(Fields& fields)
{
    Control::Describe(fields);
    fields.Child("content", content, "Content");
    fields("horizontal", horizontal);
    fields("vertical", vertical);
}

void ScrollView::Created()
{
    Node* viewport = content->node->Parent();
    // GetRect is called for its effect of adding a missing rectangle. The touchable graphic lets a
    // finger between the items hit the viewport, from which events climb to this component.
    viewport->GetOrAdd<RectClip>()->GetRect();
    viewport->GetOrAdd<Graphic>()->raycastTarget = true;
    // Keeps the first LateUpdate from taking the starting position for a movement.
    lastPosition = content->node->LocalPosition();
}

void ScrollView::Disabled()
{
    // Events go to live components only, so the end of this drag may not arrive, and a remembered
    // finger would block later ones.
    draggingFinger.reset();
    StopMovement();
}

void ScrollView::LateUpdate()
{
    const float seconds = Time::RealDelta();
    if (!draggingFinger)
        Coast(seconds);
    const Vector2 moved = content->node->LocalPosition() - lastPosition;
    lastPosition = content->node->LocalPosition();
    // The old velocity's weight decays with time, to about 37% after 0.04 seconds. A finger that
    // rests before lifting thus leaves little speed to coast on.
    if (draggingFinger && seconds > 0)
        velocity = Lerp(moved / seconds, velocity, std::exp(-kFingerSmoothing * seconds));
    if (moved != Vector2{})
        onValueChanged(NormalizedPosition());
}

// Runs at rest too, so content left out of range by a change of size also springs back. Within
// half a unit of the end it snaps there.
void ScrollView::Coast(float seconds)
{
    const Vector2 position = content->node->LocalPosition() + velocity * seconds;
    const Vector2 inRange = NearestInRange(position);
    const Vector2 stretch = (position - inRange) * std::exp(-kSpringRate * seconds);
    content->node->SetLocalPosition(stretch.SquaredLength() < 0.25f ? inRange : inRange + stretch);

    velocity = velocity * std::exp(-(position == inRange ? kFriction : kFrictionPastEnd) * seconds);
    if (velocity.Length() < kRestSpeed)
        StopMovement();
}

Vector2 ScrollView::AlongFreeAxes(Vector2 vector) const
{
    return {horizontal ? vector.x : 0, vertical ? vector.y : 0};
}

// The minimum aligns the upper right corners and the maximum the lower left. In a viewport from
// -200 to 200, content 1000 high with its pivot on top ranges from 200 to 800. For content 300
// high the maximum would be 100, below the minimum, so both become 200 and it rests at the top.
Rect ScrollView::Range() const
{
    const Rect view = Viewport()->LocalRect();
    const Vector2 scale = content->node->LocalScale();
    const Vector2 least = view.max - content->LocalRect().max * scale;
    const Vector2 most = view.min - content->LocalRect().min * scale;
    return {{std::min(least.x, most.x), least.y}, {most.x, std::max(least.y, most.y)}};
}

Vector2 ScrollView::NearestInRange(Vector2 position) const
{
    const Rect range = Range();
    return {horizontal ? std::clamp(position.x, range.min.x, range.max.x) : position.x,
            vertical ? std::clamp(position.y, range.min.y, range.max.y) : position.y};
}
