/*
 * Helps templates build on one another: a stack of the paths being loaded catches circles, and two
 * lookups find the base document and a named entry.
 */
#include "engine/resources/extends.h"

#include "engine/resources/resources.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace {
std::vector<std::string> beingLoaded;
}

LoadingGuard::LoadingGuard(std::string_view path)
{
    // Throws before the push, since no destructor would run to take the path off again.
    if (std::ranges::find(beingLoaded, path) != beingLoaded.end())
        throw ContentError(fmt::format("\"{}\" depends on itself", path));
    beingLoaded.emplace_back(path);
}

LoadingGuard::~LoadingGuard()
{
    beingLoaded.pop_back();
}

JsonDocument LoadExtended(std::string_view path)
{
    // Document gives nothing for a missing file, and the result is dereferenced below.
    if (!Resources::Exists(path))
        throw ContentError(fmt::format("cannot extend \"{}\": there is no such resource", path));
    return *Resources::Document(path);
}

nlohmann::ordered_json* FindNamed(nlohmann::ordered_json& entries, const nlohmann::ordered_json& name)
{
    for (auto& entry : entries)
        if (entry.contains("name") && entry["name"] == name)
            return &entry;
    return nullptr;
}
