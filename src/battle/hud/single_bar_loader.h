#pragma once

#include "engine/scene/component.h"

class Image;

/// One wave's segment of the progress bar, which may end in a reward chest.
class SingleBarLoader final : public Component {
public:
    void SetEmpty() { FillAll(0); }
    /// Spreads `value` over the fill images by their widths.
    void SetValue(float value);
    void SetFull();
    void SetBoxShow() { SetBox(true); }
    void SetBoxHide() { SetBox(false); }
    void SetEndMarkScale(float scale);

    void Describe(Fields& fields) override;

private:
    void FillAll(float amount);
    void SetBox(bool hasBox);
    void OnFull();

    std::vector<Ref<Image>> bars;
    /// Optional: fills only once the segment is full.
    Ref<Image> followImage;
    /// Carries the knob and the chests.
    Ref<Node> endMark;
    Ref<Node> obj_BoxOpen;
    Ref<Node> obj_BoxClose;
    bool isBox = false;
};
