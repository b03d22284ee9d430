// A character model knocked over by a hit: it falls under real physics, lies on game time, and
// stands up with the clip that matches how it lies; a lethal hit leaves it down; its colliders
// switch off without touching its physics or animation state.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "CharacterFixture.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"

namespace clash_body_test {
namespace {

namespace animation = content::clash::animation;
namespace bones = content::clash::bones;

bool AllKinematic(const RagdollBehavior& ragdoll, bool kinematic) {
  for (const Rigidbody* body : ragdoll.ragdollRigidbodies()) {
    if (body->isKinematic() != kinematic) return false;
  }
  return true;
}

class RagdollTest : public CharacterTest {};

struct Fall {
  const char* name;
  std::string_view struckBone;  // the impulse pushes it backwards, away from its front
  Vec3 chestShove;              // metres per second, added as it is struck
  bool facingUp;
  std::string_view standUpState;
};

class RagdollFallTest : public RagdollTest, public ::testing::WithParamInterface<Fall> {};

TEST_P(RagdollFallTest, StandsUpWithTheClipForHowItLies) {
  const Fall& fall = GetParam();
  ragdoll->TriggerRagdoll({0, 0, -1}, Body(fall.struckBone), true);
  Body(bones::kSpine1).AddForce(fall.chestShove, ForceMode::VelocityChange);
  EXPECT_EQ(ragdoll->currentState(), State::Ragdoll);
  EXPECT_TRUE(AllKinematic(*ragdoll, false));
  EXPECT_FALSE(animator().enabled());

  RunUntil([&] { return ragdoll->currentState() != State::Ragdoll; });
  ASSERT_EQ(ragdoll->currentState(), State::ResettingBones);
  Transform& hips = *ragdoll->hipsBone();
  EXPECT_LT(hips.position().y, 0.45f) << "still standing";
  EXPECT_EQ(ragdoll->isFacingUp(), fall.facingUp);
  EXPECT_EQ(ragdoll->GetStandUpStateName(), fall.standUpState);
  // The root was moved under the fallen hips and down onto the ground.
  const Vec3 root = character->transform().position();
  EXPECT_NEAR(root.y, 0, 0.02f);
  EXPECT_LT(glm::length(Vec3(root.x - hips.position().x, 0, root.z - hips.position().z)), 0.05f);

  RunUntil([&] { return ragdoll->currentState() != State::ResettingBones; });
  ASSERT_EQ(ragdoll->currentState(), State::StandingUp);
  EXPECT_TRUE(AllKinematic(*ragdoll, true));
  EXPECT_TRUE(animator().enabled());
  EXPECT_EQ(BaseStateHash(), Animator::StringToHash(fall.standUpState));

  RunUntil([&] { return ragdoll->currentState() == State::Idle; });
  RunUntil([&] { return !animator().IsInTransition(0); });
  EXPECT_EQ(BaseStateHash(), Animator::StringToHash(animation::kIdleState));
  // Up on its feet where it fell, upright.
  EXPECT_NEAR(hips.position().y, 0.95f, 0.05f);
  EXPECT_GT(character->transform().up().y, 0.999f);
}

INSTANTIATE_TEST_SUITE_P(
    BothWays, RagdollFallTest,
    ::testing::Values(
        Fall{"HitInTheChestFallsOnItsBack", bones::kSpine1, {0, 0, 0}, true, animation::kStandUpFaceUpState},
        Fall{"LegsSweptFallsOnItsFace", bones::kLowerLegL, {0, 0, 2.5f}, false, animation::kStandUpFaceDownState}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(RagdollTest, LethalHitStaysARagdoll) {
  ragdoll->TriggerRagdoll({0, 0, -1}, Body(bones::kSpine1), false);
  for (int second = 0; second < 6; ++second) {
    Frames(static_cast<int>(1 / kFrame));
    EXPECT_EQ(ragdoll->currentState(), State::Idle);
  }
  EXPECT_TRUE(AllKinematic(*ragdoll, false));
  EXPECT_FALSE(animator().enabled());
  EXPECT_LT(ragdoll->hipsBone()->position().y, 0.45f);
}

// Knees fold the foot back and elbows the hand forward, never the other way by much (the joints
// give a little under the blow).
TEST_F(RagdollTest, LimbsFoldOnlyTheWayTheirJointsBend) {
  ragdoll->TriggerRagdoll({0, 0, -1}, Body(bones::kHead), false);
  float footAhead = -1;  // how far ahead of the thigh a foot got, as a share of the shin
  float handBehind = 1;  // how far behind the upper arm a hand got, negative behind
  for (int frame = 0; frame < 150; ++frame) {
    Frames(1);
    for (std::string_view side : {".L", ".R"}) {
      const auto along = [&](std::string_view upper, std::string_view lower) {
        const Transform& top = Body(std::string(upper) + std::string(side)).transform();
        const Transform& end = Body(std::string(lower) + std::string(side)).transform();
        return top.InverseTransformDirection(end.TransformDirection({0, -1, 0})).z;
      };
      footAhead = std::max(footAhead, along("UpperLeg", "LowerLeg"));
      handBehind = std::min(handBehind, along("UpperArm", "LowerArm"));
    }
  }
  EXPECT_LT(footAhead, 0.5f);
  EXPECT_GT(handBehind, -0.7f);
}

// Off while standing (held by animation) and while fallen (free bodies).
class CollidersTest : public RagdollTest, public ::testing::WithParamInterface<bool> {};

TEST_P(CollidersTest, SwitchingCollidersKeepsPhysicsAndAnimationState) {
  const bool fallen = GetParam();
  if (fallen) {
    ragdoll->TriggerRagdoll({0, 0, -1}, Body(bones::kSpine1), false);
    Frames(100);
  }
  const Vec3 chest = Body(bones::kSpine1).worldCenterOfMass();
  const auto chestSeen = [&] {
    RaycastHit hit;
    return world.Get<Physics>().Raycast(chest + Vec3(0, 3, 0), {0, -1, 0}, hit, 5,
                                        LayerMask::Layer(content::clash::kCharacterBodyLayer));
  };
  ASSERT_TRUE(chestSeen());
  const bool animating = animator().enabled();

  ragdoll->SetRigidbodyColliders(false);
  Frames(3);
  EXPECT_FALSE(chestSeen());
  EXPECT_TRUE(AllKinematic(*ragdoll, !fallen));
  EXPECT_EQ(animator().enabled(), animating);
  EXPECT_EQ(ragdoll->currentState(), State::Idle);

  ragdoll->SetRigidbodyColliders(true);
  Frames(1);
  EXPECT_TRUE(chestSeen());
  EXPECT_TRUE(AllKinematic(*ragdoll, !fallen));
  EXPECT_EQ(animator().enabled(), animating);
}

INSTANTIATE_TEST_SUITE_P(StandingAndFallen, CollidersTest, ::testing::Bool(),
                         [](const auto& param) { return param.param ? "Fallen" : "Standing"; });

// Reads the bones after the ragdoll's update (it was made later), before animation writes them.
class BoneProbe : public Component {
 public:
  RagdollBehavior* ragdoll = nullptr;
  std::vector<RagdollBehavior::BoneTransform> firstStandingUpPose;

 protected:
  void Update() override {
    if (!firstStandingUpPose.empty() || ragdoll->currentState() != State::StandingUp) return;
    for (const Transform* bone : ragdoll->bones())
      firstStandingUpPose.push_back({bone->localPosition(), bone->localRotation()});
  }
};

TEST_F(RagdollTest, BoneBlendEndsAtTheStandUpClipsFirstFrame) {
  BoneProbe& probe = world.CreateGameObject("Probe").AddComponent<BoneProbe>();
  probe.ragdoll = ragdoll;
  ragdoll->TriggerRagdoll({0, 0, -1}, Body(bones::kSpine1), true);
  RunUntil([&] { return !probe.firstStandingUpPose.empty(); });

  // The clip's first frame, sampled onto a second model of its own.
  CharacterInGameData& reference = content::clash::BuildCharacterModel(world, CharacterType::Defalut, nullptr);
  for (const auto& clip : reference.animator.get()->controller()->animationClips()) {
    if (clip->name() == "StandUpFaceUp") clip->SampleAnimation(reference.gameObject(), 0);
  }
  const std::vector<Transform*>& referenceBones = reference.ragdollBehavior.get()->bones();
  ASSERT_EQ(referenceBones.size(), probe.firstStandingUpPose.size());
  for (std::size_t i = 0; i < referenceBones.size(); ++i) {
    const auto& blended = probe.firstStandingUpPose[i];
    EXPECT_LT(glm::length(blended.Position - referenceBones[i]->localPosition()), 1e-5f)
        << referenceBones[i]->gameObject().name();
    EXPECT_GT(std::abs(glm::dot(blended.Rotation, referenceBones[i]->localRotation())), 1 - 1e-6f)
        << referenceBones[i]->gameObject().name();
  }
}

struct Pace {
  float timeScale;
  float framesPerGameSecond;  // at the fixed frame
};

class GameTimeTest : public RagdollTest, public ::testing::WithParamInterface<Pace> {};

TEST_P(GameTimeTest, DownTimeRunsOnGameTime) {
  world.time().timeScale = GetParam().timeScale;
  ragdoll->TriggerRagdoll({0, 0, -1}, Body(bones::kSpine1), true);
  const int down = RunUntil([&] { return ragdoll->currentState() != State::Ragdoll; }, 10);
  // 1.5 s of game time, whatever that takes in frames.
  EXPECT_NEAR(down, RagdollBehavior::kTimeToWakeUp * GetParam().framesPerGameSecond, 1);
  const int blend = RunUntil([&] { return ragdoll->currentState() != State::ResettingBones; }, 10);
  EXPECT_NEAR(blend, content::clash::kTimeToResetBones * GetParam().framesPerGameSecond, 1);
}

INSTANTIATE_TEST_SUITE_P(Scales, GameTimeTest, ::testing::Values(Pace{1, 1 / kFrame}, Pace{0.5f, 2 / kFrame}),
                         [](const auto& param) { return param.param.timeScale == 1 ? "Normal" : "HalfSpeed"; });

}  // namespace
}  // namespace clash_body_test
