#pragma once

#include "engine/core/signal.h"
#include "engine/scene/node.h"
#include "engine/scene/rect_transform.h"

/// Slides a rectangle in from one of its own lengths away, and out again.
class Animation_UITranslate {
public:
    Ref<RectTransform> rectTransform;
    Vector2 dir;
    /// Does nothing while the rectangle's object is inactive.
    bool playOnlyInActive = false;
    float duration = 0.5f;

    /// `mask`, which may be null, is put back where it is now whenever a slide starts.
    Animation_UITranslate(RectTransform* rect, Node* mask) : Animation_UITranslate(rect, {1, 0}, mask) {}
    Animation_UITranslate(RectTransform* rect, Vector2 dir, Node* mask);

    void Play(Callback<> before = nullptr, Callback<> after = nullptr);
    void PlayBack(Callback<> before = nullptr, Callback<> after = nullptr);
    void ResetUserPosition() { rectTransform->SetAnchoredPosition({}); }

private:
    bool MayPlay() const { return !playOnlyInActive || rectTransform->node->IsActive(); }
    void SlideTo(Vector2 position, Callback<> after);

    Ref<Node> mask;
    Vector2 maskPos;
};
