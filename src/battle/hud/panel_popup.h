#pragma once

#include "progression/save/save_records.h"
#include "ui/windows/window_opener.h"

class LevelClassData;
class Text;
struct Damage;

/// The level's title, and in boss mode the damage that the boss has taken over all tries.
class Panel_Popup final : public BaseWindow {
public:
    static constexpr UIResPathAttribute kResPath{"UIPrefabs/Panel_Popup/Panel_Popup"};

    void SetDamage(const Damage& damage);
    /// Starts from the damage kept from earlier tries.
    void SetBossPropress();
    void SetBossPropress(float propress);

    void Describe(Fields& fields) override;

private:
    void OnInitProperty(UIWindowProperty&) override {}
    void OnAfterShow(const UIWindowContextData& data) override;
    void OnRefreshLanguage() override;

    Ref<Node> Common_Obj;
    Ref<Node> Boss_Obj;
    Ref<Text> CommonTitle1_Txt;
    Ref<Text> CommonTitle2_Txt;
    Ref<Text> BossTitle1_Txt;
    Ref<Image> Propress_Img;
    Ref<Text> Propress_Txt;
    LevelEnum levelEnum = LevelEnum::Common;
    const LevelClassData* levelClassData = nullptr;
    float damagePropress = 0;
};

struct PopupHelper : WindowOpener<Panel_Popup> {
    static void Show(LevelEnum levelEnum) { Open(Context().Add("LevelEnum", levelEnum)); }
    static void SetBossValue(const Damage& damage);
};
