/*
 * Fits the canvas to the screen. UIAdaptor picks the side to match when the screen size changes,
 * and CanvasScaler applies it in LateUpdate.
 */
#include "framework/widgets/ui_adaptor.h"

#include "engine/platform/screen.h"
#include "engine/scene/fields.h"

REGISTER_COMPONENT(CanvasScaler);
REGISTER_COMPONENT(UIAdaptor);

void CanvasScaler::Describe(Fields& fields)
{
    fields("referenceResolution", referenceResolution);
    fields("matchWidthOrHeight", matchWidthOrHeight);
}

void CanvasScaler::LateUpdate()
{
    const Vector2 screen = Screen::Size();
    const float scale = Lerp(screen.x / referenceResolution.x, screen.y / referenceResolution.y, matchWidthOrHeight);
    node->SetLocalScale({scale, scale});
    GetRect()->SetSize(screen / scale);
}

void UIAdaptor::Describe(Fields& fields)
{
    fields.Own("m_CanvasScaler", m_CanvasScaler);
}

void UIAdaptor::Update()
{
    if (Screen::Size() != lastScreenSize)
        Adapt();
}

void UIAdaptor::Adapt()
{
    lastScreenSize = Screen::Size();
    const Vector2 reference = m_CanvasScaler->referenceResolution;
    // With a reference of 1000 x 2000, a screen of 500 x 1500 is narrower (0.33 against 0.5), so
    // width is matched: scale 0.5, canvas 1000 x 3000.
    const bool isNarrower = lastScreenSize.x / lastScreenSize.y < reference.x / reference.y;
    m_CanvasScaler->matchWidthOrHeight = isNarrower ? 0 : 1;
}
