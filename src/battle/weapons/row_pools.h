#pragma once

#include "engine/resources/resources.h"
#include "framework/core/pools/id_name_obj_pool.h"
#include "framework/core/resources/resource_manager.h"

namespace cfg {
template<class Row>
class ListTable;
}

/// Gives each row a pool of the template that it names below `folder`, with one copy made in advance.
/// A row without such a template goes to `onMissing` instead.
template<class T, class Row, class OnMissing>
void AddRowPools(ID_Name_ObjPool<T>& pools, const std::vector<Row>& rows, const std::string& folder,
                 Node* parent, OnMissing onMissing)
{
    for (const Row& row : rows) {
        const std::string path = folder + row.Name;
        if (T* original =
                Resources::Exists(path) ? ResourceManager::Instance().LoadComponent<T>(path) : nullptr)
            pools.Add(row.Id, row.Name, original, parent, 1);
        else
            onMissing(row);
    }
}

/// Null when there is no such row, or it has no pool.
template<class T, class Row>
T* TakeForRow(ID_Name_ObjPool<T>& pools, const Row* row)
{
    return row && pools.ContainsKey(row->Id) ? pools.GetFromID(row->Id) : nullptr;
}
