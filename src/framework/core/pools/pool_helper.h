#pragma once

#include "framework/core/pools/row_pools.h"

#include <map>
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

/// The templates of a table's rows by id, each with a pool of `count` copies made now. A row without one is
/// reported and left out. `file` is the table's file.
template<HasTemplate Row>
std::map<int, Ref<Node>> PreLoadRows(const std::vector<Row>& rows, std::string_view file, int count)
{
    std::map<int, Ref<Node>> templates;
    for (const Row& row : rows)
        if (Node* prefab = LoadRowTemplate(row, file))
            templates[row.Id] = prefab;
    for (const auto& [id, prefab] : templates)
        PreLoad(prefab.Get(), count);
    return templates;
}

} // namespace PoolHelper
