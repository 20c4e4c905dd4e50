/*
 * Opens as a popup and prints the refund. The figure travels as context data, so OnAfterShow must
 * read it as the type Show stored, an int.
 */
#include "menus/panel_box_recycle.h"

#include "engine/ui/text.h"
#include "ui/widgets/kq_tool.h"

REGISTER_COMPONENT(Panel_BoxRecycle);

void Panel_BoxRecycle::Describe(Fields& fields)
{
    BaseWindow::Describe(fields);
    fields.Child("RecycleTxt", RecycleTxt);
}

void Panel_BoxRecycle::OnInitProperty(UIWindowProperty& property)
{
    property.windowType = UIWindowType::Popup;
}

void Panel_BoxRecycle::OnAfterShow(const UIWindowContextData& data)
{
    RecycleTxt->SetText(KqTool::NumToStringK(data.Data<int>()));
}
