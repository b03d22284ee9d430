// Tags an environment object with what a projectile landing on it struck. Objects without one
// count as sand.
#pragma once

#include "core/ClashObjectType.h"
#include "platform/object/Component.h"

class EnvObjectHit final : public platform::Component {
 public:
  ClashObjectType type = ClashObjectType::Sand;

  ClashObjectType ObjectType() const { return type; }
};
