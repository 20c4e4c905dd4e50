/*
 * Finds the canvas on the window's own node and pairs it with a raycaster.
 */
#include "ui/windows/base_window_component.h"

#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic_raycaster.h"
#include "framework/core/quellan_debug.h"

REGISTER_COMPONENT(BaseWindowComponent);

void BaseWindowComponent::CheckComponent()
{
    m_PanelCanvas = node->Get<Canvas>();
    // A raycaster is added only beside a canvas. Without one, panelCanvas() gives null and the
    // warning names the window's concrete class.
    if (m_PanelCanvas)
        m_PanelRaycaster = node->GetOrAdd<GraphicRaycaster>();
    else
        QuellanDebug::LogWarningFormat("can not find Canvas on window, window = {0}. you should add Canvas "
                                       "component on window's prefab and enable overrideSorting!",
                                       TypeName(typeid(*this)));
}
