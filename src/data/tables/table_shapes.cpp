/*
 * Walks the root array of a table file and adds row numbers to faults, both while rows are read
 * and later while they are linked.
 */
#include "data/tables/table_shapes.h"

#include <nlohmann/json.hpp>

namespace cfg {

void InRow(std::size_t index, const std::function<void()>& check)
{
    try {
        check();
    } catch (TableError& error) {
        // Changing the caught reference and rethrowing with a bare throw keeps the error's exact
        // type, such as MissingRowError.
        error.FoundIn("row " + std::to_string(index + 1));
        throw;
    }
}

void ForEachRow(const nlohmann::json& root, const std::function<void(const nlohmann::json&)>& read)
{
    if (!root.is_array())
        throw TableFormatError();
    for (std::size_t index = 0; index < root.size(); ++index)
        InRow(index, [&] { read(root[index]); });
}

// Both an empty array and a second row are refused. The result refers into `root`, so it must be
// used while `root` lives.
const nlohmann::json& OnlyRow(const nlohmann::json& root)
{
    if (!root.is_array())
        throw TableFormatError();
    if (root.size() != 1)
        throw TableFormatError("table mode=one, but size != 1");
    return root[0];
}

} // namespace cfg
