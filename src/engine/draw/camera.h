#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

/// An upright, orthographic view that fills the screen. Cameras draw on top of each other by rising depth.
class Camera final : public Component {
public:
    /// World units across the screen. The height follows from the screen's shape.
    float viewWidth = 12;
    /// Where on the screen the camera's own position appears, in shares of its size.
    Vector2 pivot{0.5f, 0.5f};
    LayerMask cullingMask = LayerMask::All();
    int depth = 0;

    /// The live camera tagged "MainCamera", or null.
    static Camera* Main();
    /// The live cameras, in the order they draw.
    static const std::vector<Camera*>& All();

    Vector2 WorldToScreen(Vector2 world) const { return WorldToScreen().Point(world); }
    Vector2 ScreenToWorld(Vector2 screen) const { return WorldToScreen().Inverse().Point(screen); }
    Affine WorldToScreen() const;
    /// The part of the world that it sees.
    Rect View() const;

    void Describe(Fields& fields) override;

private:
    void Enabled() override;
    void Disabled() override;
};
