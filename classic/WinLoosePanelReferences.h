// What one result screen (win or loss) shows: the coin reward text, the progress bar with its
// three small stars and star marks, and the three large stars of the screen.
#pragma once

#include <array>

#include "platform/core/Ref.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

struct WinLoosePanelReferences {
  platform::Ref<platform::Text> scoreText;
  platform::Ref<platform::Image> fillImage;
  std::array<platform::Ref<platform::GameObject>, 3> ProgressBarStars;
  std::array<platform::Ref<platform::GameObject>, 3> ScreenStars;
  float fillValue = 0;
  float star1Value = 0;
  float star2Value = 0;
  float star3Value = 0;
};
