// The arena strip's page dots: one per arena card, the centred card's lit and larger, following
// the strip's selection as the arrows move it.
#pragma once

#include <vector>

#include "menu/LevelMenuHandler.h"
#include "platform/core/Ref.h"
#include "platform/object/Component.h"
#include "platform/ui/Image.h"

namespace content {

class ArenaPager final : public platform::Component {
 public:
  static constexpr float kDefaultLitScale = 1.35f;

  platform::Ref<LevelMenuHandler> strip;
  std::vector<platform::Ref<platform::Image>> dots;  // [i] stands for the strip's card i
  platform::Color lit = platform::Color::White();
  platform::Color unlit = platform::Color::White();
  float litScale = kDefaultLitScale;

 protected:
  void LateUpdate() override;

 private:
  int shown_ = -1;
};

}  // namespace content
