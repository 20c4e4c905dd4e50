#pragma once

#include "engine/draw/renderer.h"

class Camera;

/// Draws the graphics on its node and below, in tree order. A root canvas fills the screen. A nested one with
/// `overrideSorting` is drawn and hit apart from its surroundings, by its own `order`.
class Canvas final : public Renderer {
public:
    bool overrideSorting = false;
    /// For a root canvas that keeps its own place and size, such as a bar above something in the world.
    bool worldSpace = false;

    /// The live canvases, in the order they came to life.
    static const std::vector<Canvas*>& All();
    static void FitRootsToScreen();

    bool IsRoot() const;
    Canvas* RootCanvas();
    bool SortsItself() const { return overrideSorting || IsRoot(); }
    /// Whether a node below a canvas is left out of it: being inactive, or having a canvas that is switched
    /// off or sorts itself.
    static bool LeavesOut(const Node& node);
    /// The topmost camera that sees its layer, or null.
    const Camera* FindCamera() const;

    void Draw(DrawList& list, const Affine& worldToScreen) override;
    void Describe(Fields& fields) override;

private:
    void Enabled() override;
    void Disabled() override;
    void Reparented() override;
    void FitToScreen();

    bool fillsScreen = false;
};
