// Targets, static targets, breakables and miss catchers as a real arrow reaches them: scoring,
// keeping the arrow, freezing a moving target at release, bursting, effects and camera delays.
#include <gtest/gtest.h>

#include "classic/Breakables.h"
#include "classic/FruitColors.h"
#include "classic/MissObject.h"
#include "classic/TargetStatic.h"
#include "content/classic/SceneryKit.h"
#include "content/classic/TargetModels.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/MeshRenderer.h"
#include "tests/classic_levels/LevelWorld.h"
#include "tests/classic_levels/ShotRecorder.h"

namespace classiclevels {
namespace {

using platform::Vec3;

// Each test builds its targets in front of a shared backdrop, then either fires the arrow and lets
// simulated time pass or calls the target directly. Results are read from the recorder's event
// order, the log, the arrow's camera holder and the target's own fields. Camera delays count from
// the hit, not from Fire, so the checks leave room for the flight time.
class Targets : public testing::Test {
 protected:
  Targets() : arrow(w.MakeArrow()), shot(arrow) {
    platform::GameObject& effects = w.world.CreateGameObject("Effects");
    const content::ImpactEffects built = content::BuildImpactEffects(w.world, effects.transform());
    arrow.woodImpact = built.woodImpact;
    arrow.steelImpact = built.steelImpact;
    arrow.concreteImpact = built.concreteImpact;
    arrow.glassImpact = built.glassImpact;
    arrow.fruitImpact = built.fruitImpact;
    // The backdrop's centre at z = 25 lies behind the targets, which stand at z = 8 to 14, so a
    // shot or ray that passes them ends here.
    content::Catcher(w.world, w.world.CreateGameObject("Field").transform(), "BackDrop", platform::PrimitiveType::Box,
                     {.position = {0, 3, 25}, .scale = {40, 8, 1}}, content::Paint(platform::Color::White()));
  }

  Target& Ring(const content::RingTargetSpec& spec) {
    return *content::BuildRingTarget(w.world, root(), spec).GetComponent<Target>();
  }
  // Makes a new Layout object on each call, so two targets built in one test do not share a
  // parent.
  platform::Transform& root() { return w.world.CreateGameObject("Layout").transform(); }
  platform::GameObject& camera() { return *arrow.cameraHolder; }
  // Lets new objects start and physics see them.
  void Settle() { w.RunSeconds(0.1f); }

