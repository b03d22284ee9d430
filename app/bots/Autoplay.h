// The bots of --autoplay: each frame the bot of the scene on screen plays through the real
// touch path (the classic bot in a classic level). At the end it tells what the player got.
#pragma once

#include <string>
#include <vector>

#include "app/bots/ClassicBot.h"

namespace app {

class Autoplay {
 public:
  explicit Autoplay(engine::ScriptedInput& input) : classic_(input) {}

  void BeforeFrame(platform::World& world);
  std::vector<std::string> Report(platform::World& world) const;

 private:
  ClassicBot classic_;
};

}  // namespace app
