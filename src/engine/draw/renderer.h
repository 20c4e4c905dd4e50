#pragma once

#include "engine/draw/draw_list.h"
#include "engine/scene/component.h"

/// Has a place in a camera's draw order: by rising `order`, then in tree order.
class Sorted : public Component {
public:
    int order = 0;

    Sorted();
    ~Sorted() override;

    /// Every one that exists, live or not, in no particular order.
    static const std::vector<Sorted*>& All();

    void Describe(Fields& fields) override;

private:
    size_t indexInAll;
};

/// Everything on its node and below is sorted among itself, and as one among the rest.
class SortingGroup final : public Sorted {};

/// Something a camera draws, if its node is on a layer that the camera sees.
class Renderer : public Sorted {
public:
    Color color;
    Material material;

    /// Must change nothing that the simulation reads: many frames are never drawn.
    virtual void Draw(DrawList& list, const Affine& worldToScreen) = 0;

    void Describe(Fields& fields) override;
};
