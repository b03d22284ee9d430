// One row of the toast table: the picture shown for a score value.
#pragma once

#include "platform/ui/Sprite.h"

struct SpriteData {
  int value = 0;
  platform::Sprite Icon;
};
