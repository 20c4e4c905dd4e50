/*
 * Sizes a widget's own rectangle from another one or against a limit. GSetSize copies at the start
 * and, if asked, in LateUpdate; UISizeFollow copies when the size it last took has changed;
 * UIMaxSize checks once, a frame after its start.
 */
#include "ui/widgets/size_followers.h"

#include "engine/scene/fields.h"
#include "engine/scene/scene.h"
#include "engine/tasks/routine.h"
#include "ui/widgets/axis_field.h"

REGISTER_COMPONENT(GSetSize);
REGISTER_COMPONENT(UISizeFollow);
REGISTER_COMPONENT(UIMaxSize);

void GSetSize::Refresh()
{
    Vector2 size = aim->Size();
    if (isNotAnyDirection) {
        // The layout must run first, so that the side kept is current. With a horizontal axis, an
        // aim of 300 x 50 and an own size of 120 x 80 give 300 x 80.
        Layout::RebuildNow(aim->node);
        size = GetRect()->Size();
        Along(axis, size) = Along(axis, aim->Size());
    }
    GetRect()->SetSize(size);
    if (isFollowScale)
        node->SetLocalScale(aim->node->LocalScale());
}

void GSetSize::Describe(Fields& fields)
{
    fields.Child("aim", aim);
    fields("isUpdate", isUpdate);
    fields("isNotAnyDirection", isNotAnyDirection);
    fields("axis", axis);
    fields("isFollowScale", isFollowScale);
}

void GSetSize::LateUpdate()
{
    if (isUpdate && aim)
        Refresh();
}

void UISizeFollow::Describe(Fields& fields)
{
    fields("follow", follow);
}

void UISizeFollow::Update()
{
    // Differences below 0.00001 do not count as a change.
    if (follow && (follow->Size() - followerRect).SquaredLength() >= 1e-10f) {
        followerRect = follow->Size();
        GetRect()->SetSize(followerRect);
    }
}

void UIMaxSize::Describe(Fields& fields)
{
    fields("max", max);
    fields.Own("fitter", fitter);
}

void UIMaxSize::Started()
{
    StartRoutine(this, Limit());
}

Task<> UIMaxSize::Limit()
{
    fitter->SetEnabled(false);
    co_await NextFrame();
    fitter->SetEnabled(true);
    // The width is compared right below, so the fit has to happen now.
    Layout::RebuildNow(node);
    // With a `max` of 400, a width of 520 is cut to 400, while 400 itself keeps its fitter.
    if (const auto widest = static_cast<float>(max); GetRect()->Size().x > widest) {
        // It lives to the end of the frame, and would fit the object once more.
        fitter->SetEnabled(false);
        Destroy(fitter.Get());
        GetRect()->SetSize({widest, GetRect()->Size().y});
    }
}
