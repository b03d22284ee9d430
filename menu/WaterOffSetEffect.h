// Scrolls a material's main texture (water, clouds) at a steady speed; the offset grows without
// bound and the texture's repeat mode wraps it.
#pragma once

#include <memory>

#include "platform/math/Math.h"
#include "platform/object/Component.h"
#include "platform/render/Material.h"

class WaterOffSetEffect final : public platform::Component {
 public:
  std::shared_ptr<platform::Material> targetMaterial;
  float scrollSpeedX = 0.1f;  // texture units per second
  float scrollSpeedY = 0.1f;
  platform::Vec2 currentOffset{0, 0};

 protected:
  void Update() override;
};
