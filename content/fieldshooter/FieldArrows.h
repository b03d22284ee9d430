// The field shooter's arc arrows as pool templates: a wooden shaft with a steel tip and
// fletching, a trail, a trigger at the tip, a dust puff for scenery and a red burst for a body,
// and (for the player's arrows) the follow camera resting behind and above the shaft.
#pragma once

#include "core/pool/ObjectPooler.h"

namespace content::field {

struct ArrowLook {
  bool followCamera = false;  // the player's arrows take the view with them
  float speed = 25;
};

ObjectPooler::Template ArrowTemplate(ArrowLook look);

}  // namespace content::field
