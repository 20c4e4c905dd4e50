#include "ui/widgets/btn_down_up_anim.h"

#include "engine/scene/fields.h"
#include "engine/tweens/tween.h"

REGISTER_COMPONENT(BtnDownUpAnim);

void BtnDownUpAnim::Describe(Fields& fields)
{
    fields("scale", scale);
}

void BtnDownUpAnim::Created()
{
    uIEvent = UIEventListener::Get(node);
    uIEvent->onPress = {this, &BtnDownUpAnim::OnPress};
    InitScale = node->LocalScale();
}

void BtnDownUpAnim::OnPress(Node&, bool isDown, PointerEvent&)
{
    constexpr float kSeconds = 0.2f;
    Tween::KillAllOf(node);
    Tween::Scale(node, InitScale * (isDown ? scale : 1), kSeconds);
}
