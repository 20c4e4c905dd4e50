/*
 * Holds the layer names and, for each layer, the mask of layers it collides with; Define extends
 * both, and the lookups read them.
 */
#include "engine/scene/layers.h"

#include "engine/core/engine_local.h"
#include "engine/core/json_value.h"

#include <array>
#include <fmt/core.h>

namespace {

struct Table {
    std::vector<std::string> names{"Default", "UI"};
    // Entry 0 starts with its own bit, the other 31 start empty.
    std::array<LayerMask, Layers::kCount> colliding{LayerMask::Of(Layers::kDefault)};
};

EngineLocal<Table> table;

} // namespace

void Read(JsonValue json, LayerMask& mask)
{
    mask = {};
    for (const JsonValue name : json.IsText() ? std::vector{json} : json.Items())
        mask = mask | LayerMask::Of(Layers::Named(name.Text()));
}

void Layers::Define(JsonValue json)
{
    // All names go in first, so that a list may mention a layer defined further on; known names
    // such as Default keep their number.
    for (const auto& layer : json.Members())
        if (Find(layer.key) < 0)
            table->names.push_back(layer.key);
    if (table->names.size() > kCount)
        throw ContentError("more than 32 layers");

    for (const auto& layer : json.Members()) {
        for (const JsonValue name : layer.value.Items()) {
            const int a = Named(layer.key);
            const int b = Named(name.Text());
            // Both directions are set: with Ground as 2 and Monster as 3, entry 2 gains the bit
            // worth 8 and entry 3 the bit worth 4.
            table->colliding[a].bits |= LayerMask::Of(b).bits;
            table->colliding[b].bits |= LayerMask::Of(a).bits;
        }
    }
}

int Layers::Find(std::string_view name)
{
    const auto found = std::ranges::find(table->names, name);
    return found == table->names.end() ? -1 : static_cast<int>(found - table->names.begin());
}

int Layers::Named(std::string_view name)
{
    const int layer = Find(name);
    if (layer < 0)
        throw ContentError(fmt::format("unknown layer \"{}\"", name));
    return layer;
}

std::string_view Layers::Name(int layer)
{
    return layer >= 0 && layer < std::ssize(table->names) ? table->names[layer] : std::string_view{};
}

LayerMask Layers::CollidingWith(int layer)
{
    // Indexes directly, so `layer` must be 0 to 31.
    return table->colliding[layer];
}
