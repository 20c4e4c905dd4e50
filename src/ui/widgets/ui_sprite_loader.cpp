/*
 * Puts a sprite into an image, sizes it by the limiting rectangle and shows an optional count
 * beside it. The state read from the template chooses between fitting and covering.
 */
#include "ui/widgets/ui_sprite_loader.h"

#include "engine/draw/sprite.h"
#include "engine/scene/fields.h"
#include "engine/scene/rect_transform.h"
#include "framework/core/utils.h"

REGISTER_COMPONENT(UISpriteLoader);

void General::Read(JsonValue json, UISpriteLoaderState& state)
{
    ReadEnum(json, state, {"Max", "Min"});
}

void UISpriteLoader::SetSprite(const Sprite* sprite, std::optional<std::string> number, float fontSize)
{
    image->sprite = sprite;
    // Without a sprite the image keeps its former size, as there is nothing to measure.
    if (sprite) {
        image->SetNativeSize();
        if (spriteLoaderState == General::UISpriteLoaderState::Min)
            Utils::MinTiled(image->GetRect(), sprite->size, trans_ImgSizeLimit->Size());
        else
            Utils::MaxTiled(image->GetRect(), sprite->size, trans_ImgSizeLimit->Size());
    }
    image->node->SetLocalPosition({});
    // The count is an optional child, so a template may leave it out.
    if (!txt_NumShow)
        return;
    // The font size is applied only along with a number.
    if (number) {
        txt_NumShow->SetText("X" + *number);
        txt_NumShow->SetFontSize(fontSize);
    }
    // The count is made visible even when no number was given, with the text it already has.
    txt_NumShow->node->SetActive(true);
}

void UISpriteLoader::Describe(Fields& fields)
{
    fields("spriteLoaderState", spriteLoaderState);
    fields.OptionalChild("txt_NumShow", txt_NumShow);
    fields.Child("image", image);
    fields.Own("trans_ImgSizeLimit", trans_ImgSizeLimit);
}
