#pragma once

#include "engine/ui/widget.h"

#include <optional>

enum class Axis { Horizontal, Vertical };

inline float& Along(Axis axis, Vector2& vector)
{
    return axis == Axis::Horizontal ? vector.x : vector.y;
}

inline float Along(Axis axis, const Vector2& vector)
{
    return axis == Axis::Horizontal ? vector.x : vector.y;
}

struct Padding {
    float left = 0, top = 0, right = 0, bottom = 0;

    Vector2 Total() const { return {left + right, top + bottom}; }
};

/// `[left, top, right, bottom]`, or one number for all.
void Read(JsonValue json, Padding& padding);

/// A component that knows how large its node would like to be. Heights are asked once widths are settled.
struct ILayoutSource {
    virtual float PreferredLength(Axis axis) const = 0;
};

/// Sizes its own rectangle or places its children, whenever either has changed.
class LayoutController : public Widget {
public:
    /// Call it after changing a field.
    void MarkDirty();

protected:
    /// First for the horizontal axis, then for the vertical one.
    virtual void Arrange(Axis axis) = 0;

    void Enabled() override { MarkDirty(); }
    void Resized() override { MarkDirty(); }
    void ChildrenChanged() override { MarkDirty(); }

private:
    friend class Layout;

    bool isQueued = false;
};

class Layout {
public:
    /// The layouts that depend on `node` are rebuilt after this frame's late updates.
    static void MarkDirty(Node* node);
    /// Rebuilds the layouts on `node` and below it at once.
    static void RebuildNow(Node* node);
    /// Brings every rectangle up to date at once. The engine calls it each frame.
    static void RebuildAll();

    /// That of its LayoutElement, else of its group or text, else the length it has.
    static float PreferredLength(const Node& node, Axis axis);

private:
    static void Arrange(Node& node, Axis axis);
};

/// Tells layouts how to treat its node.
class LayoutElement final : public Widget {
public:
    bool ignoreLayout = false;
    std::optional<float> preferredWidth, preferredHeight;
    /// Bounds on the preferred size. A text held to a width shrinks or wraps.
    std::optional<float> minWidth, minHeight, maxWidth, maxHeight;
    /// Its weight when a row or column that controls its length shares out what is left.
    float flexible = 0;

    void Describe(Fields& fields) override;

private:
    void Enabled() override { Layout::MarkDirty(node); }
    void Disabled() override { Layout::MarkDirty(node); }
};

/// Gives its rectangle its preferred width, height or both.
class SizeFitter final : public LayoutController {
public:
    bool horizontal = false;
    bool vertical = false;

    bool Fits(Axis axis) const { return axis == Axis::Horizontal ? horizontal : vertical; }
    void Describe(Fields& fields) override;

private:
    void Arrange(Axis axis) override;
};
