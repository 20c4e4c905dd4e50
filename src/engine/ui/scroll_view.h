#pragma once

#include "engine/core/signal.h"
#include "engine/ui/control.h"

#include <optional>

/// Lets the player move `content` within its parent, the viewport, which it clips and makes touchable.
/// Content smaller than the viewport rests at the top left.
class ScrollView : public Control, public IDragHandler, public IScrollHandler {
public:
    Ref<RectTransform> content;
    bool horizontal = false;
    bool vertical = true;
    /// With the normalized position, in each frame in which the content has moved.
    Signal<Vector2> onValueChanged;

    RectTransform* Viewport() const;
    /// (0, 0) shows the content's lower left corner and (1, 1) its upper right.
    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    void ScrollToTop() { SetNormalizedPosition({0, 1}); }
    void StopMovement() { velocity = {}; }

    void OnPotentialDrag(PointerEvent& event) override;
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;
    void OnScroll(PointerEvent& event) override;
    void Describe(Fields& fields) override;

protected:
    void Created() override;
    void Disabled() override;

private:
    void LateUpdate() override;
    void Coast(float seconds);

    Vector2 AlongFreeAxes(Vector2 vector) const;
    /// The positions of the content's node at which it leaves no gap.
    Rect Range() const;
    Vector2 NearestInRange(Vector2 position) const;

    std::optional<int> draggingFinger;
    /// From the finger to the content's node, in the viewport's space.
    Vector2 grip;
    Vector2 velocity;
    Vector2 lastPosition;
};
