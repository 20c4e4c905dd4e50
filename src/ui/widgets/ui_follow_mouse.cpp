/*
 * Drags a rectangle along its free axes and, if asked to, sends it to one of its ends on release.
 * OnBeginDrag records the distance between pointer and rectangle, PositionFollow adds it to each
 * later pointer position, and OnEndDrag decides by speed or by place which end Snap goes to.
 * Pointer positions are pixels while the limits are canvas units, so tSize converts between them;
 * SetData has to supply it wherever the two differ.
 */
#include "ui/widgets/ui_follow_mouse.h"

#include "engine/core/time.h"
#include "engine/platform/screen.h"
#include "engine/scene/fields.h"

REGISTER_COMPONENT(UIFollowMouse);

namespace {
constexpr float kSnapSeconds = 0.38f;
}

void Read(JsonValue json, DirEnum& dirEnum)
{
    // ReadEnum gets names without values, so they have to stay in the order of the enumerators.
    ReadEnum(
        json, dirEnum,
        {"UP", "DOWN", "LEFT", "RIGHT", "FORWARD", "BACK", "UPDOWN", "LEFTRIGHT", "FORWARDBACK", "EVERY"});
}

void UIFollowMouse::SetData(RectTransform* rect, DirEnum dir, Vector2 max, Vector2 min,
                            Vector2 canvasActiveSize, bool autoOffset)
{
    userRectTrans = rect;
    dirEnum = dir;
    Max = max;
    Min = min;
    isAutoOffset = autoOffset;
    // A canvas 1080 wide on a screen of 2160 pixels gives 0.5. The factor is not refreshed when
    // the screen changes size later.
    tSize = {canvasActiveSize.x / Screen::Size().x, canvasActiveSize.y / Screen::Size().y};
}

void UIFollowMouse::PlaySetMax()
{
    // Starting at the opposite end lets an UPDOWN drawer travel the whole way, wherever it was
    // before.
    userRectTrans->SetAnchoredPosition({userRectTrans->AnchoredPosition().x, Min.y});
    Snap(true);
}

void UIFollowMouse::PlaySetMin()
{
    userRectTrans->SetAnchoredPosition({userRectTrans->AnchoredPosition().x, Max.y});
    Snap(false);
}

void UIFollowMouse::OnBeginDrag(PointerEvent& event)
{
    StopTweens();
    OnOnDrag();
    moveTime_2D = {event.position, Time::RealNow()};
    // Measured last, from wherever StopTweens and the listeners of OnOnDrag leave the rectangle.
    ReSetOffset(event.position);
}

void UIFollowMouse::OnEndDrag(PointerEvent& event)
{
    PositionFollow(event.position);
    const MoveTime_2D start = std::exchange(moveTime_2D, {});
    if (!isAutoOffset)
        return;
    // Movement across the drawer's axis is zeroed, so a sideways swipe on an UPDOWN drawer is no
    // flick.
    const Vector2 movement = AlongFreeAxes(event.position - start.vector2);
    // By default 50 pixels in 0.2 seconds is a flick and follows its direction, while 50 pixels in
    // a full second is judged by position.
    if (Time::RealNow() - start.timer < triggerOffsetTimer && movement.Length() > triggerOffsetDis)
        AutoOffset_Speed(movement);
    else
        AutoOffset_Pos(event.position);
}

void UIFollowMouse::Describe(Fields& fields)
{
    fields("dirEnum", dirEnum);
    fields("Max", Max);
    fields("Min", Min);
    fields("isAutoOffset", isAutoOffset);
    fields.Own("userRectTrans", userRectTrans);
    fields("autoOffsetRange_Out", autoOffsetRange_Out);
    fields("triggerOffsetDis", triggerOffsetDis);
    fields("triggerOffsetTimer", triggerOffsetTimer);
}

void UIFollowMouse::Started()
{
    AfterOffsetMin.Add({this, &UIFollowMouse::StopTweens});
}

void UIFollowMouse::ReSetOffset(Vector2 pointer)
{
    // With the rectangle at y -600, the pointer at 300 and a factor of 0.5, the offset is -750;
    // moving the pointer to 700 then gives -400.
    offset_Follow = userRectTrans->AnchoredPosition() - pointer * tSize;
}

void UIFollowMouse::PositionFollow(Vector2 pointer)
{
    const Vector2 wanted = pointer * tSize + offset_Follow;
    // The upper limit is applied last, so it wins if Min should exceed Max.
    const Vector2 held{std::min(std::max(wanted.x, Min.x), Max.x),
                       std::min(std::max(wanted.y, Min.y), Max.y)};
    if (dirEnum != DirEnum::EVERY || (wanted.x < Max.x && held.x > Min.x))
        userRectTrans->SetAnchoredPosition(AlongFreeAxes(held, userRectTrans->AnchoredPosition()));
}

void UIFollowMouse::AutoOffset_Speed(Vector2 movement)
{
    Snap((dirEnum == DirEnum::LEFTRIGHT ? movement.x : movement.y) >= 0);
}

void UIFollowMouse::AutoOffset_Pos(Vector2 pointer)
{
    // With Min -600, Max 0 and a factor of 0.5 the boundary is -300: a release at -250 goes to
    // Max, as does one exactly on the boundary. The unclamped position is used.
    const Vector2 past = pointer * tSize + offset_Follow - (Min + Max) * autoOffsetRange_Out;
    Snap((dirEnum == DirEnum::LEFTRIGHT ? past.x : past.y) >= 0);
}

void UIFollowMouse::Snap(bool toMax)
{
    const bool hasEnds = dirEnum == DirEnum::LEFTRIGHT || dirEnum == DirEnum::UPDOWN;
    // The fixed axis keeps its present coordinate, so the tween moves the drawer along one axis
    // only.
    if (hasEnds)
        tempPos = AlongFreeAxes(toMax ? Max : Min, userRectTrans->AnchoredPosition());
    // Two snaps at once would pull the rectangle towards different targets.
    snap.Kill();
    snap = Tween::AnchoredMove(userRectTrans.Get(), tempPos, kSnapSeconds);
    if (hasEnds)
        snap.OnComplete(Callback<>(this, [this, toMax] { (toMax ? AfterOffsetMax : AfterOffsetMin)(); }));
}

Vector2 UIFollowMouse::AlongFreeAxes(Vector2 moved, Vector2 base) const
{
    const bool isFree = dirEnum == DirEnum::EVERY;
    return {isFree || dirEnum == DirEnum::LEFTRIGHT ? moved.x : base.x,
            isFree || dirEnum == DirEnum::UPDOWN ? moved.y : base.y};
}
