/*
 * Shows a value as the width of one bar, with a second bar that trails behind it. SetValue scales
 * the first at once and starts the stopwatch, which Update drives and which ends in Follow.
 */
#include "framework/widgets/g_trans_bar.h"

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
    IsBarHide();
}

void GTransBar::Started()
{
    if (!isInit)
        Init();
}

void GTransBar::Update()
{
    stopWatch.Update();
}

void GTransBar::SetValue(float value)
{
    if (!isInit)
        Init();
    // Limits to 0 to 1: 1.7 becomes 1, while -0.2 and NaN become 0.
    value = value > 0 ? std::min(value, 1.f) : 0;
    bar->SetLocalScale({value, bar->LocalScale().y});
    // Changes during a wait share it, and Follow then reads the latest scale.
    if (!stopWatch.isRun)
        stopWatch.Restart();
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
