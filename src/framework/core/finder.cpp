/*
 * Searches a node tree by name, parent before children, and stops at the first match.
 */
#include "framework/core/finder.h"

Node* Finder::DeepFind(Node* root, std::string_view name)
{
    if (!root || root->name == name)
        return root;
    for (Node* child : root->Children())
        if (Node* found = DeepFind(child, name))
            return found;
    return nullptr;
}
