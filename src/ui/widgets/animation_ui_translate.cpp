#include "ui/widgets/animation_ui_translate.h"

#include "engine/tweens/tween.h"

Animation_UITranslate::Animation_UITranslate(RectTransform* rect, Vector2 dir, Node* mask)
    : rectTransform(rect), dir(dir), mask(mask), maskPos(mask ? mask->Position() : Vector2{})
{
}

void Animation_UITranslate::Play(Callback<> before, Callback<> after)
{
    if (!MayPlay())
        return;
    before();
    rectTransform->SetAnchoredPosition(rectTransform->Size() * dir);
    SlideTo({}, std::move(after));
}

void Animation_UITranslate::PlayBack(Callback<> before, Callback<> after)
{
    if (!MayPlay())
        return;
    before();
    SlideTo(rectTransform->Size() * dir, std::move(after));
}

void Animation_UITranslate::SlideTo(Vector2 position, Callback<> after)
{
    if (mask)
        mask->SetPosition(maskPos);
    Tween::AnchoredMove(rectTransform.Get(), position, duration).OnComplete(std::move(after));
}
