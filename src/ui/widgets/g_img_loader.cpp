#include "ui/widgets/g_img_loader.h"

#include "engine/draw/sprite.h"
#include "engine/scene/fields.h"
#include "framework/core/utils.h"
#include "ui/widgets/optional_part.h"

REGISTER_COMPONENT(GImgLoader);

void GImgLoader::SetImg(std::shared_ptr<Sprite> texture)
{
    if (texture && texture == shown)
        return;
    if (isAutoRecycle)
        FreePixels();
    shown = std::move(texture);
    ShowOnImage(shown.get());
    SetActiveIfPresent(gameobject_Textured.Get(), IsHaveImg());
    SetActiveIfPresent(gameobject_Textureless.Get(), !IsHaveImg());
    if (isTextureAdaptive && shown)
        Utils::MaxTiled(rawImage->GetRect(), shown->size, textureParent->Size());
}

void GImgLoader::Recycle()
{
    FreePixels();
    SetImg(nullptr);
}

void GImgLoader::ClickBtn_Cancel()
{
    Recycle();
    onDelete();
}

void GImgLoader::Describe(Fields& fields)
{
    fields.Child("rawImage", rawImage);
    fields("isAutoRecycle", isAutoRecycle);
    fields("isBtn_Cancel", isBtn_Cancel);
    fields.OptionalChild("btn_Cancel", btn_Cancel);
    fields("isCustomObject", isCustomObject);
    fields.OptionalChild("gameobject_Textured", gameobject_Textured);
    fields.OptionalChild("gameobject_Textureless", gameobject_Textureless);
    fields("isTextureAdaptive", isTextureAdaptive);
    fields("textureParent", textureParent);
}

void GImgLoader::Created()
{
    ShowOnImage(rawImage->sprite);
    if (isBtn_Cancel && btn_Cancel)
        btn_Cancel->onClick.Add({this, &GImgLoader::ClickBtn_Cancel});
}

void GImgLoader::Destroyed()
{
    if (shown && rawImage)
        ShowOnImage(nullptr);
}

void GImgLoader::FreePixels()
{
    if (shown) {
        shown->bitmap = {};
        ++shown->revision;
    }
}

void GImgLoader::ShowOnImage(const Sprite* sprite)
{
    rawImage->sprite = sprite;
    rawImage->SetEnabled(sprite != nullptr);
}
