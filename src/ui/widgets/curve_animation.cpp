#include "ui/widgets/curve_animation.h"

#include "engine/core/time.h"
#include "engine/scene/fields.h"

REGISTER_COMPONENT(CurveAnimation);

void CurveAnimation::Describe(Fields& fields)
{
    fields("curve", curve);
    fields("cycleTime", cycleTime);
    fields("pos_Start", pos_Start);
    fields("pos_End", pos_End);
    fields("rotate_Start", rotate_Start);
    fields("rotate_End", rotate_End);
    fields("scale_Start", scale_Start);
    fields("scale_End", scale_End);
}

void CurveAnimation::Update()
{
    value = curve.Evaluate(cycleTime > 0 ? timer / cycleTime : 1);
    const float t = Clamp01(value);
    node->SetLocalPosition(Lerp(pos_Start, pos_End, t));
    node->SetLocalRotation(Lerp(rotate_Start, rotate_End, t));
    node->SetLocalScale(Lerp(scale_Start, scale_End, t));
    timer += Time::Delta();
    if (timer > cycleTime)
        timer -= cycleTime;
}
