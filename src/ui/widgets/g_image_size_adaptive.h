#pragma once

#include "engine/ui/image.h"

/// Fits the image on its node into its parent, keeping the sprite's shape.
class GImage_SizeAdaptive final : public Component {
public:
    /// The share of the parent that it takes.
    float scale = 0.95f;
    /// A sprite that fits as it is keeps its own size.
    bool isSizeExceeds_SetNativeSize = false;

    void SetSprite(const Sprite* sprite);
    Image* GetImage();
    void SizeAdaptive();
    void SetNativeSize();
    void Refresh();

    void Describe(Fields& fields) override;

private:
    Ref<Image> image;
    /// The node's parent, unless the template names another.
    Ref<RectTransform> parent;
};
