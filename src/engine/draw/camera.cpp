/*
 * Keeps the enabled cameras in drawing order and derives the mapping between world and screen from
 * the screen's width.
 */
#include "engine/draw/camera.h"

#include "engine/core/engine_local.h"
#include "engine/platform/screen.h"
#include "engine/scene/fields.h"

REGISTER_COMPONENT(Camera);

namespace {
EngineLocal<std::vector<Camera*>> liveCameras;
}

Camera* Camera::Main()
{
    for (Camera* camera : *liveCameras)
        if (camera->node->tag == "MainCamera")
            return camera;
    return nullptr;
}

const std::vector<Camera*>& Camera::All()
{
    return *liveCameras;
}

Affine Camera::WorldToScreen() const
{
    const float scale = Screen::Size().x / viewWidth;
    // Puts the camera's position on the pivot. On a screen 1200 wide, a viewWidth of 12 gives 100
    // pixels per unit.
    return Affine::From(Screen::Size() * pivot - node->Position() * scale, 0, {scale, scale});
}

Rect Camera::View() const
{
    return WorldToScreen().Inverse().Bounds({{}, Screen::Size()});
}

void Camera::Describe(Fields& fields)
{
    fields("viewWidth", viewWidth);
    fields("pivot", pivot);
    fields("cullingMask", cullingMask);
    fields("depth", depth);
}

void Camera::Enabled()
{
    // upper_bound places a camera after those of equal depth, so the one enabled later draws on
    // top.
    liveCameras->insert(std::ranges::upper_bound(*liveCameras, depth, {}, &Camera::depth), this);
}

void Camera::Disabled()
{
    std::erase(*liveCameras, this);
}
