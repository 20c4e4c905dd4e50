/*
 * Draws a progress segment that is made of several images and may end in a chest. SetValue and
 * SetFull set the fills and, at full, swap the closed chest for the open one through OnFull.
 * SetBox has to come beforehand, since OnFull goes by the flag it stores.
 */
#include "battle/hud/single_bar_loader.h"

#include "engine/scene/fields.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"

REGISTER_COMPONENT(SingleBarLoader);

void SingleBarLoader::Describe(Fields& fields)
{
    fields("bars", bars);
    fields.OptionalChild("followImage", followImage);
    fields.Child("endMark", endMark);
    fields.Child("obj_BoxOpen", obj_BoxOpen);
    fields.Child("obj_BoxClose", obj_BoxClose);
}

void SingleBarLoader::SetValue(float value)
{
    // Widths are read below, so the layout has to be current first.
    Layout::RebuildAll();
    float total = 0;
    for (const Ref<Image>& bar : bars)
        total += bar->GetRect()->Size().x;

    // Widths of 100 and 300 at 0.5 give 200 to spend: the first bar fills, and the second gets 100
    // / 300.
    float left = total * value;
    for (const Ref<Image>& bar : bars) {
        const float width = bar->GetRect()->Size().x;
        if (left <= width) {
            bar->fillAmount = width > 0 ? left / width : 0;
            break;
        }
        bar->fillAmount = 1;
        left -= width;
    }

    if (followImage)
        followImage->fillAmount = value >= 1 ? 1 : 0;
    if (value >= 1)
        OnFull();
}

void SingleBarLoader::SetFull()
{
    FillAll(1);
    OnFull();
}

void SingleBarLoader::SetEndMarkScale(float scale)
{
    endMark->SetLocalScale({scale, scale});
}

void SingleBarLoader::FillAll(float amount)
{
    for (const Ref<Image>& bar : bars)
        bar->fillAmount = amount;
    if (followImage)
        followImage->fillAmount = amount;
}

void SingleBarLoader::SetBox(bool hasBox)
{
    isBox = hasBox;
    obj_BoxClose->SetActive(hasBox);
    obj_BoxOpen->SetActive(false);
}

void SingleBarLoader::OnFull()
{
    obj_BoxClose->SetActive(false);
    obj_BoxOpen->SetActive(isBox);
}
