/*
 * Carries one flag over to a graphic's material and, if `m_DefualtRayCast` is set, to the input of
 * the graphic and button. It is applied on enabling and again when the flag changes.
 */
#include "ui/widgets/kq_gray.h"

#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"

REGISTER_COMPONENT(KqGray);

void KqGray::Describe(Fields& fields)
{
    fields("m_Graphic", m_Graphic);
    fields("m_Button", m_Button);
    fields("m_UseGray", m_UseGray);
    fields("m_DefualtRayCast", m_DefualtRayCast);
}

void KqGray::Init()
{
    // A reference that is already set wins over the one on the node.
    if (!m_Graphic)
        m_Graphic = node->Get<Graphic>();
    if (!m_Button)
        m_Button = node->Get<Button>();
}

void KqGray::SetUseGray(bool gray)
{
    if (std::exchange(m_UseGray, gray) != gray)
        Apply();
}

void KqGray::Apply()
{
    if (m_Graphic)
        m_Graphic->material.gray = m_UseGray;
    if (!m_DefualtRayCast)
        return;
    if (m_Graphic)
        m_Graphic->raycastTarget = !m_UseGray;
    if (m_Button)
        m_Button->interactable = !m_UseGray;
}

void KqGray::Disabled()
{
    if (m_Graphic)
        m_Graphic->material.gray = false;
}
