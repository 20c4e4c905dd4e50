#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"

#include <memory>

/// Shows a picture made at run time, with a button that throws it away.
class GImgLoader final : public Component {
public:
    Signal<> onDelete;
    Ref<Image> rawImage;
    /// Frees the pixels of a picture that is replaced, whoever else still holds it.
    bool isAutoRecycle = true;
    bool isBtn_Cancel = true;
    Ref<Button> btn_Cancel;
    bool isCustomObject = true;
    /// Shown with and without a picture; either may be absent.
    Ref<Node> gameobject_Textured, gameobject_Textureless;
    /// Sizes the picture to cover `textureParent`.
    bool isTextureAdaptive = false;
    Ref<RectTransform> textureParent;

    void SetImg(std::shared_ptr<Sprite> texture);
    bool IsHaveImg() const { return shown != nullptr; }
    const std::shared_ptr<Sprite>& GetImg() const { return shown; }
    void Recycle();
    void ClickBtn_Cancel();

    void Describe(Fields& fields) override;

private:
    void Created() override;
    void Destroyed() override;
    void FreePixels();
    void ShowOnImage(const Sprite* sprite);

    std::shared_ptr<Sprite> shown;
};
