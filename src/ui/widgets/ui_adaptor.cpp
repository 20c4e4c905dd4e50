/*
 * Fits the canvas to screens of other shapes. UIAdaptor chooses which reference side to keep
 * whenever the screen size changes, and CanvasScaler turns that choice into a scale and a size in
 * each LateUpdate.
 */
#include "ui/widgets/ui_adaptor.h"

#include "engine/platform/screen.h"
#include "engine/scene/fields.h"

REGISTER_COMPONENT(CanvasScaler);
REGISTER_COMPONENT(UIAdaptor);

void CanvasScaler::Describe(Fields& fields)
{
    fields("referenceSize", referenceSize);
    fields("match", match);
}

void CanvasScaler::LateUpdate()
{
    const Vector2 screen = Screen::Size();
    const float scale = Lerp(screen.x / referenceSize.x, screen.y / referenceSize.y, match);
    node->SetLocalScale({scale, scale});
    // Dividing by the scale cancels it out, so the scaled rectangle covers the screen exactly.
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
    const Vector2 reference = m_CanvasScaler->referenceSize;
    // The reference 1080x1920 has a ratio of 0.5625. A 1080x2400 screen has 0.45, so the width is
    // kept: the scale is 1 and the canvas grows to 1080x2400.
    const bool isNarrower = lastScreenSize.x / lastScreenSize.y < reference.x / reference.y;
    m_CanvasScaler->match = isNarrower ? 0 : 1;
}
