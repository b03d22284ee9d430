// Cost and heap allocations of the physics queries the game makes per shot, of a physics step
// with two ragdolls at rest, and of a ragdoll knocked down and stood up again.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/InstallAnimation.h"
#include "engine/physics/InstallPhysics.h"
#include "platform/animation/Animator.h"
#include "platform/object/Component.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterJoint.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/World.h"
#include "support/AllocationCounter.h"

namespace {

using namespace platform;

constexpr float kFrame = 0.02f;

BoxCollider& StaticBox(World& world, const Vec3& position, const Vec3& size) {
  GameObject& o = world.CreateGameObject("box");
  o.transform().SetPosition(position);
  BoxCollider& box = o.AddComponent<BoxCollider>();
  box.SetSize(size);
  return box;
}

// A target range: ground, a row of targets, scattered props.
void BuildRange(World& world) {
  StaticBox(world, {0, -0.5f, 0}, {100, 1, 100});
  for (int i = 0; i < 60; ++i) {
    StaticBox(world,
              {static_cast<float>(i % 10) * 3 - 15, 1 + static_cast<float>(i / 10), 20 + static_cast<float>(i % 7)},
              {1, 1, 0.2f});
  }
}

// An 11-bone humanoid of capsules standing at `root`: cone-twist joints at the neck, spine,
// shoulders and hips, hinges at the elbows and knees.
class RagdollBuilder {
 public:
  RagdollBuilder(World& world, const Vec3& root) : world_(world), root_(root) {}

  std::vector<Rigidbody*> Build() {
    GameObject& model = world_.CreateGameObject("model");
    model.transform().SetPosition(root_);
    Rigidbody& pelvis = Bone("pelvis", model.transform(), {0, 1.0f, 0}, 0.25f, 0.14f, 0);
    Rigidbody& chest = Bone("chest", pelvis.transform(), {0, 1.55f, 0}, 0.45f, 0.15f, 0);
    Cone(chest, pelvis, 25, 20);
    Rigidbody& head = Bone("head", chest.transform(), {0, 1.85f, 0}, 0.25f, 0.11f, 0);
    Cone(head, chest, 40, 30);
    for (float side : {-1.0f, 1.0f}) {
      Rigidbody& upperArm = Bone("upperArm", chest.transform(), {0.22f * side, 1.5f, 0}, 0.3f, 0.05f, side);
      Cone(upperArm, chest, 70, 40);
      Rigidbody& forearm = Bone("forearm", upperArm.transform(), {0.55f * side, 1.5f, 0}, 0.28f, 0.045f, side);
      Hinge(forearm, upperArm, {0, 1, 0}, 0, 130);
      Rigidbody& thigh = Bone("thigh", pelvis.transform(), {0.1f * side, 0.85f, 0}, 0.42f, 0.07f, 0);
      Cone(thigh, pelvis, 60, 25);
      Rigidbody& shin = Bone("shin", thigh.transform(), {0.1f * side, 0.43f, 0}, 0.4f, 0.06f, 0);
      Hinge(shin, thigh, {1, 0, 0}, -120, 0);
    }
    return bones_;
  }

 private:
  // A bone hanging down from `top` (or out sideways for arms: side = -1 or 1).
  Rigidbody& Bone(const char* name, Transform& parent, const Vec3& top, float length, float radius, float side) {
    GameObject& o = world_.CreateGameObject(name, &parent);
    o.transform().SetPosition(root_ + top);
    o.SetLayer(kRagdollLayer);
    CapsuleCollider& capsule = o.AddComponent<CapsuleCollider>();
    capsule.SetRadius(radius);
    capsule.SetHeight(length + 2 * radius);
    capsule.SetDirection(side == 0 ? 1 : 0);
    capsule.SetCenter(side == 0 ? Vec3(0, -length / 2, 0) : Vec3(side * length / 2, 0, 0));
    Rigidbody& body = o.AddComponent<Rigidbody>();
    body.SetMass(radius * 40);
    bones_.push_back(&body);
    return body;
  }
  void Cone(Rigidbody& child, Rigidbody& parent, float swing, float twist) {
    auto& joint = child.gameObject().AddComponent<CharacterJoint>();
    joint.SetConnectedBody(&parent);
    joint.SetSwingLimits(swing, swing);
    joint.SetTwistLimits(-twist, twist);
  }
  void Hinge(Rigidbody& child, Rigidbody& parent, const Vec3& axis, float min, float max) {
    auto& joint = child.gameObject().AddComponent<HingeJoint>();
    joint.SetConnectedBody(&parent);
    joint.SetAxis(axis);
    joint.SetUseLimits(true);
    joint.SetLimits({min, max});
  }

