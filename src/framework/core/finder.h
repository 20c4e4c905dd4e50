#pragma once

#include "engine/scene/node.h"

namespace Finder {

/// The node itself if it has that name, else the first below it, depth first. Inactive ones count.
Node* DeepFind(Node* root, std::string_view name);

/// On the node and its active descendants.
template<class T>
std::vector<T*> DeepFindAll(const Node* root)
{
    return root->GetAllInTree<T>();
}

} // namespace Finder
