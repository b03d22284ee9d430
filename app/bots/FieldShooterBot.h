// Plays the field shooter through the real touch path, for --autoplay and the end-to-end tests:
// each shot it picks the first enemy archer still standing, presses, waits for the aim pose,
// drags until the bow camera's line of sight rests on the archer's body, and lifts the finger;
// then it waits for the arrow to land. Call BeforeFrame before every frame.
#pragma once

#include "platform/core/Ref.h"
#include "platform/math/Math.h"

namespace engine {
class ScriptedInput;
}
namespace platform {
class World;
}

class NPCShooter;
class Player;
class Playable2;

namespace app {

class FieldShooterBot {
 public:
  static constexpr platform::Vec2 kPressPoint{270, 480};
  static constexpr float kMaxStepPixels = 60;
  static constexpr float kSettledDegrees = 0.6f;
  static constexpr int kSteadyFramesToRelease = 3;

  explicit FieldShooterBot(engine::ScriptedInput& input) : input_(input) {}

  // False when the field shooter is not the scene on screen.
  bool BeforeFrame(platform::World& world);

  int shotsFired() const { return shotsFired_; }
  bool played() const { return played_; }
  bool won() const { return won_; }

 private:
  enum class Phase { Idle, Drawing, Aiming, Flying };

  void Aim(platform::World& world, Player& player);
  NPCShooter* PickTarget(const Playable2& game) const;

  engine::ScriptedInput& input_;
  Phase phase_ = Phase::Idle;
  platform::Ref<NPCShooter> target_;
  platform::Vec2 finger_{0, 0};
  int steadyFrames_ = 0;
  int shotsFired_ = 0;
  bool played_ = false;
  bool won_ = false;
};

}  // namespace app