  static constexpr int kRagdollLayer = 10;
  World& world_;
  Vec3 root_;
  std::vector<Rigidbody*> bones_;
};

void ReportAllocations(benchmark::State& state, const bench::AllocationScope& scope, const char* name) {
  state.counters[name] = static_cast<double>(scope.Count()) / static_cast<double>(state.iterations());
}

void BM_PhysicsRaycast(benchmark::State& state) {
  World world;
  Physics& physics = engine::InstallPhysics(world);
  BuildRange(world);
  world.RunFrame(kFrame);
  RaycastHit hit;
  physics.Raycast({0, 1.5f, 0}, {0, 0, 1}, hit);  // first query of the frame syncs poses
  const bench::AllocationScope scope;
  for (auto _ : state) {
    benchmark::DoNotOptimize(physics.Raycast({0, 1.5f, 0}, {0.01f, 0, 1}, hit, 50, LayerMask::All()));
  }
  ReportAllocations(state, scope, "allocs_per_op");
}
BENCHMARK(BM_PhysicsRaycast);

// The hit prediction of a clash shot: up to 500 small box sweeps along a ballistic arc.
void BM_PhysicsBoxSweepSeries(benchmark::State& state) {
  World world;
  Physics& physics = engine::InstallPhysics(world);
  BuildRange(world);
  world.RunFrame(kFrame);
  const Vec3 start(0, 10, 0);
  const Vec3 velocity(0, 0.5f, 3.0f);  // lands nowhere within the series: all 500 sweeps run
  const float step = 0.002f;
  const bench::AllocationScope scope;
  int sweeps = 0;
  for (auto _ : state) {
    Vec3 previous = start;
    RaycastHit hit;
    for (int i = 1; i <= 500; ++i) {
      const float t = step * static_cast<float>(i);
      const Vec3 point = start + velocity * t + Vec3(0, -0.5f * 9.81f * t * t, 0);
      const Vec3 delta = point - previous;
      ++sweeps;
      if (physics.BoxCast(previous, Vec3(0.025f), delta, hit, math::Identity(), glm::length(delta))) break;
      previous = point;
    }
  }
  ReportAllocations(state, scope, "allocs_per_series");
  state.counters["sweeps_per_series"] = static_cast<double>(sweeps) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PhysicsBoxSweepSeries);

void BM_PhysicsStepTwoRagdolls(benchmark::State& state) {
  World world;
  engine::InstallPhysics(world);
  StaticBox(world, {0, -0.5f, 0}, {40, 1, 40});
  std::vector<Rigidbody*> bodies = RagdollBuilder(world, {-1.5f, 0, 0}).Build();
  const std::vector<Rigidbody*> second = RagdollBuilder(world, {1.5f, 0, 0}).Build();
  bodies.insert(bodies.end(), second.begin(), second.end());
  for (int i = 0; i < 400; ++i) world.RunFrame(kFrame);  // collapse and come to rest
  const bench::AllocationScope scope;
  for (auto _ : state) world.RunFrame(kFrame);
  ReportAllocations(state, scope, "allocs_per_frame");
  int sleeping = 0;
  for (const Rigidbody* body : bodies) sleeping += body->IsSleeping() ? 1 : 0;
  state.counters["bodies"] = static_cast<double>(bodies.size());
  state.counters["sleeping"] = sleeping;
}
BENCHMARK(BM_PhysicsStepTwoRagdolls);

// The same ragdolls kept awake: the cost of a step while they tumble or are held up.
void BM_PhysicsStepTwoRagdollsAwake(benchmark::State& state) {
  World world;
  engine::InstallPhysics(world);
  StaticBox(world, {0, -0.5f, 0}, {40, 1, 40});
  std::vector<Rigidbody*> bodies = RagdollBuilder(world, {-1.5f, 0, 0}).Build();
  const std::vector<Rigidbody*> second = RagdollBuilder(world, {1.5f, 0, 0}).Build();
  bodies.insert(bodies.end(), second.begin(), second.end());
  for (int i = 0; i < 400; ++i) world.RunFrame(kFrame);
  const bench::AllocationScope scope;
  for (auto _ : state) {
    for (Rigidbody* body : bodies) body->WakeUp();
    world.RunFrame(kFrame);
  }
  ReportAllocations(state, scope, "allocs_per_frame");
}
BENCHMARK(BM_PhysicsStepTwoRagdollsAwake);

// A duel's knock-down, over and over: the animator hands the bones to physics (their colliders
// on, the bodies dynamic and rebuilt with their joints), the ragdoll falls from a push, and the
// bones are posed back, held kinematic and animated again. Counts allocations per knock-down.
void BM_PhysicsRagdollKnockdown(benchmark::State& state) {
  World world;
  engine::InstallPhysics(world);
  engine::InstallAnimation(world);
  StaticBox(world, {0, -0.5f, 0}, {40, 1, 40});
  const std::vector<Rigidbody*> bones = RagdollBuilder(world, {0, 0, 0}).Build();
  GameObject& model = bones.front()->transform().parent()->gameObject();
  auto pose = std::make_shared<AnimationClip>("Stand", WrapMode::Loop);
  pose->Position("pelvis", 0, bones.front()->transform().localPosition());
  auto controller = std::make_shared<AnimatorController>();
  controller->AddState(controller->AddLayer("Base"), "Stand", pose);
  Animator& animator = model.AddComponent<Animator>();
  animator.SetController(controller);
  struct BonePose {
    Vec3 position;
    Quat rotation;
  };
  std::vector<BonePose> rest;
  for (const Rigidbody* bone : bones) rest.push_back({bone->transform().position(), bone->transform().rotation()});
  const auto stand = [&] {
    for (std::size_t i = 0; i < bones.size(); ++i) {
      bones[i]->SetIsKinematic(true);
      bones[i]->GetComponent<Collider>()->SetEnabled(false);
      bones[i]->transform().SetPositionAndRotation(rest[i].position, rest[i].rotation);
    }
    animator.SetEnabled(true);
    for (int i = 0; i < 5; ++i) world.RunFrame(kFrame);
  };
  const auto knockDown = [&] {
    animator.SetEnabled(false);
    for (Rigidbody* bone : bones) {
      bone->GetComponent<Collider>()->SetEnabled(true);
      bone->SetIsKinematic(false);
    }
    bones[1]->AddForce({0, 0, 3}, ForceMode::VelocityChange);
    for (int i = 0; i < 30; ++i) world.RunFrame(kFrame);
  };
  stand();
  knockDown();  // the first knock-down makes what the later ones reuse
  stand();
  const bench::AllocationScope scope;
  for (auto _ : state) {
    knockDown();
    stand();
  }
  ReportAllocations(state, scope, "allocs_per_knockdown");
}
BENCHMARK(BM_PhysicsRagdollKnockdown);

}  // namespace
