// Drives the main menu through the real touch path, for end-to-end tests and --autoplay: each
// step names a control and the bot presses and lifts a finger on the centre of its screen
// rectangle once the control is on screen, still, interactable and not covered. Two errands:
// go home, open the level map and start the next classic level; or open the inventory, buy a
// bow with the coins earned so far and equip it. Call BeforeFrame before every frame.
#pragma once

#include <string>
#include <vector>

namespace engine {
class ScriptedInput;
}
namespace platform {
class World;
}

namespace app {

class MenuBot {
 public:
  enum class Errand { StartNextLevel, BuyBow };
  static constexpr int kSettleFrames = 15;  // the slides of a screen switch end in fewer

  MenuBot(engine::ScriptedInput& input, Errand errand, const std::string& bow = "BlackWidowBow");

  void BeforeFrame(platform::World& world);
  // Every step was tapped.
  bool done() const { return next_ >= steps_.size(); }
  int taps() const { return static_cast<int>(next_); }
  Errand errand() const { return errand_; }

 private:
  bool TryTap(platform::World& world, const std::string& name);

  engine::ScriptedInput& input_;
  Errand errand_;
  std::vector<std::string> steps_;
  std::size_t next_ = 0;
  int quietFrames_ = 0;
};

}  // namespace app
