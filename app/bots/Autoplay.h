// The bots of --autoplay: each frame the bot of the scene on screen plays through the real
// touch path: in a classic level the screens' buttons are tapped when a screen shows one, and
// the classic bot shoots otherwise. At the end it tells what the player got.
#pragma once

#include <string>
#include <vector>

#include "app/bots/ClassicBot.h"
#include "app/bots/ScreenButtonBot.h"

namespace app {

class Autoplay {
 public:
  explicit Autoplay(engine::ScriptedInput& input);

  void BeforeFrame(platform::World& world);
  std::vector<std::string> Report(platform::World& world) const;

 private:
  ClassicBot classic_;
  ScreenButtonBot classicScreens_;
};

}  // namespace app
