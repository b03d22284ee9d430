// On the arrow's fruit burst effect: tints every particle system of the effect with the colour
// of the fruit just smashed.
#pragma once

#include <vector>

#include "classic/FruitColors.h"
#include "platform/core/Ref.h"
#include "platform/object/Component.h"
#include "platform/render/ParticleSystem.h"

class ParticlesColorHandler final : public platform::Component {
 public:
  FruitColors fruitColors;
  std::vector<platform::Ref<platform::ParticleSystem>> _particleSystem;

  void ChangeColor(FruitType fruit) {
    const platform::Color color = fruitColors.GetColorByFruitType(fruit);
    for (const auto& system : _particleSystem) {
      if (system) system->startColor = color;
    }
  }
};
