// The bots of --autoplay: each frame the bot of the scene on screen plays through the real
// touch path: in a classic level the screens' buttons are tapped when a screen shows one, and
// the classic bot shoots otherwise; in a duel the clash bot plays the player's turns; in the menu
// the menu bot starts the next level, and once three levels are won it first buys (or equips) a
// bow, on each visit until the bow is equipped. The stand-alone scenes have bots of their own.
// At the end it tells what the player got.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/bots/ClashBot.h"
#include "app/bots/ClassicBot.h"
#include "app/bots/FieldShooterBot.h"
#include "app/bots/MenuBot.h"
#include "app/bots/RagdollDemoBot.h"
#include "app/bots/ScreenButtonBot.h"

namespace platform {
class Scene;
}

namespace app {

class Autoplay {
 public:
  // The bow bought once the player has won this many levels.
  static constexpr int kLevelsBeforeShopping = 3;
  static constexpr const char* kBowToBuy = "PoisnousSpiderBow";

  explicit Autoplay(engine::ScriptedInput& input);

  void BeforeFrame(platform::World& world);
  std::vector<std::string> Report(platform::World& world) const;

 private:
  static bool WantsBow(platform::World& world);
  void PlayMenu(platform::World& world);

  engine::ScriptedInput& input_;
  ClassicBot classic_;
  FieldShooterBot fieldShooter_;
  RagdollDemoBot ragdollDemo_;
  ClashBot clash_;
  ScreenButtonBot classicScreens_;
  std::optional<MenuBot> menu_;
  const platform::Scene* menuScene_ = nullptr;  // the menu visit the menu bot was made for
  bool wentShopping_ = false;
  int menuVisits_ = 0;
};

}  // namespace app
