// The effect shown where a shot lands, picked by the struck object's material from the arrow's
// effect objects and restarted at the shot's target point, facing back along the flight.
#pragma once

#include "core/FruitType.h"
#include "core/ImpactItemType.h"
#include "platform/core/Ref.h"
#include "platform/object/GameObject.h"

namespace VadazizEvuvod {
class Arrow;
}

struct ImpactEffect {
  // Keeps `impactObj` when the type has no effect of its own; fruit counts only when `withFruit`
  // (breakables), after tinting the fruit effect with `fruit`'s colour.
  static void Pick(ImpactItemType itemType, VadazizEvuvod::Arrow& arrow, platform::Ref<platform::GameObject>& impactObj,
                   bool withFruit, FruitType fruit);
  // Places the picked effect at the arrow's target and restarts it. `logName` targets log it.
  static void Show(const platform::Ref<platform::GameObject>& impactObj, VadazizEvuvod::Arrow& arrow, bool logName);
};
