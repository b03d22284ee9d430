// Bodies tied by hinge and cone-twist joints, as a ragdoll's limbs are.
#include "PhysicsFixture.h"

#include "platform/physics/CharacterJoint.h"
#include "platform/physics/HingeJoint.h"

namespace physics_test {
namespace {

class RagdollTest : public PhysicsTest {
 protected:
  struct Link {
    Joint* joint;
    Rigidbody* connected;
    Vec3 anchorOnConnected;  // the joint's anchor in the connected body's frame at rest
  };

  // A capsule bone of `length` hanging down from `top`, as a child of `parent`.
  Rigidbody& Bone(const std::string& name, Transform* parent, const Vec3& top, float length, float radius) {
    GameObject& o = world.CreateGameObject(name, parent);
    o.transform().SetPosition(top);
    o.SetLayer(kRagdollLayer);
    CapsuleCollider& capsule = o.AddComponent<CapsuleCollider>();
    capsule.SetRadius(radius);
    capsule.SetHeight(length);
    capsule.SetCenter({0, -length / 2, 0});
    Rigidbody& body = o.AddComponent<Rigidbody>();
    body.SetIsKinematic(true);  // animated until the fall
    return body;
  }

  template <typename J>
  J& Tie(Rigidbody& child, Rigidbody& parent) {
    J& joint = child.gameObject().AddComponent<J>();
    joint.SetConnectedBody(&parent);
    links.push_back({&joint, &parent, parent.transform().InverseTransformPoint(child.transform().position())});
    return joint;
  }

  float WorstSeparation() const {
    float worst = 0;
    for (const Link& link : links) {
      const Vec3 onChild = link.joint->transform().TransformPoint(link.joint->anchor());
      const Vec3 onParent = link.connected->transform().TransformPoint(link.anchorOnConnected);
      worst = std::max(worst, glm::length(onChild - onParent));
    }
    return worst;
  }

  static constexpr int kRagdollLayer = 10;
  std::vector<Link> links;
};

TEST_F(RagdollTest, RagdollFallsAsOneBodyAndStaysConnected) {
  Ground();
  physics.IgnoreLayerCollision(kRagdollLayer, kRagdollLayer);
  GameObject& model = Object("model", {0, 0, 0});
  Rigidbody& pelvis = Bone("pelvis", &model.transform(), {0, 1.6f, 0}, 0.3f, 0.15f);
  Rigidbody& chest = Bone("chest", &pelvis.transform(), {0, 2.2f, 0}, 0.55f, 0.15f);
  Rigidbody& thigh = Bone("thigh", &pelvis.transform(), {0.1f, 1.3f, 0}, 0.5f, 0.08f);
  Rigidbody& shin = Bone("shin", &thigh.transform(), {0.1f, 0.8f, 0}, 0.5f, 0.07f);
  CharacterJoint& spine = Tie<CharacterJoint>(chest, pelvis);
  spine.SetSwingLimits(30, 30);
  spine.SetTwistLimits(-20, 20);
  Tie<CharacterJoint>(thigh, pelvis).SetSwingLimits(60, 30);
  HingeJoint& knee = Tie<HingeJoint>(shin, thigh);
  knee.SetUseLimits(true);
  knee.SetLimits({0, 120});
  Run(5);
  EXPECT_EQ(chest.transform().position(), Vec3(0, 2.2f, 0));  // kinematic: held by animation

  for (Rigidbody* body : {&pelvis, &chest, &thigh, &shin}) body->SetIsKinematic(false);
  chest.AddForce({0, 0, 3}, ForceMode::VelocityChange);  // knocked backwards at the chest
  float worst = 0;
  for (int i = 0; i < 250; ++i) {
    Run(1);
    worst = std::max(worst, WorstSeparation());
  }
  EXPECT_LT(worst, 0.05f);
  EXPECT_LT(chest.transform().position().y, 0.5f);  // fell over
  EXPECT_GT(chest.transform().position().z, 0.3f);
  for (Rigidbody* body : {&pelvis, &chest, &thigh, &shin}) {
    EXPECT_GT(body->transform().position().y, 0.0f) << body->name();  // on the ground, not in it
    EXPECT_LT(glm::length(body->velocity()), 0.5f) << body->name();
  }
  // The hinge keeps the shin in the thigh's plane of motion: no sideways bend about the thigh's
  // forward axis beyond a little slack.
  const Vec3 thighAxis = thigh.transform().TransformDirection(math::Right());
  const Vec3 shinAxis = shin.transform().TransformDirection(math::Right());
  EXPECT_GT(glm::dot(thighAxis, shinAxis), 0.98f);
}

TEST_F(RagdollTest, CollidersOffKeepsKinematicStateAndJoints) {
  GameObject& model = Object("model", {0, 0, 0});
  Rigidbody& upper = Bone("upper", &model.transform(), {0, 3, 0}, 0.5f, 0.1f);
  Rigidbody& lower = Bone("lower", &upper.transform(), {0, 2.5f, 0}, 0.5f, 0.1f);
  Tie<HingeJoint>(lower, upper);
  upper.SetIsKinematic(false);
  lower.SetIsKinematic(false);
  upper.GetComponent<Collider>()->SetEnabled(false);
  lower.GetComponent<Collider>()->SetEnabled(false);
  Run(10);
  EXPECT_FALSE(upper.isKinematic());
  RaycastHit hit;
  EXPECT_FALSE(physics.Raycast({-2, 2.75f, 0}, {1, 0, 0}, hit));
  upper.GetComponent<Collider>()->SetEnabled(true);
  lower.GetComponent<Collider>()->SetEnabled(true);
  Run(10);
  EXPECT_TRUE(physics.Raycast({-2, lower.transform().position().y - 0.25f, 0}, {1, 0, 0}, hit));
  EXPECT_LT(WorstSeparation(), 0.02f);
}

}  // namespace
}  // namespace physics_test
