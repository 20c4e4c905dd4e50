#pragma once

#include "engine/scene/node.h"

class Canvas;

/// Tree and canvas work for windows. A "panel" is a canvas, and its depth is its sorting order.
namespace UITools {

template<class T>
T* GetOrAddComponent(Node* object)
{
    return object ? object->GetOrAdd<T>() : nullptr;
}

Component* GetOrAddComponent(Node* object, const std::type_info& componentClass);

/// The node of the outermost canvas above `object`.
Node* FindUIRoot(const Node* object);
/// A direct child goes before a deeper one.
Node* FindDeepChild(const Node* object, std::string_view childName);

template<class T>
T* FindDeepChild(const Node* object, std::string_view childName)
{
    const Node* child = FindDeepChild(object, childName);
    return child ? child->Get<T>() : nullptr;
}

void AddChildToTarget(Node* target, Node* child, bool resetPosition = true, bool setLayerFromParent = true);
// On the node and everything below it.
void SetLayer(Node* object, std::string_view layerName);
void SetLayer(Node* object, int layer);

/// Lowest first; equals stay in tree order.
void GetSortedPanel(const Node* object, bool includeInactive, std::vector<Canvas*>& list);
Node* GetPanelDepthMaxMin(const Node* object, bool isMax, bool includeInactive);
/// -1 without a canvas.
int GetTargetMaxPanelDepth(const Node* object, bool includeInactive);
/// Numbers all canvases upwards from `minDepth`, keeping their order.
void SetTargetMinPanelDepth(const Node* object, int minDepth);

void FillInCanvas(RectTransform* rect);
/// The mask behind everything in `target`, made unless it is there.
Node* AddBgColliderToTarget(Node* target, bool isTransparent, bool& isNew, float alpha);
void SetAnchoredPositionX(RectTransform* rect, float value);
void SetAnchoredPositionY(RectTransform* rect, float value);

} // namespace UITools
