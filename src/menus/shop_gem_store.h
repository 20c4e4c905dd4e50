#pragma once

#include "engine/scene/component.h"
#include "menus/day_watch.h"

class Button;
class Panel_MenuShop;
class Text;

/// The shop's section that pays gems for a few videos a day.
class ShopGemStore final : public Component {
public:
    void Init(Panel_MenuShop& tab);

    void Describe(Fields& fields) override;

private:
    void Started() override;
    void Enabled() override { refresh = true; }
    void Update() override;

    void Refresh();
    void OnVideoWatched();

    Ref<Panel_MenuShop> shop;
    Ref<Button> AD_Btn;
    Ref<Text> AD_Txt, ADCount_Txt;
    Ref<Node> GoldCenter;
    DayWatch day;
    bool refresh = false;
};
