#pragma once

#include <string_view>

class Node;

/// Short ways to ObjPoolManager.
namespace PoolHelper {

void PreLoad(Node* prefab, int count);
void PreLoad(std::string_view path, int count);
Node* Pop(Node* prefab);
Node* Pop(std::string_view path);
/// False for an object that came from no pool.
bool Push(Node* obj);

} // namespace PoolHelper
