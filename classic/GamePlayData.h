// The in-level progress bar of a classic level: its fill image, the three star marks on it (as
// fractions of the stage points) and the fill it is heading for.
#pragma once

#include <array>

#include "platform/core/Ref.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Image.h"

struct GamePlayData {
  platform::Ref<platform::Image> fillImage;
  std::array<platform::Ref<platform::GameObject>, 3> stars;
  float star1Value = 0;
  float star2Value = 0;
  float star3Value = 0;
  float fillValue = 0;
};
