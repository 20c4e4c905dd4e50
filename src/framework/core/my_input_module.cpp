/*
 * Drives a pointer's drag and tells which object a pointer hovers over. The module created last is
 * the one that the shared instance names.
 */
#include "framework/core/my_input_module.h"

#include "engine/scene/component_registry.h"

REGISTER_COMPONENT(MyInputModule);

Node* MyInputModule::GetCurrenObj(int i) const
{
    const PointerEvent* pointer = FindPointer(i);
    return pointer ? pointer->hovered.Get() : nullptr;
}

void MyInputModule::Created()
{
    InputModule::Created();
    instance = this;
}

void MyInputModule::ProcessDrag(PointerEvent& pointer)
{
    if (!pointer.IsMoving() || !pointer.dragTarget)
        return;
    if (!pointer.dragging) {
        if (!ShouldStartDrag(pointer))
            return;
        SendEvent(pointer.dragTarget.Get(), &IDragHandler::OnBeginDrag, pointer);
        pointer.dragging = true;
    }
    // Dragging another object than the pressed one cancels the click, but pressTarget is left set,
    // so the pressed control stays pressed.
    if (pointer.pressTarget.Get() != pointer.dragTarget.Get()) {
        pointer.rawPress = nullptr;
        pointer.eligibleForClick = false;
    }
    SendEvent(pointer.dragTarget.Get(), &IDragHandler::OnDrag, pointer);
}
