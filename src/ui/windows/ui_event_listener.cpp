/*
 * Registers UIEventListener and gives each node one shared listener, so assigning onClick again
 * replaces the earlier handler.
 */
#include "ui/windows/ui_event_listener.h"

#include "engine/scene/component_registry.h"
#include "ui/windows/ui_tools.h"

REGISTER_COMPONENT(UIEventListener);

UIEventListener* UIEventListener::Get(Node* object)
{
    return UITools::GetOrAddComponent<UIEventListener>(object);
}
