// Drives the main menu and the duel's result screen through the real touch path, for end-to-end
// tests and --autoplay: each step names a control (or a few, the first in reach is taken) and the
// bot presses and lifts a finger on the centre of its screen rectangle once the control has been
// within the screen, still, interactable and not covered for a moment, and no advertisement holds
// the screen (a control scrolled out of its list's window is dragged in first). The errands:
// start the next classic level from wherever the menu opened (the arena strip included); buy a
// bow with the coins earned so far (or equip it, if it is owned already) and equip it; look for a
// duel in the arena the strip centres; and on the result screen move on, double the prize or ask
// for a rematch (each of those two behind a rewarded advertisement; when the advertisement is
// refused the screen stays and the bot moves on). A dialog that covers the screen is closed
// first, and an errand whose next control does not come within kGiveUpFrames is given up. Call
// BeforeFrame before every frame.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/bots/NamedObjects.h"
#include "platform/core/Ref.h"

namespace engine {
class ScriptedInput;
}
namespace platform {
class GameObject;
class World;
}  // namespace platform
class Popup;

namespace app {

class MenuBot {
 public:
  enum class Errand { StartNextLevel, BuyBow, PlayDuel, TakePrize, DoublePrize, Rematch };
  // How long the input stays idle, and the step's control in reach, before a tap: the slides of
  // a screen switch (0.3 s) end well within it, so a player and a picture of the run see each
  // screen settled, also one that has just come out from under the loading screen.
  static constexpr double kSettleSeconds = 0.6;
  // Longer than any wait the menu makes (an advertisement's included), short against a run.
  static constexpr int kGiveUpFrames = 1800;
  static constexpr int kDragFrames = 20;  // a slow stroke: little glide after the lift

  MenuBot(engine::ScriptedInput& input, Errand errand, const std::string& bow = "BlackWidowBow");

  void BeforeFrame(platform::World& world);
  // Every step was taken.
  bool done() const { return next_ >= steps_.size(); }
  bool gaveUp() const { return gaveUp_; }
  int taps() const { return taps_; }
  // Steps taken (or passed over) so far.
  std::size_t stepsTaken() const { return next_; }
  Errand errand() const { return errand_; }

 private:
  // The controls of one step, in the order they are tried. An optional step is passed over
  // when none of them is on screen: the armory shows neither "buy" nor "equip" for the bow
  // that is equipped already.
  struct Step {
    std::vector<std::string> controls;
    bool optional = false;
  };
  static std::vector<Step> StepsOf(Errand errand, const std::string& bow);
  static std::vector<std::string> ControlsOf(const std::vector<Step>& steps);

  bool CloseDialog(platform::World& world);
  bool ScrollIntoView(const platform::GameObject& control);
  bool TryStep(platform::World& world, const Step& step);
  void Refresh(platform::World& world);
  bool TryTap(platform::World& world, const std::string& name);
  bool TryTap(platform::World& world, platform::GameObject& control);
  bool InReach(platform::World& world, const Step& step);
  static bool InReach(platform::World& world, const platform::GameObject& control);

  engine::ScriptedInput& input_;
  Errand errand_;
  std::vector<Step> steps_;
  NamedObjects controls_;                     // every step's, found once per scene visit
  std::vector<platform::Ref<Popup>> popups_;  // active or not, found with the controls
  std::size_t next_ = 0;
  std::optional<double> quietSince_;  // real time the input last went idle
  std::optional<double> reachSince_;  // real time the step's control came into reach
  int stepFrames_ = 0;                // since the last step was taken
  int taps_ = 0;
  bool gaveUp_ = false;
};

}  // namespace app
