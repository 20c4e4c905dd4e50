/*
 * Shows a box's level, hit points and next price on a button, and asks the level data to raise the
 * box when it is pressed. SetData has to come first, since both the redraw and the press
 * dereference the stored box.
 */
#include "menus/box_up_item_ui.h"

#include "data/localization/localization_mgr.h"
#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/sound/menu_cue.h"
#include "progression/models/level_class_data.h"
#include "ui/widgets/kq_tool.h"

REGISTER_COMPONENT(BoxUpItemUI);

void BoxUpItemUI::Describe(Fields& fields)
{
    fields.Child("BoxInfoImg", BoxInfoImg);
    fields.Child("BoxLvTxt", BoxLvTxt);
    fields.Child("BoxHpTxt", BoxHpTxt);
    fields.Child("PriceTxt", PriceTxt);
}

void BoxUpItemUI::Started()
{
    BoxInfoImg->onClick.Add({this, &BoxUpItemUI::Up});
}

void BoxUpItemUI::SetData(std::shared_ptr<BoxClassData> data)
{
    boxClassData = std::move(data);
    Refresh();
}

void BoxUpItemUI::Refresh()
{
    const BoxClassData& box = *boxClassData;
    BoxLvTxt->SetText(LocalizationMgr::Format("level_short", box.lv));
    BoxHpTxt->SetText(KqTool::NumToStringK(box.hp));
    PriceTxt->SetText(box.IsBoxMax() ? LocalizationMgr::GetString("MAX")
                                     : KqTool::NumToStringK(box.GetNextGold()));
    // A box at its top level has no next price and stays in colour; gray is for one that could
    // still rise while IsUpBox says no.
    SetGray(!box.IsBoxMax() && !box.IsUpBox());
}

void BoxUpItemUI::Up()
{
    boxClassData->levelClassData->UpBox(*boxClassData);
    MenuCue::Play(MenuCue::Upgrade);
}
