// One impact icon of the head-up display: the mark shown once the opponent has been hit on that
// body part.
#pragma once

#include "core/BodyPartType.h"
#include "platform/core/Ref.h"

namespace platform {
class GameObject;
}  // namespace platform

struct HitImpactsHandler {
  BodyPartType bodyPartType = BodyPartType::Crippled;
  platform::Ref<platform::GameObject> impactIcon;
};
