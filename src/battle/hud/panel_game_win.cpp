/*
 * Converts the run's gold for display and closes on either of two buttons.
 */
#include "battle/hud/panel_game_win.h"

#include "engine/ui/text.h"
#include "progression/managers/token_mgr.h"
#include "ui/widgets/kq_tool.h"

REGISTER_COMPONENT(Panel_GameWin);

void Panel_GameWin::Describe(Fields& fields)
{
    ResultWindow::Describe(fields);
    fields.Child("txt_Convert", txt_Convert);
}

void Panel_GameWin::OnBeforeShow(const UIWindowContextData& data)
{
    // The base goes first, as the division below reads its gold. The int drops any remainder: at a
    // rate of 10, 57 would show as 5.
    ResultWindow::OnBeforeShow(data);
    convert = gold / TokenMgr::kRunGoldPerBankedGold;
    txt_Convert->SetText(KqTool::NumToStringK(convert));
}

void Panel_GameWin::OnClickCollider(Node& button)
{
    if (button.name != "btn_Hide" && button.name != "SureBtn")
        return;
    Finish();
}
