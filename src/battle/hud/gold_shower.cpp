/*
 * Writes the gold amount into the counter and pops it with each write; while hidden, the counter
 * takes the number without the pop.
 */
#include "battle/hud/gold_shower.h"

#include "engine/scene/fields.h"
#include "engine/tweens/tween.h"
#include "engine/ui/text.h"

REGISTER_COMPONENT(GoldShower);

void GoldShower::Describe(Fields& fields)
{
    fields.Child("trans_Gold", trans_Gold);
    fields.Child("txt_GoldNum", txt_GoldNum);
    fields("scaleAniTime", scaleAniTime);
}

void GoldShower::SetNum(int num)
{
    shown = num;
    txt_GoldNum->SetText(std::to_string(num));
    DoScaleAnime();
}

void GoldShower::DoScaleAnime()
{
    if (!node->IsActiveInHierarchy())
        return;
    // A pop still running would go on setting the scale against the new one.
    Tween::KillAllOf(node);
    node->SetLocalScale({0.9f, 0.9f});
    Tween::Scale(node, 1, scaleAniTime);
}

Vector2 GoldShower::GetGoldImgPos() const
{
    return trans_Gold->Position();
}
