/*
 * Turns a finger's place along the track into a value and shows that value through the fill and
 * the handle. Presses and drags both end in SetValue, which limits the value, redraws and then
 * notifies.
 */
#include "engine/ui/slider.h"

#include "engine/scene/fields.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"

REGISTER_COMPONENT(Slider);

float Slider::NormalizedValue() const
{
    return maxValue > minValue ? Clamp01((value - minValue) / (maxValue - minValue)) : 0;
}

void Slider::SetValue(float newValue, bool notify)
{
    // Rounding comes before the limits, so a fractional limit can still be the result. Should the
    // range be reversed, minValue wins.
    newValue = std::max(minValue, std::min(wholeNumbers ? std::round(newValue) : newValue, maxValue));
    const bool changed = std::exchange(value, newValue) != newValue;
    ShowValue();
    if (changed && notify)
        onValueChanged(value);
}

void Slider::OnDrag(PointerEvent& event)
{
    // The track is the parent of the handle, or else of the fill, because their anchors are shares
    // of that parent.
    const RectTransform* mover = (handle ? handle : fill).Get();
    const RectTransform* track = mover ? mover->node->Parent()->GetRect() : GetRect();
    if (!IsInteractable() || !track || track->Size().x <= 0)
        return;
    const float x = ScreenToLocal(*track->node, event.position).x - track->LocalRect().min.x;
    // On a track 200 wide, 50 from the left in a range of 0 to 10 gives 2.5, or 3 in whole
    // numbers. SetValue holds a finger beyond the ends.
    SetValue(Lerp(minValue, maxValue, x / track->Size().x));
}

void Slider::ShowValue()
{
    const float share = NormalizedValue();
    if (auto* image = fill ? fill->node->Get<Image>() : nullptr; image && image->fill != Image::Fill::None)
        image->fillAmount = share;
    else if (fill)
        fill->SetAnchors({0, fill->Anchors().min.y}, {share, fill->Anchors().max.y});
    if (handle)
        handle->SetAnchors({share, handle->Anchors().min.y}, {share, handle->Anchors().max.y});
}

void Slider::Describe(Fields& fields)
{
    Control::Describe(fields);
    fields("minValue", minValue);
    fields("maxValue", maxValue);
    fields("value", value);
    fields("wholeNumbers", wholeNumbers);
    fields("fill", fill);
    fields("handle", handle);
}
