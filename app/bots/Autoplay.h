// The bots of --autoplay: each frame the bot of the scene on screen plays through the real
// touch path: in a classic level the screens' buttons are tapped when a screen shows one, and
// the classic bot shoots otherwise; in a duel the clash bot plays the player's turns, and the
// result screen is left with the prize (doubled on every other win), or with one rematch after
// a loss; in the menu the menu bot starts the next level, once three levels are won it first
// buys (or equips) a bow, on each visit until the bow is equipped, and once the clash mode is
// open it looks for a duel in the first arena after every classic level whenever the coins
// cover the entry fee. The stand-alone scenes have bots of their own. At the end it tells what
// the player got.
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
#include "core/SceneNames.h"

namespace platform {
class Scene;
}

namespace app {

class Autoplay {
 public:
  // The bow bought once the player has won this many levels.
  static constexpr int kLevelsBeforeShopping = 3;
  static constexpr const char* kBowToBuy = "PoisnousSpiderBow";

  static constexpr SceneNames kDuelArena = SceneNames::RoundModeDesert;  // the first arena of the strip
  static constexpr int kDoubleEveryWins = 2;  // the first win of every pair takes the double prize

  explicit Autoplay(engine::ScriptedInput& input);

  void BeforeFrame(platform::World& world);
  std::vector<std::string> Report(platform::World& world) const;

  int duelsWon() const { return duelsWon_; }
  int duelsLost() const { return duelsLost_; }
  int rematches() const { return rematches_; }
  int prizesDoubled() const { return prizesDoubled_; }
  ClashBot& clashBot() { return clash_; }

 private:
  static bool WantsBow(platform::World& world);
  static bool CanDuel(platform::World& world);
  MenuBot::Errand NextErrand(platform::World& world) const;
  void StartErrand(MenuBot::Errand errand);
  void PlayMenu(platform::World& world);
  void PlayDuel(platform::World& world);
  void BookResult(platform::World& world);
  void LeaveResultScreen(platform::World& world);
  void CountResultScreenLeft();
  bool ResultScreenShown(platform::World& world);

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
  int framesSinceFindMatch_ = 0;  // in the menu after the find-a-match tap: matchmaking runs
  // A duel follows every classic level while the coins cover the fee; a run starts with a level.
  bool duelNext_ = false;
  bool resultBooked_ = false;  // the running duel's end was counted
  bool lastDuelWon_ = false;
  bool playingRematch_ = false;
  std::optional<MenuBot> resultScreen_;  // made when the result screen shows
  static constexpr const char* kResultScreen = "VictoryScreen";
  NamedObjects resultScreenObject_{{kResultScreen}};  // the duel's, kept as the menu bot keeps its controls
  int duelsWon_ = 0;
  int duelsLost_ = 0;
  int rematches_ = 0;
  int prizesDoubled_ = 0;
};

}  // namespace app
