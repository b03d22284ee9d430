/*
 * Builds a jointed figure from a table of bones and moves it as a set of physics bodies.
 * BuildDemoRagdoll walks the table once, giving each bone a collider, a mesh, a body and a joint
 * to a parent made earlier, and AddBone stores the pose it stands in. Drop and Explode then work
 * from that stored list alone. The bones, the tipped bone and the head must be registered before
 * the component starts, because its start runs Drop.
 */
#include "content/demo/DemoRagdoll.h"

#include <array>
#include <memory>
#include <string_view>

#include "content/Palette.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterJoint.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/runtime/World.h"

namespace content {

using platform::Rigidbody;
using platform::Vec3;

namespace {

// A gentle shove at the chest: enough to tip a standing body, not to throw it.
constexpr Vec3 kTipVelocity{1.2f, 0.0f, 0.6f};

enum class Shape { CapsuleAlongX, CapsuleAlongY, Sphere };
enum class JointKind { None, ConeTwist, Hinge };

// One bone standing: its centre, size and mass, and the joint to its parent at `joint` (both
// relative to the feet). Parents come before their children.
struct BoneSpec {
  std::string_view name;
  // Index into kBones, or -1 for the root. It must be lower than the bone's own index, as the
  // joint needs the parent's body to exist already.
  int parent;
  Shape shape;
  Vec3 centre;
  float radius;
  float length;  // capsules, end to end
  float mass;
  JointKind joint;
  Vec3 jointPoint;
  // Hinged bones leave the swing and twist limits at 0, as AddJoint reads only `bend` for them.
  float swing1;  // cone-twist limits (degrees)
  float swing2;
  float twist;
  platform::JointLimits bend{};  // hinge limits (degrees): elbows and knees bend opposite ways
};

// Row numbers in kBones, which must change with the table's order. The gaps at 4, 6, 8 and 10 are
// the lower arms and legs, which are nobody's parent.
constexpr int kPelvis = 0;
constexpr int kChest = 1;
constexpr int kHead = 2;
constexpr int kUpperArmLeft = 3;
constexpr int kUpperArmRight = 5;
constexpr int kUpperLegLeft = 7;
constexpr int kUpperLegRight = 9;

// A bone a row, as laid out: the formatter would put every field on a line of its own.
// clang-format off
constexpr std::array<BoneSpec, 11> kBones{{
    {"Pelvis", -1, Shape::CapsuleAlongX, {0, 1.0f, 0}, 0.13f, 0.38f, 10, JointKind::None, {}, 0, 0, 0},
    {"Chest", kPelvis, Shape::CapsuleAlongY, {0, 1.34f, 0}, 0.15f, 0.48f, 12, JointKind::ConeTwist,
     {0, 1.1f, 0}, 30, 30, 20},
    {"Head", kChest, Shape::Sphere, {0, 1.72f, 0}, 0.12f, 0, 4, JointKind::ConeTwist, {0, 1.6f, 0}, 40, 40, 45},
    {"UpperArm_L", kChest, Shape::CapsuleAlongY, {-0.24f, 1.33f, 0}, 0.055f, 0.32f, 2.5f, JointKind::ConeTwist,
     {-0.24f, 1.47f, 0}, 80, 60, 30},
    {"LowerArm_L", kUpperArmLeft, Shape::CapsuleAlongY, {-0.24f, 1.02f, 0}, 0.05f, 0.3f, 2, JointKind::Hinge,
     {-0.24f, 1.17f, 0}, 0, 0, 0, {0, 130}},
    {"UpperArm_R", kChest, Shape::CapsuleAlongY, {0.24f, 1.33f, 0}, 0.055f, 0.32f, 2.5f, JointKind::ConeTwist,
     {0.24f, 1.47f, 0}, 80, 60, 30},
    {"LowerArm_R", kUpperArmRight, Shape::CapsuleAlongY, {0.24f, 1.02f, 0}, 0.05f, 0.3f, 2, JointKind::Hinge,
     {0.24f, 1.17f, 0}, 0, 0, 0, {0, 130}},
    {"UpperLeg_L", kPelvis, Shape::CapsuleAlongY, {-0.1f, 0.72f, 0}, 0.07f, 0.46f, 6, JointKind::ConeTwist,
     {-0.1f, 0.93f, 0}, 60, 30, 20},
    {"LowerLeg_L", kUpperLegLeft, Shape::CapsuleAlongY, {-0.1f, 0.27f, 0}, 0.06f, 0.46f, 3.5f, JointKind::Hinge,
     {-0.1f, 0.49f, 0}, 0, 0, 0, {-120, 0}},
    {"UpperLeg_R", kPelvis, Shape::CapsuleAlongY, {0.1f, 0.72f, 0}, 0.07f, 0.46f, 6, JointKind::ConeTwist,
     {0.1f, 0.93f, 0}, 60, 30, 20},
    {"LowerLeg_R", kUpperLegRight, Shape::CapsuleAlongY, {0.1f, 0.27f, 0}, 0.06f, 0.46f, 3.5f, JointKind::Hinge,
     {0.1f, 0.49f, 0}, 0, 0, 0, {-120, 0}},
}};
// clang-format on

void AddCollider(platform::GameObject& bone, const BoneSpec& spec) {
  if (spec.shape == Shape::Sphere) {
    bone.AddComponent<platform::SphereCollider>().SetRadius(spec.radius);
    return;
  }
  auto& capsule = bone.AddComponent<platform::CapsuleCollider>();
  // The direction is an axis index: 0 for X, 1 for Y.
  capsule.SetDirection(spec.shape == Shape::CapsuleAlongX ? 0 : 1);
  capsule.SetRadius(spec.radius);
  capsule.SetHeight(spec.length);
}

// The visible shape sits on a child, as the collider reads its own object's scale.
void AddVisual(platform::World& world, platform::GameObject& bone, const BoneSpec& spec,
               std::shared_ptr<platform::Material> material) {
  platform::GameObject& visual = world.CreateGameObject("Mesh", &bone.transform());
  auto& renderer = visual.AddComponent<platform::MeshRenderer>();
  renderer.SetSharedMaterial(std::move(material));
  const float diameter = spec.radius * 2;
  if (spec.shape == Shape::Sphere) {
    renderer.SetPrimitive(platform::PrimitiveType::Sphere);
    visual.transform().SetLocalScale(Vec3(diameter));
    return;
  }
  // The capsule mesh is one unit across and two long along Y.
  renderer.SetPrimitive(platform::PrimitiveType::Capsule);
  // The chest, 0.15 in radius and 0.48 long, gets the scale 0.3, 0.24, 0.3.
  visual.transform().SetLocalScale({diameter, spec.length / 2, diameter});
  // A quarter turn about Z lays the Y-long mesh along X, matching the collider's direction. Scale
  // applies before rotation, so the length still goes in the Y slot above.
  if (spec.shape == Shape::CapsuleAlongX) visual.transform().SetLocalRotation(platform::math::Euler(0, 0, 90));
}

void AddJoint(platform::GameObject& bone, const BoneSpec& spec, Rigidbody& parent) {
  // Both points are measured from the feet and the bone is built unrotated and unscaled, so their
  // difference is the anchor in the bone's own space. For LowerLeg_L that is 0.49 - 0.27 = 0.22
  // above its centre, at the knee.
  const Vec3 anchor = spec.jointPoint - spec.centre;
  if (spec.joint == JointKind::Hinge) {
    auto& hinge = bone.AddComponent<platform::HingeJoint>();
    hinge.SetConnectedBody(&parent);
    hinge.SetAnchor(anchor);
    // Elbows and knees turn about the sideways axis, so they swing forward and back only. The sign
    // of the limits picks the way: 0 to 130 for elbows, -120 to 0 for knees.
    hinge.SetAxis(platform::math::Right());
    hinge.SetUseLimits(true);
    hinge.SetLimits(spec.bend);
    return;
  }
  auto& joint = bone.AddComponent<platform::CharacterJoint>();
  joint.SetConnectedBody(&parent);
  joint.SetAnchor(anchor);
  // The twist axis runs up the standing body, along the limb, and the swing axis lies across it.
  joint.SetAxis(platform::math::Up());
  joint.SetSwingAxis(platform::math::Right());
  joint.SetSwingLimits(spec.swing1, spec.swing2);
  joint.SetTwistLimits(-spec.twist, spec.twist);
}

}  // namespace

void DemoRagdoll::AddBone(Rigidbody& body) {
  // Reads the transform as it is now, so the bone must already be in its standing place.
  bones_.push_back({body, body.transform().position(), body.transform().rotation()});
}

void DemoRagdoll::Drop() {
  for (const Bone& bone : bones_) {
    Rigidbody* body = bone.body.get();
    // A bone whose body is gone is skipped and the rest still reset.
    if (!body) continue;
    body->SetPosition(bone.position);
    body->SetRotation(bone.rotation);
    // Without clearing both speeds the bones would carry their old fall or spin into the new pose.
    body->SetVelocity({0, 0, 0});
    body->SetAngularVelocity({0, 0, 0});
    // A ragdoll that has settled may be asleep, and would otherwise hang in the standing pose.
    body->WakeUp();
  }
  // Comes after the loop, which would wipe this push along with the other speeds. As a velocity
  // change it ignores mass, so the chest's 12 kg makes no difference to the shove.
  if (Rigidbody* body = tipped_.get()) body->AddForce(kTipVelocity, platform::ForceMode::VelocityChange);
}

void DemoRagdoll::Explode(const Vec3& point) {
  for (const Bone& bone : bones_) {
    if (Rigidbody* body = bone.body.get()) {
      body->WakeUp();
      // A velocity change gives light forearms and the heavy chest the same speed at the same
      // distance, so the limbs are not flung off harder than the trunk.
      body->AddExplosionForce(kExplosionSpeed, point, kExplosionRadius, kExplosionLift,
                              platform::ForceMode::VelocityChange);
    }
  }
}

DemoRagdoll& BuildDemoRagdoll(platform::World& world, const Vec3& feet) {
  // Neighbouring bones overlap where they join: the pelvis reaches up to 1.13 and the chest down
  // to 1.10. Letting them collide would push the joints apart. The rule covers the whole layer, so
  // other objects put on it would pass through the ragdoll too.
  world.Get<platform::Physics>().IgnoreLayerCollision(DemoRagdoll::kLayer, DemoRagdoll::kLayer);
  auto skin = std::make_shared<platform::Material>("RagdollSkin");
  skin->SetColor(palette::demo::kRagdollSkin);
  auto face = std::make_shared<platform::Material>("RagdollHead");
  face->SetColor(palette::demo::kRagdollHead);

  platform::GameObject& root = world.CreateGameObject("Ragdoll");
  DemoRagdoll& ragdoll = root.AddComponent<DemoRagdoll>();
  // Bodies by table index, so that a child can find its parent's.
  std::array<Rigidbody*, kBones.size()> bodies{};
  for (std::size_t i = 0; i < kBones.size(); ++i) {
    const BoneSpec& spec = kBones[i];
    platform::GameObject& bone = world.CreateGameObject(std::string(spec.name), &root.transform());
    bone.SetLayer(DemoRagdoll::kLayer);
    bone.transform().SetPosition(feet + spec.centre);
    AddCollider(bone, spec);
    AddVisual(world, bone, spec, static_cast<int>(i) == kHead ? face : skin);
    Rigidbody& body = bone.AddComponent<Rigidbody>();
    body.SetMass(spec.mass);
    body.SetAngularDrag(0.5f);
    // The test also keeps the pelvis, whose parent is -1, from indexing the array.
    if (spec.joint != JointKind::None) AddJoint(bone, spec, *bodies[spec.parent]);
    bodies[i] = &body;
    ragdoll.AddBone(body);
  }
  ragdoll.SetTippedBone(*bodies[kChest]);
  ragdoll.SetHead(bodies[kHead]->transform());
  return ragdoll;
}

}  // namespace content
