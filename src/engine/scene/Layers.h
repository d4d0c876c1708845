#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace Engine {

/// The 32 layers, named in content/Application.yaml.
namespace Layers {

constexpr int kCount = 32;

/// -1 for an unknown name.
int Find(std::string_view name);
/// Empty for an unnamed layer.
std::string NameOf(int layer);

}  // namespace Layers

/// A set of layers. Content writes it as a list of names, or as `all`.
struct LayerMask {
    static constexpr LayerMask All() { return {~0u}; }
    static constexpr LayerMask OfLayer(int layer) { return {layer >= 0 && layer < Layers::kCount ? 1u << layer : 0u}; }
    /// Unknown names add nothing.
    static LayerMask Of(std::initializer_list<std::string_view> names);

    constexpr bool Contains(int layer) const { return (bits & OfLayer(layer).bits) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr LayerMask operator&(LayerMask other) const { return {bits & other.bits}; }
    constexpr LayerMask operator~() const { return {~bits}; }
    bool operator==(const LayerMask&) const = default;

    std::uint32_t bits = 0;
};

}  // namespace Engine
