/*
 * Helpers that add components, search and re-parent nodes, set layers, and read or renumber the
 * sorting orders of the canvases in a tree. The depth functions share GetSortedPanel through a
 * pooled list, whose two ends are the lowest and the highest canvas. A null node or rect is
 * accepted throughout and gives null, -1, an empty list or no change.
 */
#include "ui/windows/ui_tools.h"

#include "engine/scene/component_registry.h"
#include "engine/scene/layers.h"
#include "engine/ui/canvas.h"
#include "framework/core/pools/cs_object_pool.h"
#include "ui/windows/overdraw_helper.h"

namespace UITools {
namespace {

constexpr std::string_view kMaskName = "_WindowBg";

/// The canvases of a tree, lowest first, in a list borrowed for as long as this lives.
class SortedPanels {
public:
    SortedPanels(const Node* object, bool includeInactive) { GetSortedPanel(object, includeInactive, *list); }
    // A copy would share the list and push it to the pool a second time.
    SortedPanels(const SortedPanels&) = delete;
    ~SortedPanels() { ListPool<Canvas*>::Push(list); }

    const std::vector<Canvas*>& All() const { return *list; }
    Canvas* Lowest() const { return list->empty() ? nullptr : list->front(); }
    Canvas* Highest() const { return list->empty() ? nullptr : list->back(); }

private:
    // Borrowed before the constructor's body runs. GetSortedPanel clears the list first, so
    // nothing left in it can show up here.
    std::shared_ptr<std::vector<Canvas*>> list = ListPool<Canvas*>::Pop();
};

} // namespace

Component* GetOrAddComponent(Node* object, const std::type_info& componentClass)
{
    const ComponentClass* type = ComponentClass::Find(componentClass);
    if (!object || !type)
        return nullptr;
    for (const auto& component : object->Components())
        if (type->matches(*component))
            return component.get();
    // A registered class without a create function can be found on a node but not added to it.
    return type->create ? object->Add(type->create()) : nullptr;
}

Node* FindUIRoot(const Node* object)
{
    Canvas* nearest = object ? object->GetInParents<Canvas>() : nullptr;
    // Goes from the nearest canvas straight to its root, past any canvases nested in between.
    return nearest ? nearest->RootCanvas()->node : nullptr;
}

Node* FindDeepChild(const Node* object, std::string_view childName)
{
    return object && !childName.empty() ? object->FindDescendant(childName) : nullptr;
}

void AddChildToTarget(Node* target, Node* child, bool resetPosition, bool setLayerFromParent)
{
    if (!target || !child)
        return;
    child->SetParent(target, false);
    if (resetPosition) {
        child->SetLocalScale({1, 1});
        child->SetLocalPosition({});
        child->SetLocalRotation(0);
    }
    // The child's whole subtree takes the target's layer, not just the child.
    if (setLayerFromParent)
        SetLayer(child, target->Layer());
}

void SetLayer(Node* object, std::string_view layerName)
{
    if (!layerName.empty())
        SetLayer(object, Layers::Find(layerName));
}

void SetLayer(Node* object, int layer)
{
    if (object)
        object->ForEachInTree([layer](Node& node) { node.SetLayer(layer); });
}

void GetSortedPanel(const Node* object, bool includeInactive, std::vector<Canvas*>& list)
{
    list.clear();
    // When inactive nodes are left out, an inactive `object` gives an empty list without a search.
    if (object && (includeInactive || object->IsActive()))
        object->CollectInTree(list, includeInactive);
    std::ranges::stable_sort(list, {}, &Canvas::order);
}

Node* GetPanelDepthMaxMin(const Node* object, bool isMax, bool includeInactive)
{
    const SortedPanels panels(object, includeInactive);
    const Canvas* panel = isMax ? panels.Highest() : panels.Lowest();
    return panel ? panel->node : nullptr;
}

int GetTargetMaxPanelDepth(const Node* object, bool includeInactive)
{
    // The list goes back to the pool at the end of this statement; the canvas belongs to the tree
    // and stays usable.
    const Canvas* highest = SortedPanels(object, includeInactive).Highest();
    return highest ? highest->order : -1;
}

void SetTargetMinPanelDepth(const Node* object, int minDepth)
{
    const SortedPanels panels(object, true);
    // Old gaps and ties vanish: orders 5, 5 and 40 with a `minDepth` of 300 become 300, 301 and
    // 302. Inactive canvases are numbered too.
    for (Canvas* panel : panels.All())
        panel->order = minDepth++;
}

void FillInCanvas(RectTransform* rect)
{
    if (rect)
        rect->FillParent();
}

Node* AddBgColliderToTarget(Node* target, bool isTransparent, bool& isNew, float alpha)
{
    isNew = false;
    // An existing mask is returned unchanged, so `isTransparent` and `alpha` count only when one
    // is made. A null target also leaves here, with null.
    if (Node* existing = FindDeepChild(target, kMaskName); existing || !target)
        return existing;

    // As first child of the lowest canvas the mask is drawn behind its siblings. A target without
    // canvases holds the mask itself.
    Node* lowest = GetPanelDepthMaxMin(target, false, true);
    Node* mask = Node::Create(std::string(kMaskName), lowest ? lowest : target);
    mask->SetAsFirstSibling();
    Image* image = isTransparent ? mask->Add<OverdrawHelper>() : mask->Add<Image>();
    // A transparent mask gets alpha 0 whatever `alpha` says.
    image->color = Color::black.WithAlpha(isTransparent ? 0 : alpha);
    FillInCanvas(image->GetRect());
    isNew = true;
    return mask;
}

void SetAnchoredPositionX(RectTransform* rect, float value)
{
    if (rect)
        rect->SetAnchoredPosition({value, rect->AnchoredPosition().y});
}

void SetAnchoredPositionY(RectTransform* rect, float value)
{
    if (rect)
        rect->SetAnchoredPosition({rect->AnchoredPosition().x, value});
}

} // namespace UITools
