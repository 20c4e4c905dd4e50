#include "ui/widgets/g_follow.h"

#include "engine/scene/fields.h"
#include "engine/scene/rect_transform.h"

REGISTER_COMPONENT(GFollow);
REGISTER_COMPONENT(GFollow_UI);

void GFollow::Describe(Fields& fields)
{
    fields("followTrans", followTrans);
}

void GFollow::Started()
{
    if (followTrans)
        temp = node->Position() - followTrans->Position();
}

void GFollow::LateUpdate()
{
    if (followTrans)
        node->SetPosition(followTrans->Position() + temp);
}

void GFollow_UI::Describe(Fields& fields)
{
    fields("followTrans", followTrans);
}

void GFollow_UI::Started()
{
    if (followTrans)
        temp = GetRect()->AnchoredPosition() - followTrans->AnchoredPosition();
}

void GFollow_UI::LateUpdate()
{
    if (followTrans)
        GetRect()->SetAnchoredPosition(followTrans->AnchoredPosition() + temp);
}
