/*
 * Copies a node tree in two passes: CopyTree builds offstage twins of the nodes and components,
 * then CopyOffstage copies the field values, turning references inside the tree into references to
 * twins. Only the final SetParent brings the copy into the scene.
 */
#include "engine/scene/fields.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene.h"

namespace {

std::unique_ptr<Component> CreateLike(const Component& original)
{
    // Looks up the dynamic type, so a registered base class does not stand in for an unregistered
    // derived one.
    const ComponentClass* type = ComponentClass::Find(typeid(original));
    if (!type || !type->create)
        throw std::logic_error(TypeName(typeid(original)) + " cannot be copied: it is not registered");
    return type->create();
}

Node* CopyTree(const Node& original, Node* parent, Twins& twins)
{
    Node* copy = Scene::Get().CreateOffstage(original.name);
    twins[&original] = copy;
    if (parent)
        copy->SetParent(parent, false);
    copy->tag = original.tag;
    copy->SetActive(original.IsActive());
    copy->SetLayer(original.Layer());
    copy->SetLocalPosition(original.LocalPosition());
    copy->SetLocalRotation(original.LocalRotation());
    copy->SetLocalScale(original.LocalScale());
    for (const auto& component : original.Components()) {
        Component* twin = copy->Add(CreateLike(*component));
        twin->SetEnabled(component->IsEnabled());
        twins[component.get()] = twin;
    }
    // The copy has its rect only once the loop above has added the RectTransform.
    if (original.GetRect())
        copy->GetRect()->SetPlacement(original.GetRect()->GetPlacement());
    for (const Node* child : original.Children())
        CopyTree(*child, copy, twins);
    return copy;
}

Node* CopyOffstage(const Node* original)
{
    if (!original)
        throw std::logic_error("nothing to instantiate");
    Twins twins;
    Node* copy = CopyTree(*original, nullptr, twins);
    copy->name += "(Clone)";
    // Needs the complete map, because a field may refer to a node that CopyTree visits later.
    for (Component* component : original->GetAllInTree<Component>(true))
        Fields(static_cast<Component&>(*twins[component])).CopyFrom(Fields(*component), twins);
    return copy;
}

} // namespace

Node* Instantiate(const Node* original, Node* parent)
{
    Node* copy = CopyOffstage(original);
    copy->SetParent(parent, false);
    return copy;
}

Node* InstantiateInactive(const Node* original, Node* parent)
{
    Node* copy = CopyOffstage(original);
    // Switched off while still offstage, so attaching runs no Created or Enabled on the copy.
    copy->SetActive(false);
    copy->SetParent(parent, false);
    return copy;
}
