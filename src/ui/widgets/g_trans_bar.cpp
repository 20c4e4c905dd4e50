/*
 * Shows a value as the horizontal scale of a bar, with a second bar catching up later. SetValue
 * scales the front bar and starts a stopwatch, Update advances it, and its finish calls Follow,
 * which tweens tempBar to the front bar's scale.
 */
#include "ui/widgets/g_trans_bar.h"

#include "engine/scene/fields.h"
#include "engine/tweens/tween.h"

REGISTER_COMPONENT(GTransBar);

void GTransBar::Describe(Fields& fields)
{
    fields("isAutoFullHide", isAutoFullHide);
    fields.Child("allBarParent", allBarParent);
    fields.OptionalChild("bg", bg);
    fields.Child("tempBar", tempBar);
    fields.Child("bar", bar);
}

void GTransBar::Init()
{
    isInit = true;
    stopWatch.Reset();
    stopWatch.onFinish = {this, &GTransBar::Follow};
    SetResting(true);
    IsBarHide();
}

void GTransBar::Started()
{
    // SetValue may have run Init already; a second one would reset the watch it started.
    if (!isInit)
        Init();
}

/// A stopped watch stands still until the next hit, and a crowd carries a bar on every monster.
void GTransBar::Update()
{
    stopWatch.Update();
    SetResting(!stopWatch.isRun);
}

void GTransBar::SetValue(float value)
{
    if (!isInit)
        Init();
    value = value > 0 ? std::min(value, 1.f) : 0;
    bar->SetLocalScale({value, bar->LocalScale().y});
    // Further hits do not prolong the wait. Going from 1 to 0.8 and 0.6 within it gives one tween,
    // to 0.6.
    if (!stopWatch.isRun) {
        stopWatch.Restart();
        SetResting(false);
    }
    IsBarHide();
}

void GTransBar::IsBarHide()
{
    if (isAutoFullHide)
        allBarParent->SetActive(bar->LocalScale().x != 1);
}

void GTransBar::Follow()
{
    Tween::Scale(tempBar.Get(), {bar->LocalScale().x, tempBar->LocalScale().y}, whiteLifeReduceTime);
}