  // Order matters: members are initialised as declared, so the world must come before the arrow it
  // makes, and the arrow before the recorder that subscribes to it.
  LevelWorld w;
  VadazizEvuvod::Arrow& arrow;
  ShotRecorder shot;
};

TEST_F(Targets, MovingTargetFreezesAtReleaseResumesFromTheSameTimeAndCarriesTheArrow) {
  Target& target = Ring({.position = {0, 1.6f, 12},
                         .value = 10,
                         .motion = {.kind = content::TargetMotion::Kind::Slide, .distance = 2, .period = 4}});
  w.RunSeconds(0.5f);
  platform::AnimationState& motion = *target._animation->GetState("Move");
  // Freezing comes before Fire, so the position read next is still the target's position when the
  // arrow gets there.
  target.StopAnim(true);
  const float frozenAt = target.savedTime;
  EXPECT_EQ(motion.speed(), 0);
  EXPECT_NEAR(frozenAt, 0.5f, 0.05f);
  const Vec3 frozenPosition = target.transform().position();
  w.Fire(arrow, frozenPosition);
  w.RunSeconds(1.5f);
  EXPECT_EQ(shot.events, (std::vector<std::string>{"reward 10", "hit"}));
  EXPECT_EQ(target.transform().position(), frozenPosition) << "frozen during the flight and after the hit";
  EXPECT_TRUE(arrow.arrow->transform().IsChildOf(target.arrowParent->transform())) << "the target keeps the arrow";

  // Now 2.6 s after Fire. The flight uses up part of that, so the 2.5 s since the hit have not yet
  // passed.
  w.RunSeconds(1.1f);
  EXPECT_TRUE(camera().activeSelf()) << "the camera stays until 2.5 s after the hit";
  w.RunSeconds(1.5f);
  EXPECT_FALSE(camera().activeSelf());
  EXPECT_EQ(motion.speed(), 1);
  EXPECT_GT(motion.time(), frozenAt) << "resumed from where it froze";
  // 4.1 s have passed since the freeze. A clock that had kept running would be that far ahead,
  // while one resumed with the camera's end gains less than 1.5 s.
  EXPECT_LT(motion.time(), frozenAt + 1.5f);
  const Vec3 arrowBefore = arrow.arrow->transform().position();
  w.RunSeconds(0.3f);
  EXPECT_NE(target.transform().position(), frozenPosition);
  EXPECT_NE(arrow.arrow->transform().position(), arrowBefore) << "the stuck arrow moves with the target";
}

TEST_F(Targets, FinalTargetPlaysTarget2WhateverItsHitAnimationAndCannotBeShotOnceDown) {
  Target& target = Ring({.position = {0, 1.6f, 12}, .isFinal = true});
  target.animName = "Wobble";
  Settle();
  const Vec3 standing = target.transform().position();
  w.Fire(arrow, standing);
  w.RunSeconds(1.5f);
  EXPECT_TRUE(target._animation->IsPlaying("Target2"));

  w.RunSeconds(1);  // the board is down
  platform::RaycastHit hit;
  const Vec3 eye{0, 1.6f, 0};
  // The ray follows the line on which the board stood. It can reach the backdrop only if no
  // collider of the fallen target is left in the way.
  ASSERT_TRUE(w.world.Get<platform::Physics>().Raycast(eye, standing - eye, hit, 100));
  EXPECT_EQ(hit.collider->gameObject().name(), "BackDrop") << "the spot where it stood scores no more";
}

TEST_F(Targets, StillTargetWobblesAndShowsItsMaterialsEffectAtTheShotPoint) {
  Target& target = Ring({.material = ImpactItemType::STEEL, .position = {1, 1.6f, 12}, .value = 15});
  Settle();
  w.Fire(arrow, target.transform().position());
  w.RunSeconds(1.5f);
  EXPECT_TRUE(target._animation->IsPlaying("Target"));
  EXPECT_TRUE(w.log.Has("Impact is On: SteelImpact"));
  ASSERT_TRUE(arrow.steelImpact->activeSelf());
  EXPECT_NEAR(glm::distance(arrow.steelImpact->transform().position(), arrow.target), 0, 1e-4f);
  // A dot product of -1 means the effect faces back along the arrow's flight; the tolerance of
  // 0.001 allows about 2.6 degrees.
  EXPECT_NEAR(glm::dot(arrow.steelImpact->transform().forward(), arrow.transform().forward()), -1, 1e-3f);
  EXPECT_FALSE(arrow.woodImpact->activeSelf());
}

TEST_F(Targets, FruitTypedTargetShowsNoEffectOrTheOneItPickedBefore) {
  Target& target = Ring({.position = {0, 1.6f, 12}, .blink = false});
  target.itemType = ImpactItemType::FRUIT;
  Settle();
  // Hit is called directly, three times on one target: FRUIT picks no effect, WOOD picks one, and
  // the second FRUIT hit shows that the earlier pick is kept.
  target.Hit(&camera(), arrow.arrow->transform(), arrow);
  EXPECT_FALSE(target.impactObj);
  target.itemType = ImpactItemType::WOOD;
  target.Hit(&camera(), arrow.arrow->transform(), arrow);
  target.itemType = ImpactItemType::FRUIT;
  // Without clearing, the log line of the WOOD hit could satisfy the check below.
  w.log.Clear();
  target.Hit(&camera(), arrow.arrow->transform(), arrow);
  EXPECT_TRUE(w.log.Has("Impact is On: WoodImpact"));
}

TEST_F(Targets, ASecondHitDuringABlinkStartsNoSecondBlink) {
  Target& target = Ring({.position = {0, 1.6f, 12}});
  Settle();
  platform::Renderer& face = *target.meshObjectToBlickOnHit;
  const auto original = face.sharedMaterials();
  target.Hit(&camera(), arrow.arrow->transform(), arrow);
  w.RunSeconds(0.1f);
  EXPECT_TRUE(target._isBlinking);
  EXPECT_EQ(face.sharedMaterial(), target.emissionMaterial) << "lit in the first half of the wave";
  w.RunSeconds(0.2f);
  // This hit comes 0.3 s into the first blink. At the check 0.7 s after the first hit, that blink
  // has ended at 0.6 s, while one restarted here would run until 0.9 s.
  target.Hit(&camera(), arrow.arrow->transform(), arrow);
  w.RunSeconds(0.4f);
  EXPECT_FALSE(target._isBlinking) << "one blink of 0.6 s, not a second one from the later hit";
  EXPECT_EQ(face.sharedMaterials(), original);
}

TEST_F(Targets, StaticTargetWorthNothingCountsAsAHitKeepsNoArrowAndHidesTheCameraAfter1_2s) {
  platform::GameObject& block = content::BuildBlockTarget(w.world, root(), {.position = {0, 1.6f, 12}, .value = 0});
  Settle();
  w.Fire(arrow, block.transform().position());
  w.RunSeconds(1.3f);
  EXPECT_EQ(shot.events, (std::vector<std::string>{"reward 0", "hit"}));
  EXPECT_TRUE(w.log.Has("Target Has Been Hit"));
  EXPECT_TRUE(w.log.Has("Impact is On: ConcreteImpact"));
  EXPECT_FALSE(arrow.arrow->transform().IsChildOf(block.transform()));
  // 1.9 s after Fire, then 2.6 s at the last check. The hit was recorded by 1.3 s, so a 1.2 s
  // delay ends by 2.5 s at the latest.
  w.RunSeconds(0.6f);
  EXPECT_TRUE(camera().activeSelf());
  w.RunSeconds(0.7f);
  EXPECT_FALSE(camera().activeSelf());
}

TEST_F(Targets, ShotThroughAMelonBurstsItScoresBothAndTintsTheFruitEffect) {
  Target& target = Ring({.position = {0, 1.6f, 14}, .value = 10});
  platform::GameObject& melon = content::BuildFruit(
      w.world, root(),
      {.fruit = FruitType::WaterMelon, .position = {0, 1.6f, 8}, .value = 5, .mount = content::FruitSpec::Mount::Arch});
  auto& breakable = *melon.GetComponent<Breakables>();
  int breaks = 0;
  int aims = 0;
  // The handlers hold references to these locals, so the events must not fire after the test body
  // has ended.
  breakable.OnBreak.Subscribe([&] { ++breaks; });
  breakable.OnSetTarget.Subscribe([&] { ++aims; });
  Settle();
  w.Fire(arrow, target.transform().position());
  w.RunSeconds(1.5f);
  // The melon adds its reward but no "hit"; that comes once, from the ring that ends the flight.
  EXPECT_EQ(shot.events, (std::vector<std::string>{"reward 5", "reward 10", "hit"}));
  EXPECT_EQ(breaks, 1);
  EXPECT_FALSE(breakable._collider->enabled()) << "later shots pass where the melon was";
  EXPECT_FALSE(breakable.mesh->activeSelf());
  // Each piece is handed to physics: no longer kinematic, without a parent whose movement it would
  // follow, and drawn now that the whole mesh is hidden.
  for (const auto& piece : breakable.ObjectBreakableParts) {
    EXPECT_FALSE(piece->isKinematic());
    EXPECT_EQ(piece->transform().parent(), nullptr);
    EXPECT_TRUE(piece->GetComponent<platform::MeshRenderer>()->enabled());
  }
  const platform::ParticleSystem& juice = *arrow.fruitImpact->_particleSystem[0];
  EXPECT_EQ(juice.startColor, FruitColors{}.GetColorByFruitType(FruitType::WaterMelon));
  EXPECT_TRUE(arrow.fruitImpact->gameObject().activeSelf());
  EXPECT_NEAR(glm::distance(arrow.fruitImpact->transform().position(), arrow.target), 0, 1e-4f);
  EXPECT_EQ(aims, 0);
  // This brings the time to 2.8 s after Fire, so with the 2 s delay the smash must fall within the
  // first 0.8 s. The count of exactly 1 also rules out a second release.
  w.RunSeconds(1.3f);
  EXPECT_EQ(aims, 1) << "2 s after the smash the aim is released";
}

TEST_F(Targets, AimedSwingingFruitFreezesAndResumesWhereItWas) {
  platform::GameObject& apple =
      content::BuildFruit(w.world, root(),
                          {.fruit = FruitType::Apple,
                           .position = {0, 1.6f, 8},
                           .mount = content::FruitSpec::Mount::Arch,
                           .motion = {.kind = content::TargetMotion::Kind::Swing, .distance = 15, .period = 2}});
  auto& breakable = *apple.GetComponent<Breakables>();
  w.RunSeconds(0.4f);
  breakable.HandleAnim(true);
  const float frozen = breakable.savedTime;
  w.RunSeconds(0.5f);
  // Compared exactly, since a held clip must not advance at all during the 0.5 s.
  EXPECT_EQ(breakable._animation->GetState("Move")->time(), frozen);
  breakable.HandleAnim(false);
  w.RunSeconds(0.1f);
  // Resuming adds only the last 0.1 s. Had the clock run on during the hold, it would be about 0.6
  // s ahead.
  EXPECT_NEAR(breakable._animation->GetState("Move")->time(), frozen + 0.1f, 0.03f);
}

TEST_F(Targets, MissCatcherTurnsTheShotIntoAMissAndHidesTheCameraAfterASecond) {
  Settle();
  // The aim point at z = 30 lies beyond the backdrop, so the arrow meets the catcher on its way.
  w.Fire(arrow, {0, 3, 30});
  w.RunSeconds(2.2f);
  EXPECT_EQ(shot.events, (std::vector<std::string>{"miss"}));
  EXPECT_TRUE(camera().activeSelf());
  // The miss was recorded by 2.2 s after Fire, so a delay of one second is over by 3.2 s, the
  // moment of the last check.
  w.RunSeconds(1.0f);
  EXPECT_FALSE(camera().activeSelf());
}

TEST(FruitColorsTest, EveryFruitHasItsColourAndOtherValuesAreWhite) {
  const FruitColors colors;
  EXPECT_EQ(colors.GetColorByFruitType(FruitType::Pumpkin), colors.Pumpkin);
  EXPECT_EQ(colors.GetColorByFruitType(FruitType::Carambole), colors.Carambole);
  // The cast passes a number instead of a named fruit to reach the white fallback.
  EXPECT_EQ(colors.GetColorByFruitType(static_cast<FruitType>(9)), platform::Color::White());
}

}  // namespace
}  // namespace classiclevels
