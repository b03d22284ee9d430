/*
 * Assembles a complete fighter: skeleton, ragdoll bodies, look, weapon holders, animation and the
 * components that tie them together. BuildModel does the work in a fixed order, since each step
 * leans on earlier ones: the look and the holders need the bones, the event handler needs the data
 * and receiver components, and a variation can only be shown once the handler is filled.
 * BuildCharacterModel makes one visible model with its own controller, while BuildCharacterSet
 * makes five hidden ones that share a controller.
 */
#include "content/clash/characters/CharacterModels.h"

#include <array>
#include <memory>
#include <string>

#include "clash/character/AnimationEventReceiver.h"
#include "clash/character/CharacterInGameData.h"
#include "clash/character/CharacterVariationHandler.h"
#include "clash/ragdoll/RagdollBehavior.h"
#include "content/clash/characters/BaseModelLook.h"
#include "content/clash/characters/DedicatedLooks.h"
#include "content/clash/characters/HumanoidRig.h"
#include "content/clash/characters/LookKit.h"
#include "content/clash/characters/WeaponLayerGate.h"
#include "content/clash/clips/HumanoidClips.h"
#include "content/clash/clips/HumanoidController.h"
#include "core/EnumNames.h"
#include "platform/animation/Animator.h"
#include "platform/object/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterJoint.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/runtime/World.h"

