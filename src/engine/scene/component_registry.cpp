/*
 * Keeps one table of component classes for the whole process, filled by Add and searched by name
 * or by C++ type.
 */
#include "engine/scene/component_registry.h"

#include <typeindex>
#include <unordered_map>

namespace {

struct Registry {
    // The key only views the name, so the text must outlive the registry, as a string literal
    // does.
    std::unordered_map<std::string_view, ComponentClass> byName;
    std::unordered_map<std::type_index, ComponentClass> byType;
};

/// Classes register before main, in no particular order, so the first of them makes the registry.
Registry& TheRegistry()
{
    static Registry registry;
    return registry;
}

template<class Map, class Key>
const ComponentClass* FindIn(const Map& map, const Key& key)
{
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

} // namespace

const ComponentClass* ComponentClass::Find(std::string_view name)
{
    return FindIn(TheRegistry().byName, name);
}

const ComponentClass* ComponentClass::Find(const std::type_info& type)
{
    return FindIn(TheRegistry().byType, std::type_index(type));
}

void ComponentClass::Add(std::string_view name, const std::type_info& type, ComponentClass entry)
{
    // emplace leaves an existing entry alone, so the first registration of a name or type wins.
    TheRegistry().byName.emplace(name, entry);
    TheRegistry().byType.emplace(type, entry);
}
