// One character model as the archers use it: its type, animation controller, the bones the aim
// turns, the weapon holders, the root the archer turns to face its opponent, and its ragdoll.
// The draw clips' ready event reaches ReadyToShoot through OnReadyToShoot.
#pragma once

#include <vector>

#include "core/CharacterType.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/math/Math.h"
#include "platform/object/Component.h"

namespace platform {
class Animator;
class Rigidbody;
class Transform;
}  // namespace platform

class RagdollBehavior;

class CharacterInGameData final : public platform::Component {
 public:
  CharacterType type = CharacterType::Defalut;
  platform::Ref<platform::Animator> animator;
  platform::Transform* hipBone = nullptr;
  platform::Transform* spineBone = nullptr;
  platform::Transform* spineBone1 = nullptr;
  platform::Transform* ArmBone = nullptr;
  std::vector<platform::Transform*> weaponHolders;
  platform::Transform* characterRoot = nullptr;
  platform::Ref<RagdollBehavior> ragdollBehavior;
  platform::Event<bool> ReadyToShoot;

  void OnReadyToShoot();
  // The archer's turn starts (true: its own shot must not strike it) or ends.
  void OnTryToShoot(bool status);
  void OnRagdollHit(const platform::Vec3& force, platform::Rigidbody& hitBody, bool shouldGetUp);
};
