#pragma once

#include "engine/scene/component.h"
#include "menus/day_watch.h"
#include "menus/summon_offer.h"

class RectTransform;

/// The shop's summon section: the summon level above the ways to draw.
class ShopSummon final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Started() override;
    void Enabled() override;
    void Disabled() override;
    void Update() override;

    void SetRefresh() { refresh = true; }
    void RefreshLevel();
    void OfferVideo();

    SummonOffer offer;
    Ref<Text> Lv_Txt;
    Ref<RectTransform> Progress_Img;
    Ref<Button> TipsBtn;
    /// Of the full bar.
    float progressWidth = 0;
    DayWatch day;
    bool refresh = false;
};
