#pragma once

#include "engine/scene/component.h"

class Canvas;
class GraphicRaycaster;

/// Knows the canvas that gives a window its depth.
class BaseWindowComponent : public Component {
public:
    Canvas* panelCanvas() const { return m_PanelCanvas.Get(); }
    GraphicRaycaster* panelRaycaster() const { return m_PanelRaycaster.Get(); }

protected:
    void CheckComponent();

private:
    Ref<Canvas> m_PanelCanvas;
    Ref<GraphicRaycaster> m_PanelRaycaster;
};
