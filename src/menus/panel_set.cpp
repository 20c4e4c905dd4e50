/*
 * Shows the version and two switches, for sound effects and music, whose state is read from
 * GlobalDataManager and changed through SoundManager. After a click both knobs are placed anew
 * from the settings, so the window keeps no copy that could drift from them.
 */
#include "menus/panel_set.h"

#include "data/localization/localization_mgr.h"
#include "engine/ui/text.h"
#include "framework/core/global_data_manager.h"
#include "framework/sound/sound_manager.h"

REGISTER_COMPONENT(Panel_Set);

namespace {

void PlaceKnob(Node& knob, bool isOn)
{
    constexpr float kTravel = 60;
    // On is the left end: x is -60 when on and 60 when off.
    knob.SetLocalPosition({isOn ? -kTravel : kTravel, 0});
}

} // namespace

void Panel_Set::Describe(Fields& fields)
{
    BaseWindow::Describe(fields);
    fields.Child("Version_Txt", Version_Txt);
    fields.Child("SoundImg", SoundImg);
    fields.Child("MusicImg", MusicImg);
}

void Panel_Set::OnInitProperty(UIWindowProperty& property)
{
    property.windowType = UIWindowType::Top2;
}

void Panel_Set::OnAfterShow(const UIWindowContextData&)
{
    Version_Txt->SetText(LocalizationMgr::Format("settings_version", STACKWAGON_VERSION));
    RefreshSwitches();
}

void Panel_Set::OnClickCollider(Node& button)
{
    const GlobalDataManager& settings = GlobalDataManager::Instance();
    SoundManager& sound = SoundManager::Instance();
    if (button.name == "btn_Hide")
        Hide();
    else if (button.name == "SoundBtn")
        settings.effectMusic() ? sound.DisableSound() : sound.EnableSound();
    else if (button.name == "MusicBtn")
        settings.bgMusic() ? sound.DisableBGM() : sound.EnableBGM();
    // The knobs show a change only if the setting has been stored by this point.
    RefreshSwitches();
}

void Panel_Set::RefreshSwitches()
{
    const GlobalDataManager& settings = GlobalDataManager::Instance();
    PlaceKnob(*SoundImg, settings.effectMusic());
    PlaceKnob(*MusicImg, settings.bgMusic());
}
