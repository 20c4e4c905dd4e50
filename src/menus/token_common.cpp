/*
 * Shows the held amount of the currency in Id. The token event only sets a flag and Update redraws
 * from it, so several events between two updates cost one redraw.
 */
#include "menus/token_common.h"

#include "engine/scene/fields.h"
#include "engine/ui/text.h"
#include "framework/core/event_dispatcher.h"
#include "progression/managers/token_mgr.h"
#include "ui/widgets/kq_tool.h"

REGISTER_COMPONENT(TokenCommon);

void TokenCommon::Describe(Fields& fields)
{
    fields("Id", Id);
    fields.Own("Txt", Txt);
}

void TokenCommon::Enabled()
{
    EventDispatcher::Instance().AddEvent(EventNameDataBase::RefreshToken, {this, &TokenCommon::SetRefresh});
    // Events sent while the component was disabled never reached it, so the amount is read afresh.
    Refresh();
}

void TokenCommon::Disabled()
{
    EventDispatcher::Instance().RemoveEvent(EventNameDataBase::RefreshToken,
                                            {this, &TokenCommon::SetRefresh});
}

void TokenCommon::Update()
{
    if (refresh)
        Refresh();
}

void TokenCommon::Refresh()
{
    refresh = false;
    Txt->SetText(KqTool::NumToStringK(TokenMgr::Instance().GetTokenNum(Id)));
}
