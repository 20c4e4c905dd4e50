#pragma once

#include <cstdint>
#include <string_view>

class JsonValue;

struct LayerMask {
    uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    static constexpr LayerMask Of(int layer) { return {layer >= 0 && layer < 32 ? 1u << layer : 0}; }

    constexpr bool Contains(int layer) const { return (bits & Of(layer).bits) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
};

/// A list of layer names, or one name.
void Read(JsonValue json, LayerMask& mask);

/// The 32 layers. Their names, and which of them collide, come from the resource "Config/Layers":
/// `{"Ground": ["Monster"], "Monster": []}` names two layers and lets them collide with each other.
namespace Layers {

inline constexpr int kCount = 32;
// Always there, in this order. Only Default collides unless the resource says more: with itself.
inline constexpr int kDefault = 0;
inline constexpr int kUI = 1;

void Define(JsonValue json);
/// -1 for an unknown name.
int Find(std::string_view name);
/// Throws ContentError for an unknown name.
int Named(std::string_view name);
std::string_view Name(int layer);
LayerMask CollidingWith(int layer);

} // namespace Layers
