// Plays the player's turns of a duel through the real touch path, for end-to-end tests and
// --autoplay. Each turn it waits for the archer to face the opponent, then either presses on the
// play area, waits for the draw, drags vertically until the pitch is the launch angle it solves
// for the opponent's chest (or head), and lifts the finger; or taps the aim-assistance button and, once the
// aim has locked, taps the play area. Now and then it first picks another weapon on the panel.
// Call BeforeFrame before every frame.
#pragma once

#include <array>

#include "platform/core/Ref.h"
#include "platform/math/Math.h"

namespace engine {
class ScriptedInput;
}
namespace platform {
class Button;
class World;
}  // namespace platform
class ArcheryPlayer;
class WeaponInventory;

namespace app {

class ClashBot {
 public:
  // Where the bot presses on the play area: just above the middle of a portrait screen, clear of
  // the weapon panel along the bottom, the tutorial card above and the name plates; a press that
  // starts no draw is tried again at the next point.
  static constexpr std::array<platform::Vec2, 4> kPressPoints{{{270, 560}, {270, 640}, {140, 600}, {400, 600}}};
  static constexpr double kSettleSeconds = 0.75;  // after the turn starts: the archer faces the opponent
  static constexpr double kGiveUpSeconds = 6;     // a phase that has not moved on by then starts over
  static constexpr float kChestHeight = 1.2f;     // above the opponent's feet
  static constexpr float kMaxStepPixels = 60;     // finger movement per frame
  static constexpr float kToleranceDegrees = 0.1f;
  static constexpr int kAssistEvery = 3;     // every third turn uses the aim assistance
  static constexpr int kWeaponPickTurn = 2;  // the turn on which it picks a spear
  static constexpr float kMissMetres = 12;   // past the opponent, for a shot that misses on purpose

  explicit ClashBot(engine::ScriptedInput& input) : input_(input) {}

  void BeforeFrame(platform::World& world);
  // Manual shots go for the opponent's head instead of its chest (a head shot runs slow motion).
  void AimForTheHead(bool on) { aimForTheHead_ = on; }
  // Every shot lands well past the opponent and the aim assistance is left alone: a duel the
  // opponent wins, as a beginner loses one.
  void MissOnPurpose(bool on) { missOnPurpose_ = on; }

  int shotsFired() const { return shotsFired_; }
  int assistedShots() const { return assistedShots_; }
  int weaponPicks() const { return weaponPicks_; }

 private:
  enum class Phase { Waiting, Settling, PickingTab, PickingCard, Drawing, Aiming, Assisting };

  ArcheryPlayer* FindPlayer(platform::World& world);
  void StartTurn(platform::World& world);
  void Plan(WeaponInventory* inventory);
  void Press();
  void GiveUp(const platform::World& world);
  void Tap(const platform::Button& button);
  void Steer(platform::World& world, ArcheryPlayer& player);
  // The pitch, in the archer's degrees (negative raises), whose lob lands on the opponent's chest.
  float WantedPitch(platform::World& world, const ArcheryPlayer& player) const;
  // Where the shot should land: the opponent's chest, the middle of its head's collider, or well past
  // the opponent.
  platform::Vec3 AimPoint(const platform::World& world, const ArcheryPlayer& player) const;
  void Enter(Phase phase, const platform::World& world);

  engine::ScriptedInput& input_;
  platform::Ref<ArcheryPlayer> player_;
  Phase phase_ = Phase::Waiting;
  double phaseSince_ = 0;
  int turns_ = 0;
  bool assistTried_ = false;  // this turn: a refused assistance is not asked for again
  std::size_t pressPoint_ = 0;
  platform::Ref<platform::Button> tab_;
  platform::Ref<platform::Button> card_;
  platform::Vec2 finger_{0, 0};
  int steadyFrames_ = 0;
  int shotsFired_ = 0;
  int assistedShots_ = 0;
  int weaponPicks_ = 0;
  bool aimForTheHead_ = false;
  bool missOnPurpose_ = false;
};

}  // namespace app
