/*
 * Picks one live event system and lets its input module process the input each frame. It also
 * tracks the selected node and tells the old and the new one of a change.
 */
#include "engine/ui/event_system.h"

#include "engine/core/engine_local.h"
#include "engine/scene/fields.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/input_module.h"

REGISTER_COMPONENT(EventSystem);

namespace {
EngineLocal<std::vector<EventSystem*>> liveSystems;
}

EventSystem* EventSystem::Current()
{
    // The one live longest is in charge; when it is disabled the next takes over.
    return liveSystems->empty() ? nullptr : liveSystems->front();
}

void EventSystem::ProcessInput()
{
    EventSystem* system = Current();
    if (!system)
        return;
    if (!system->module)
        system->module = system->node->GetOrAdd<InputModule>();
    // A module that is switched off is not replaced, so input simply stops.
    if (system->module->IsLive())
        system->module->Process(*system);
}

std::vector<Node*> EventSystem::RaycastAll(Vector2 screenPoint) const
{
    return GraphicRaycaster::RaycastAll(screenPoint);
}

bool EventSystem::IsPointerOverObject(int fingerId) const
{
    const PointerEvent* pointer = module ? module->FindPointer(fingerId) : nullptr;
    return pointer && pointer->hovered;
}

void EventSystem::SetSelected(Node* target)
{
    if (target == selected)
        return;
    // The selection changes before either event is sent, so a handler of OnDeselect already sees
    // the new target.
    SendEvent(std::exchange(selected, target).Get(), &ISelectHandler::OnDeselect);
    SendEvent(target, &ISelectHandler::OnSelect);
}

void EventSystem::Describe(Fields& fields)
{
    fields("pixelDragThreshold", pixelDragThreshold);
}

void EventSystem::Enabled()
{
    liveSystems->push_back(this);
}

void EventSystem::Disabled()
{
    std::erase(*liveSystems, this);
    // Otherwise presses would stay open, since a disabled system is no longer processed. By now
    // Current no longer gives this one.
    AbandonPointers();
}

void EventSystem::AbandonPointers()
{
    if (module)
        for (PointerEvent& pointer : module->pointers)
            module->Abandon(pointer);
}
