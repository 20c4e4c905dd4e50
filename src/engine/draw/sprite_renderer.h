#pragma once

#include "engine/core/signal.h"
#include "engine/draw/renderer.h"

/// A sprite in the world, at kPixelsPerUnit.
class SpriteRenderer final : public Renderer {
public:
    const Sprite* sprite = nullptr;
    bool flipX = false;
    /// In units: stretches the sprite, or slices one that has borders.
    std::optional<Vector2> size;

    /// From now on, tells `listener` when it comes into the view of a camera and when it leaves the last
    /// one or is disabled. Without a sprite it counts as a point.
    void WatchVisibility(Callback<bool> listener);
    static void ReportVisibility();

    void Draw(DrawList& list, const Affine& worldToScreen) override;
    void Describe(Fields& fields) override;

private:
    void Disabled() override { SetVisible(false); }
    void SetVisible(bool visible);
    bool IsSeen() const;
    Rect PixelArea() const;
    Affine PixelsToWorld() const;

    Signal<bool> visibilityChanged;
    bool isVisible = false;
};
