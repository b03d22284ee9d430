// An enemy archer of the field shooter: it walks between two patrol points until the fight
// starts, then turns to face the player and shoots arc arrows at them (near misses: enemy arrows
// are scenery) after random delays, until an arrow of the player kills it; the arrow stays stuck
// in its body and the body is hidden a little later.
#pragma once

#include "fieldshooter/NPCState.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Ref.h"
#include "platform/math/Math.h"
#include "platform/object/Component.h"

namespace platform {
class Animator;
class AudioSource;
}  // namespace platform

class Arrow;
class ObjectPooler;
class Playable2;

class NPCShooter final : public platform::Component {
 public:
  static constexpr const char* kAlertTrigger = "Alert";
  static constexpr const char* kShootTrigger = "Shoot";
  static constexpr const char* kDieTrigger = "Die";
  static constexpr float kDrawSeconds = 1;
  static constexpr float kHideAfterDeath = 3.5f;
  static constexpr float kArrivedDistance = 0.1f;
  static constexpr float kTurnRate = 5;  // share of the turn per second of patrol

  NPCState currentState = NPCState::Idle;
  platform::Ref<platform::Animator> animator;
  platform::Transform* armature = nullptr;
  platform::Transform* arrowSpawnPoint = nullptr;
  platform::Transform* playerTarget = nullptr;
  platform::Ref<ObjectPooler> objectPooler;
  platform::Ref<Playable2> playableManager;
  float shootDelayMin = 1;
  float shootDelayMax = 2;
  float shootIntervalMin = 2;
  float shootIntervalMax = 4;
  float aimRandomRange = 1.5f;
  platform::Ref<Arrow> shootingArrow;
  int npcIndex = 0;
  platform::Ref<platform::GameObject> indicatorArrow;
  bool patrolling = true;
  platform::Vec3 patrolPointA{0, 0, 0};
  platform::Vec3 patrolPointB{0, 0, 0};
  float patrolSpeed = 2;
  float waitAtPoint = 1;
  platform::Ref<platform::AudioSource> audioSource;
  platform::AudioClipPtr drawArrow;
  platform::AudioClipPtr shootArrow;

  void Activate(int index, Playable2& controller);
  void Die(Arrow& arrow);

 protected:
  void OnEnable() override;

 private:
  platform::Routine Patrol();
  platform::Routine Shooting();
  platform::Routine HideLater();
  void FacePlayer();
  void ShootAtPlayer();

  platform::RoutineHandle patrol_;
  platform::RoutineHandle shooting_;
};
