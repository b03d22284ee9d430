// The demo's ragdoll: eleven capsule and sphere bodies that stand when built and topple on their
// first frame. It remembers the standing pose, so "Drop again" can put every bone back, still,
// and tip it over once more; a tap on the stage blows the bones away from the tapped point.
#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "platform/math/Math.h"
#include "platform/object/Component.h"
#include "platform/physics/Rigidbody.h"

namespace platform {
class World;
}  // namespace platform

namespace content {

class DemoRagdoll final : public platform::Component {
 public:
  static constexpr int kLayer = 10;
  static constexpr float kExplosionSpeed = 8.0f;  // metres per second at the centre
  static constexpr float kExplosionRadius = 4.0f;
  static constexpr float kExplosionLift = 1.0f;  // how far below the point the push comes from

  // Records the body's present pose as its standing pose.
  void AddBone(platform::Rigidbody& body);
  // The bone pushed to tip the standing ragdoll over.
  void SetTippedBone(platform::Rigidbody& body) { tipped_ = body; }
  void SetHead(platform::Transform& head) { head_ = head.gameObject(); }

  // Puts every bone back in the standing pose at rest, then tips it over.
  void Drop();
  // Pushes every bone away from `point`, weaker with distance, none beyond kExplosionRadius.
  void Explode(const platform::Vec3& point);

  platform::Transform* head() const { return head_ ? &head_->transform() : nullptr; }

 protected:
  void Start() override { Drop(); }

 private:
  struct Bone {
    platform::Ref<platform::Rigidbody> body;
    platform::Vec3 position;
    platform::Quat rotation;
  };

  std::vector<Bone> bones_;
  platform::Ref<platform::Rigidbody> tipped_;
  platform::Ref<platform::GameObject> head_;
};

// Builds the ragdoll standing with its feet at `feet`, under one root object.
DemoRagdoll& BuildDemoRagdoll(platform::World& world, const platform::Vec3& feet);

}  // namespace content
