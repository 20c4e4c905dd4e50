#pragma once

#include "ui/windows/window_opener.h"

class KqGray;
class LevelClassData;
class Text;

/// The boss tab: the current boss, the damage kept from earlier tries, and the way into the fight.
class Panel_MenuBoss final : public BaseWindow {
public:
    static constexpr UIResPathAttribute kResPath{"UIPrefabs/Panel_MenuBoss/Panel_MenuBoss"};

    void Describe(Fields& fields) override;

private:
    void OnInitProperty(UIWindowProperty& property) override;
    void OnShow(const UIWindowContextData& data) override;
    void OnClickCollider(Node& button) override;

    void RefreshDamage();
    void RefreshEntry();

    Ref<Text> BossKey_Txt, Propress_Txt, BossTitle_Txt, HintTxt;
    Ref<Image> Propress_Img, Icon;
    Ref<KqGray> BossBtn;
    LevelClassData* levelClassData = nullptr;
};
