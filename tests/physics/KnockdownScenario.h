// A ragdoll knocked down again and again, as a duel's fighters are: its bones stand kinematic with
// their colliders off, and each knock-down switches the colliders on (the bodies are rebuilt, their
// joints made again), lets the bones fall from a push, then poses them back and switches off.
// The bones' poses at the end of each fall tell whether two runs stepped the same.
#pragma once

#include <string>
#include <vector>

#include "platform/object/Component.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterJoint.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/World.h"

namespace physics_test {

struct BonePose {
  platform::Vec3 position;
  platform::Quat rotation;
  bool operator==(const BonePose&) const = default;
};

class KnockdownScenario {
 public:
  static constexpr float kFrame = 0.02f;
  static constexpr int kRagdollLayer = 10;

  // `world` has physics installed.
  explicit KnockdownScenario(platform::World& world) : world_(world) {
    world_.Get<platform::Physics>().IgnoreLayerCollision(kRagdollLayer, kRagdollLayer);
    platform::GameObject& ground = world_.CreateGameObject("ground");
    ground.transform().SetPosition({0, -0.5f, 0});
    ground.AddComponent<platform::BoxCollider>().SetSize({40, 1, 40});
    platform::GameObject& model = world_.CreateGameObject("model");
    platform::Rigidbody& pelvis = Bone("pelvis", model.transform(), {0, 1.0f, 0}, 0.25f, 0.14f);
    platform::Rigidbody& chest = Bone("chest", pelvis.transform(), {0, 1.55f, 0}, 0.45f, 0.15f);
    Tie<platform::CharacterJoint>(chest, pelvis).SetSwingLimits(25, 25);
    for (float side : {-1.0f, 1.0f}) {
      platform::Rigidbody& thigh = Bone("thigh", pelvis.transform(), {0.1f * side, 0.85f, 0}, 0.42f, 0.07f);
      Tie<platform::CharacterJoint>(thigh, pelvis).SetSwingLimits(60, 25);
      platform::Rigidbody& shin = Bone("shin", thigh.transform(), {0.1f * side, 0.43f, 0}, 0.4f, 0.06f);
      platform::HingeJoint& knee = Tie<platform::HingeJoint>(shin, thigh);
      knee.SetAxis({1, 0, 0});
      knee.SetUseLimits(true);
      knee.SetLimits({-120, 0});
    }
    for (platform::Rigidbody* bone : bones_) rest_.push_back(Pose(*bone));
    Run(5);
  }

  // Knocks the ragdoll down `times` times, pushed a little harder each time; the bones' poses as
  // each fall ends.
  std::vector<std::vector<BonePose>> KnockDown(int times) {
    std::vector<std::vector<BonePose>> falls;
    for (int i = 0; i < times; ++i) {
      SetColliders(true);
      for (platform::Rigidbody* bone : bones_) bone->SetIsKinematic(false);
      bones_[1]->AddForce({0, 0, 2.0f + 0.5f * static_cast<float>(i)}, platform::ForceMode::VelocityChange);
      Run(60);
      falls.push_back(Poses());
      for (std::size_t b = 0; b < bones_.size(); ++b) {
        bones_[b]->SetIsKinematic(true);
        bones_[b]->transform().SetPositionAndRotation(rest_[b].position, rest_[b].rotation);
      }
      SetColliders(false);
      Run(3);
    }
    return falls;
  }

 private:
  std::vector<BonePose> Poses() const {
    std::vector<BonePose> poses;
    for (const platform::Rigidbody* bone : bones_) poses.push_back(Pose(*bone));
    return poses;
  }

  static BonePose Pose(const platform::Rigidbody& bone) {
    return {bone.transform().position(), bone.transform().rotation()};
  }

  void Run(int frames) {
    for (int i = 0; i < frames; ++i) world_.RunFrame(kFrame);
  }

  void SetColliders(bool on) {
    for (platform::Rigidbody* bone : bones_) bone->GetComponent<platform::Collider>()->SetEnabled(on);
  }

  platform::Rigidbody& Bone(const char* name, platform::Transform& parent, const platform::Vec3& top, float length,
                            float radius) {
    platform::GameObject& o = world_.CreateGameObject(name, &parent);
    o.transform().SetPosition(top);
    o.SetLayer(kRagdollLayer);
    auto& capsule = o.AddComponent<platform::CapsuleCollider>();
    capsule.SetRadius(radius);
    capsule.SetHeight(length + 2 * radius);
    capsule.SetCenter({0, -length / 2, 0});
    capsule.SetEnabled(false);
    auto& body = o.AddComponent<platform::Rigidbody>();
    body.SetMass(radius * 40);
    body.SetIsKinematic(true);
    bones_.push_back(&body);
    return body;
  }

  template <typename J>
  J& Tie(platform::Rigidbody& child, platform::Rigidbody& parent) {
    J& joint = child.gameObject().AddComponent<J>();
    joint.SetConnectedBody(&parent);
    return joint;
  }

  platform::World& world_;
  std::vector<platform::Rigidbody*> bones_;
  std::vector<BonePose> rest_;
};

}  // namespace physics_test
