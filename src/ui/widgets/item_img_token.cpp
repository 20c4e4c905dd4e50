/*
 * Shows an icon as either a given sprite or a default object, and can pop it in. IDoScaleAnime
 * starts a routine that sets the node's scale from a configured curve, frame by frame.
 */
#include "ui/widgets/item_img_token.h"

#include "data/tables/config_controller.h"
#include "engine/core/time.h"
#include "engine/tasks/routine.h"
#include "ui/widgets/g_image_size_adaptive.h"

namespace GAnimationContainer {
REGISTER_COMPONENT(StraightLineMember);
}
REGISTER_COMPONENT(Item_Img_Token);

void Item_Img_Token::Describe(Fields& fields)
{
    fields.Child("img_Token", img_Token);
    fields.Child("img_Default", img_Default);
    fields("scaleAniTime", scaleAniTime);
}

void Item_Img_Token::SetToken(const Sprite* sprite)
{
    img_Default->SetActive(sprite == nullptr);
    img_Token->node->SetActive(sprite != nullptr);
    if (sprite)
        img_Token->SetSprite(sprite);
}

void Item_Img_Token::IDoScaleAnime()
{
    // An earlier pop must end first, or two routines would set the same scale.
    Routine::StopAllOf(this);
    StartRoutine(this, PopIn());
}

Task<> Item_Img_Token::PopIn()
{
    const Curve& overshoot = ConfigController::Instance().animationCurConfig.value().overshoot_Bigger;
    // With a scaleAniTime of zero the loop is skipped, so nothing is divided by it and the scale
    // stays.
    for (float timer = 0; timer < scaleAniTime;) {
        const float scale = overshoot.Evaluate(timer / scaleAniTime);
        node->SetLocalScale({scale, scale});
        timer += Time::Delta();
        co_await NextFrame();
    }
}
