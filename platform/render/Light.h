// A light of the scene. A directional light shines along its transform's forward from infinitely
// far; a point light shines from its position and fades to nothing at `range`.
#pragma once

#include "platform/object/Component.h"

namespace platform {

enum class LightType { Directional, Point };

class Light : public Component {
 public:
  LightType type = LightType::Directional;
  Color color = Color::White();
  float intensity = 1.0f;
  float range = 10.0f;  // point lights only
  bool castShadows = false;

  Vec3 direction() const;  // where a directional light shines to

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace platform
