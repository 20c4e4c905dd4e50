/*
 * Draws a sprite, plain, stretched or sliced, and tells listeners when it enters or leaves the
 * cameras' view. The first listener puts the renderer on a shared list; ReportVisibility walks
 * that list, compares what the cameras see now with the last answer, and passes on the changes.
 */
#include "engine/draw/sprite_renderer.h"

#include "engine/core/engine_local.h"
#include "engine/core/log.h"
#include "engine/draw/camera.h"
#include "engine/scene/fields.h"

REGISTER_COMPONENT(SpriteRenderer);

namespace {
EngineLocal<std::vector<Ref<SpriteRenderer>>> watched;
}

void SpriteRenderer::WatchVisibility(Callback<bool> listener)
{
    if (visibilityChanged.IsEmpty())
        watched->emplace_back(this);
    visibilityChanged.Add(std::move(listener));
}

void SpriteRenderer::ReportVisibility()
{
    std::erase_if(*watched, [](const auto& renderer) { return !renderer; });
    // By index, since a listener may watch another renderer and so grow the list under the loop.
    for (size_t i = 0; i < watched->size(); ++i)
        if (SpriteRenderer* renderer = (*watched)[i].Get(); renderer->IsLive())
            renderer->SetVisible(renderer->IsSeen());
}

void SpriteRenderer::SetVisible(bool visible)
{
    if (std::exchange(isVisible, visible) != visible)
        Guarded([&] { visibilityChanged(visible); });
}

bool SpriteRenderer::IsSeen() const
{
    const Rect bounds = PixelsToWorld().Bounds(PixelArea());
    return std::ranges::any_of(Camera::All(), [&](const Camera* camera) {
        return camera->cullingMask.Contains(node->Layer()) && camera->View().Overlaps(bounds);
    });
}

Rect SpriteRenderer::PixelArea() const
{
    if (!sprite)
        return {};
    if (!size)
        return sprite->Bounds();
    // From units to a factor on the sprite's own pixels: a size 4 units wide over a sprite of 180
    // pixels gives 4 * 90 / 180 = 2.
    const Vector2 stretch = *size * kPixelsPerUnit * Vector2{1 / sprite->size.x, 1 / sprite->size.y};
    return {sprite->Bounds().min * stretch, sprite->Bounds().max * stretch};
}

Affine SpriteRenderer::PixelsToWorld() const
{
    // Bounds lie around the pivot, so the flip mirrors the picture about it.
    return node->LocalToWorld() * Affine::From({}, 0, Vector2{flipX ? -1.f : 1.f, 1} / kPixelsPerUnit);
}

void SpriteRenderer::Draw(DrawList& list, const Affine& worldToScreen)
{
    if (!sprite)
        return;
    const Affine toScreen = worldToScreen * PixelsToWorld();
    if (size && sprite->HasBorder())
        list.AddSliced(*sprite, PixelArea(), toScreen, color, material);
    else
        list.AddRect(*sprite, PixelArea(), toScreen, color, material);
}

void SpriteRenderer::Describe(Fields& fields)
{
    Renderer::Describe(fields);
    fields("sprite", sprite);
    fields("flipX", flipX);
    fields("size", size);
}
