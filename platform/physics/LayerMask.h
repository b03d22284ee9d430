// A set of the 32 object layers (GameObject::layer()), as used by physics queries and the layer
// collision matrix. Bit n stands for layer n.
#pragma once

#include <cstdint>
#include <initializer_list>

namespace platform {

struct LayerMask {
  std::uint32_t value = 0;

  constexpr LayerMask() = default;
  constexpr LayerMask(std::uint32_t bits) : value(bits) {}

  static constexpr LayerMask All() { return LayerMask(0xffffffffu); }
  static constexpr LayerMask Layer(int layer) { return LayerMask(1u << (layer & 31)); }
  static constexpr LayerMask Of(std::initializer_list<int> layers) {
    std::uint32_t bits = 0;
    for (int layer : layers) bits |= 1u << (layer & 31);
    return LayerMask(bits);
  }

  constexpr bool Contains(int layer) const { return (value >> (layer & 31)) & 1u; }
  friend constexpr bool operator==(LayerMask, LayerMask) = default;
};

namespace layers {
constexpr int kDefault = 0;
constexpr int kIgnoreRaycast = 2;
}  // namespace layers

// Every layer but "Ignore Raycast": what a query sees unless told otherwise.
constexpr LayerMask kDefaultRaycastLayers = LayerMask(~(1u << layers::kIgnoreRaycast));

}  // namespace platform
