#pragma once

#include "engine/tasks/task.h"
#include "engine/ui/layout.h"

/// Copies another rectangle's size, or one side of it.
class GSetSize final : public Widget {
public:
    Ref<RectTransform> aim;
    /// After every frame, not just before the first.
    bool isUpdate = false;
    /// Along `axis` only.
    bool isNotAnyDirection = true;
    Axis axis = Axis::Horizontal;
    bool isFollowScale = false;

    void Refresh();
    void Describe(Fields& fields) override;

private:
    void Started() override { Refresh(); }
    void LateUpdate() override;
};

/// Takes another rectangle's size whenever that changes.
class UISizeFollow final : public Widget {
public:
    Ref<RectTransform> follow;

    void Describe(Fields& fields) override;

private:
    void Update() override;

    Vector2 followerRect;
};

/// Takes the SizeFitter off an object that it makes wider than `max` at the start.
class UIMaxSize final : public Widget {
public:
    int max = 0;

    void Describe(Fields& fields) override;

private:
    void Started() override;
    Task<> Limit();

    Ref<SizeFitter> fitter;
};
