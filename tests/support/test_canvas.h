#pragma once

#include "engine/ui/widget.h"
#include "support/test_engine.h"

/// An engine with an interface camera, an event system and an empty root canvas.
class TestCanvas : public TestEngine {
public:
    /// Where a rectangle lies that has neither anchor nor position.
    static constexpr Vector2 kCenter{540, 960};

    Node* canvas = Spawn(R"({"layer": "UI", "children": [
        {"name": "Canvas", "rect": {}, "components": {"Canvas": {}, "GraphicRaycaster": {}}},
        {"name": "Camera", "components": {"Camera": {"viewWidth": 1080, "pivot": 0}, "EventSystem": {}}}]})")
                       ->FindChild("Canvas");

    /// Instantiates a template on the canvas and runs a frame.
    Node* Show(std::string_view templateJson)
    {
        Node* shown = Spawn(templateJson, canvas);
        Step();
        return shown;
    }

    template<class T>
    T& Named(std::string_view name)
    {
        return *canvas->FindDescendant(name)->Get<T>();
    }

    Rect RectOf(std::string_view name) { return Named<RectTransform>(name).WorldRect(); }
};
