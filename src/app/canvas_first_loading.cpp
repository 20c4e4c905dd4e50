/*
 * Eases the loading bar towards the progress that start-up sets, and reports when it is full.
 */
#include "app/canvas_first_loading.h"

#include "engine/scene/rect_transform.h"

REGISTER_COMPONENT(Canvas_FirstLoading);

void Canvas_FirstLoading::Describe(Fields& fields)
{
    VessaSingleton::Describe(fields);
    fields.Child("StartBg", StartBg);
    fields.Child("StartLoading", StartLoading);
    fields("witdh", witdh);
}

void Canvas_FirstLoading::Update()
{
    constexpr float kEasing = 0.1f;
    if (LoadingOver)
        return;
    const Vector2 size = StartLoading->SizeDelta();
    // Each update covers a tenth of the gap (0, 70, 133 on the way to 700), so the bar slows down
    // near its end; one unit short counts as full.
    LoadingOver = size.x >= witdh - 1;
    StartLoading->SetSizeDelta({Lerp(size.x, value * witdh, kEasing), size.y});
}
