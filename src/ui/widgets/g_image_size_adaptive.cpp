#include "ui/widgets/g_image_size_adaptive.h"

#include "engine/scene/fields.h"
#include "framework/core/quellan_debug.h"
#include "framework/core/utils.h"

REGISTER_COMPONENT(GImage_SizeAdaptive);

void GImage_SizeAdaptive::Describe(Fields& fields)
{
    fields("scale", scale);
    fields("isSizeExceeds_SetNativeSize", isSizeExceeds_SetNativeSize);
    fields("image", image);
    fields("parent", parent);
}

Image* GImage_SizeAdaptive::GetImage()
{
    if (!image)
        image = node->Get<Image>();
    if (!image)
        QuellanDebug::LogError("添加Image组件！", node);
    return image.Get();
}

void GImage_SizeAdaptive::SetSprite(const Sprite* sprite)
{
    if (GetImage()) {
        image->sprite = sprite;
        SizeAdaptive();
    }
}

void GImage_SizeAdaptive::SetNativeSize()
{
    if (GetImage())
        image->SetNativeSize();
}

void GImage_SizeAdaptive::Refresh()
{
    SizeAdaptive();
}

void GImage_SizeAdaptive::SizeAdaptive()
{
    if (!GetImage() || !image->sprite)
        return;
    if (!parent && node->Parent())
        parent = node->Parent()->GetRect();
    image->SetNativeSize();
    const Vector2 native = image->sprite->size, room = parent->Size();
    if (isSizeExceeds_SetNativeSize && native.x <= room.x && native.y <= room.y)
        return;
    image->GetRect()->SetSize(Utils::WHSizelimit(native * Utils::MaxTiled(native, room), room) * scale);
}