namespace content::clash {

using platform::GameObject;
using platform::Rigidbody;
using platform::Transform;

namespace {

constexpr float kAngularDrag = 0.6f;
constexpr float kDrag = 0.05f;

using Controller = std::shared_ptr<const platform::AnimatorController>;

// The meaning of body.size depends on the shape: full extents for a box, the radius in x for a
// sphere, the radius in x and the height in y for a capsule. Direction 0 lays a capsule along X, 1
// along Y.
void AddCollider(GameObject& bone, const RagdollBody& body) {
  switch (body.shape) {
    case ColliderShape::Box: {
      auto& box = bone.AddComponent<platform::BoxCollider>();
      box.SetCenter(body.center);
      box.SetSize(body.size);
      return;
    }
    case ColliderShape::Sphere: {
      auto& sphere = bone.AddComponent<platform::SphereCollider>();
      sphere.SetCenter(body.center);
      sphere.SetRadius(body.size.x);
      return;
    }
    case ColliderShape::CapsuleAlongX:
    case ColliderShape::CapsuleAlongY: {
      auto& capsule = bone.AddComponent<platform::CapsuleCollider>();
      capsule.SetDirection(body.shape == ColliderShape::CapsuleAlongX ? 0 : 1);
      capsule.SetCenter(body.center);
      capsule.SetRadius(body.size.x);
      capsule.SetHeight(body.size.y);
      return;
    }
  }
}

// The joint sits at the bone's origin: limbs turn about their upper end.
void AddJoint(GameObject& bone, const RagdollBody& body, Rigidbody& parent) {
  // Only kinds other than None get here, so whatever is not a hinge becomes a character joint. A
  // hinge reads limits as its lowest and highest angle in x and y; a character joint reads x and y
  // as swing limits and z as a twist either way, so a z of 20 allows -20 to 20.
  if (body.joint == JointKind::Hinge) {
    auto& hinge = bone.AddComponent<platform::HingeJoint>();
    hinge.SetConnectedBody(&parent);
    hinge.SetAxis(platform::math::Right());
    hinge.SetUseLimits(true);
    hinge.SetLimits({body.limits.x, body.limits.y});
    return;
  }
  auto& joint = bone.AddComponent<platform::CharacterJoint>();
  joint.SetConnectedBody(&parent);
  joint.SetAxis(platform::math::Up());
  joint.SetSwingAxis(platform::math::Right());
  joint.SetSwingLimits(body.limits.x, body.limits.y);
  joint.SetTwistLimits(-body.limits.z, body.limits.z);
}

// Bones in table order, so that every body comes after the body it hangs from.
ModelBones BuildBones(platform::World& world, GameObject& root) {
  ModelBones bones{world};
  std::array<Rigidbody*, kRigBones.size()> bodies{};
  // A bone's parent index must be smaller than its own: the parent's transform is read from the
  // slots filled so far, and a later parent would still be null there.
  for (std::size_t i = 0; i < kRigBones.size(); ++i) {
    const RigBone& spec = kRigBones[i];
    Transform& parent = spec.parent < 0 ? root.transform() : *bones.bone[static_cast<std::size_t>(spec.parent)];
    GameObject& bone = world.CreateGameObject(std::string(spec.name), &parent);
    bone.transform().SetLocalPosition(spec.localPosition);
    // Stored before the check for a body, so that bones without one can still be parents and be
    // looked up.
    bones.bone[i] = &bone.transform();
    if (!spec.body) continue;
    bone.SetLayer(kCharacterBodyLayer);
    AddCollider(bone, *spec.body);
    Rigidbody& body = bone.AddComponent<Rigidbody>();
    // Kinematic bodies follow their bones and ignore forces, which lets the animation lead until
    // the ragdoll is released.
    body.SetIsKinematic(true);
    body.SetMass(spec.body->mass);
    body.SetDrag(kDrag);
    body.SetAngularDrag(kAngularDrag);
    // A knock-down throws light limbs fast: swept, so that they never pass through the ground.
    body.SetCollisionDetectionMode(platform::CollisionDetectionMode::Continuous);
    bodies[i] = &body;
    // Climbs past bones without a body to the nearest one that has it. If bone 7 has no body and
    // hangs from bone 4, which has one, a child of 7 is joined to 4. Reaching -1 means there is
    // nothing above, and the body stays without a joint.
    int above = spec.parent;
    while (above >= 0 && !bodies[static_cast<std::size_t>(above)])
      above = kRigBones[static_cast<std::size_t>(above)].parent;
    if (spec.body->joint != JointKind::None && above >= 0) {
      AddJoint(bone, *spec.body, *bodies[static_cast<std::size_t>(above)]);
    }
  }
  return bones;
}

// Puts the rig bones back where BuildBones placed them. Weapon holders are not in kRigBones, so
// they keep the rotation they were given.
void RestPose(const ModelBones& bones) {
  for (std::size_t i = 0; i < kRigBones.size(); ++i) {
    bones.bone[i]->SetLocalPosition(kRigBones[i].localPosition);
    bones.bone[i]->SetLocalRotation(platform::math::Identity());
  }
}

// Each holder is turned so that, in its weapon's drawn pose, it faces where the model faces.
std::vector<Transform*> BuildHolders(const ModelBones& bones, GameObject& root) {
  // Holders keep the order of kWeaponHolders, which the k...Holder indices and data.weaponHolders
  // rely on.
  std::vector<Transform*> holders;
  for (const WeaponHolder& spec : kWeaponHolders) {
    GameObject& holder = bones.world.CreateGameObject(std::string(spec.name), &bones[spec.bone]);
    holder.transform().SetLocalPosition(spec.localPosition);
    holders.push_back(&holder.transform());
  }
  const struct {
    DaderedOdidaWeaponType type;
    std::size_t holder;
  } drawnBy[] = {{DaderedOdidaWeaponType::Bow, kBowHolder},
                 {DaderedOdidaWeaponType::Bow, kArrowHolder},
                 {DaderedOdidaWeaponType::Spear, kSpearHolder},
                 {DaderedOdidaWeaponType::Axe, kAxeHolder}};
  // Each clip is sampled onto the bones for a moment, and the holder is then given the root's
  // world rotation. What stays is the holder's rotation relative to its bone, so it faces forward
  // again whenever the arm takes that pose.
  for (const auto& drawn : drawnBy) {
    DrawClip(drawn.type)->SampleAnimation(root, kReadyTime);
    holders[drawn.holder]->SetRotation(root.transform().rotation());
  }
  // Without this the model would be left standing in the last sampled pose, the axe's.
  RestPose(bones);
  return holders;
}

CharacterInGameData& BuildModel(platform::World& world, CharacterType type, Transform* parent,
                                const Controller& controller) {
  // Bodies on this layer pass through each other, both within one fighter and between fighters.
  // Setting it again for each model changes nothing.
  world.Get<platform::Physics>().IgnoreLayerCollision(kCharacterBodyLayer, kCharacterBodyLayer);
  const bool base = CharacterVariationHandler::IsBaseType(type);
  GameObject& root = world.CreateGameObject(base ? "Character_Base" : "Character_" + std::string(NameOf(type)), parent);
  const ModelBones bones = BuildBones(world, root);
  CharacterVariationHandler* variations = base ? &root.AddComponent<CharacterVariationHandler>() : nullptr;
  if (variations) {
    DressBaseModel(bones, *variations);
  } else {
    DressDedicatedModel(bones, type);
  }

  CharacterInGameData& data = root.AddComponent<CharacterInGameData>();
  data.type = type;
  data.weaponHolders = BuildHolders(bones, root);
  auto& animator = root.AddComponent<platform::Animator>();
  animator.SetController(controller);
  root.AddComponent<WeaponLayerGate>().animator = animator;
  auto& receiver = root.AddComponent<AnimationEventReceiver>();
  // The lambda holds references, so data and receiver must live as long as the animator; all three
  // sit on the same root. The data hears the event before the receiver does.
  animator.SetEventHandler(animation::kReadyEvent, [&data, &receiver] {
    data.OnReadyToShoot();
    receiver.OnReadyToShoot();
  });
  data.animator = animator;
  data.hipBone = &bones[bones::kHips];
  data.spineBone = &bones[bones::kSpine];
  data.spineBone1 = &bones[bones::kSpine1];
  data.ArmBone = &bones[bones::kUpperArmR];
  data.characterRoot = &root.transform();

  auto& ragdoll = root.AddComponent<RagdollBehavior>(RagdollBehavior::StandUp{
      .faceUpStateName = std::string(animation::kStandUpFaceUpState),
      .faceDownStateName = std::string(animation::kStandUpFaceDownState),
      .faceUpClipName = std::string(clips::kStandUpFaceUp),
      .faceDownClipName = std::string(clips::kStandUpFaceDown),
      .timeToResetBones = kTimeToResetBones,
  });
  // The ground under a fallen body, not the body itself.
  ragdoll.groundMask = platform::LayerMask(platform::kDefaultRaycastLayers.value & ~(1u << kCharacterBodyLayer));
  data.ragdollBehavior = ragdoll;
  // Comes last because the handler needs its character and the looks listed by DressBaseModel.
  if (variations) {
    variations->character = data;
    variations->ShowVariation(type);
  }
  return data;
}

}  // namespace

CharacterInGameData& BuildCharacterModel(platform::World& world, CharacterType type, Transform* parent) {
  return BuildModel(world, type, parent, BuildHumanoidController());
}

CharacterSet BuildCharacterSet(platform::World& world, Transform* parent) {
  // One controller serves all five models; it is const and held by shared pointer.
  const Controller controller = BuildHumanoidController();
  CharacterSet set;
  CharacterInGameData& base = BuildModel(world, CharacterType::Defalut, parent, controller);
  // Relies on Defalut being a base type, as only those get a handler. The set holds plain pointers
  // to objects living in the world and does not own them.
  set.characterVariations = base.GetComponent<CharacterVariationHandler>();
  base.gameObject().SetActive(false);
  for (CharacterType type :
       {CharacterType::YoGirl, CharacterType::Rabbit, CharacterType::Deamon, CharacterType::Premium}) {
    CharacterInGameData& model = BuildModel(world, type, parent, controller);
    model.gameObject().SetActive(false);
    set.GameCharacters.push_back(&model);
  }
  return set;
}

}  // namespace content::clash
