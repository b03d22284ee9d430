// Taps the buttons of the result and tutorial screens through the real touch path, the way a
// player moves on: the first shown, pressable button among the names it knows, in their order.
#pragma once

#include <string>
#include <vector>

#include "app/bots/NamedObjects.h"
#include "platform/core/Ref.h"

namespace engine {
class ScriptedInput;
}
namespace platform {
class Button;
class World;
}  // namespace platform

namespace app {

class ScreenButtonBot {
 public:
  // Seconds a screen is looked at before its button is tapped (its animations play meanwhile).
  static constexpr double kLookSeconds = 1.5;

  ScreenButtonBot(engine::ScriptedInput& input, std::vector<std::string> buttonNames)
      : input_(input), names_(buttonNames), kept_(std::move(buttonNames)) {}

  // True when it tapped (or is about to tap) a button this frame.
  bool BeforeFrame(platform::World& world);
  int taps() const { return taps_; }

 private:
  platform::Button* Shown(const std::string& name) const;

  engine::ScriptedInput& input_;
  std::vector<std::string> names_;
  NamedObjects kept_;                                     // the objects of those names, found once per scene visit
  std::vector<platform::Ref<platform::Button>> buttons_;  // those of the kept objects, in their order
  std::string seen_;
  double seenSince_ = 0;
  int taps_ = 0;
};

}  // namespace app
