// Plays a classic level through the real touch path, for end-to-end tests and --autoplay. Each
// shot it picks the most valuable target or fruit of the loaded level that the line of sight can
// reach, presses in the aiming area, waits for the full draw, drags until the bow points at the
// pick (following it while it moves), and lifts the finger. Call BeforeFrame before every frame.
#pragma once

#include <vector>

#include "app/bots/NamedObjects.h"
#include "platform/core/Ref.h"
#include "platform/math/Math.h"

namespace engine {
class ScriptedInput;
}
namespace platform {
class Collider;
class World;
}  // namespace platform
class BowArrowControllerHandler;

namespace app {

class ClassicBot {
 public:
  static constexpr platform::Vec2 kPressPoint{270, 480};
  static constexpr float kAimToleranceDegrees = 0.35f;
  static constexpr float kPixelsPerDegree = 12;
  static constexpr float kMaxOffsetPixels = 160;

  explicit ClassicBot(engine::ScriptedInput& input) : input_(input) {}

  void BeforeFrame(platform::World& world);
  int shotsFired() const { return shotsFired_; }

 private:
  enum class Phase { Idle, Drawing, Aiming };

  void StartShot(platform::World& world, BowArrowControllerHandler& aim);
  void Steer(BowArrowControllerHandler& aim);
  void CancelShot();
  void FollowPick();
  const platform::Collider* FirstAlong(const BowArrowControllerHandler& aim, const platform::Vec3& direction,
                                       platform::Vec3& point) const;
  bool SightMeetsPick(const BowArrowControllerHandler& aim) const;
  bool InSight(const BowArrowControllerHandler& aim, const platform::Collider* collider) const;
  bool PickTarget(platform::World& world, const BowArrowControllerHandler& aim);

  BowArrowControllerHandler* FindAim(platform::World& world);

  engine::ScriptedInput& input_;
  platform::Ref<BowArrowControllerHandler> aim_;  // the level's, looked up again once it is gone
  static constexpr const char* kTouchBlocker = "ArrowFlightTouchBlocker";
  NamedObjects touchBlocker_{{kTouchBlocker}};  // shown while an arrow flies, kept as the other bots keep theirs
  std::vector<platform::Collider*> colliders_;  // the candidates of a pick, storage kept
  Phase phase_ = Phase::Idle;
  platform::Ref<platform::Collider> picked_;
  bool pickMoves_ = false;
  platform::Vec3 aimPoint_{0, 0, 0};
  platform::Vec2 finger_{0, 0};
  int steadyFrames_ = 0;
  int shotsFired_ = 0;
};

}  // namespace app
