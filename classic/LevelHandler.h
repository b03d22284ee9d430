// The classic level's own counters beside the shot controller: the stored level number, the
// arrows left (kept up to date by the aiming controller) and the pulsing colour of the arrow
// counter's base.
#pragma once

#include "platform/core/Ref.h"
#include "platform/object/Component.h"
#include "platform/ui/Image.h"

class LevelHandler final : public platform::Component {
 public:
  int LevelNo = 0;
  int remainingArrows = 0;
  platform::Ref<platform::Image> arrowsBase;
  platform::Color finalColor_1 = platform::Color::White();
  platform::Color finalColor_2 = platform::Color::White();
  float colorLerpSpeed = 2;
  float lerpTime = 0;

  void SetRemainingArrows(int count) { remainingArrows = count; }
  void SaveLevel(int level);
  void AnimateArrowBase();

 protected:
  void Start() override;
};
