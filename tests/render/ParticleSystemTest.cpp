/*
 * Checks the life of a particle system: when it emits, how its particles move and die, and when it
 * counts as playing, emitting or stopped. Each test configures a burst-only effect and steps it in
 * frames of a fixed length, which makes the particle counts exact. A particle does not age in the
 * frame that emits it, so after n frames a burst from time 0 is n - 1 steps old. Playing outlasts
 * emitting, since a system that was told to stop goes on until its last particle has died.
 */
#include <gtest/gtest.h>

#include "RenderWorld.h"
#include "platform/render/ParticleSystem.h"

namespace {

using namespace platform;
using render_test::RenderWorld;

constexpr float kStep = 0.125f;  // exact in binary, so cycle and lifetime ends fall on frames

class Particles : public ::testing::Test {
 protected:
  RenderWorld scene;

  // A burst-only effect: no rate, so counts are exact.
  ParticleSystem& Effect(const std::string& name = "fx", bool playOnAwake = false) {
    GameObject& object = scene.world.CreateGameObject(name);
    ParticleSystem& fx = object.AddComponent<ParticleSystem>();
    fx.playOnAwake = playOnAwake;
    fx.emission.rateOverTime = 0;
    fx.looping = false;
    fx.duration = 1;
    // The lifetime lies between three steps (0.375 s) and four (0.5 s), so a particle survives
    // three frames after its birth and is gone in the fourth.
    fx.startLifetime = 0.45f;
    return fx;
  }
};

TEST_F(Particles, BurstsFireAtTheirTimeAndParticlesDieAtTheEndOfTheirLifetime) {
  ParticleSystem& fx = Effect();
  fx.emission.bursts = {{0, 12}, {0.375f, 5}};
  fx.Play();
  EXPECT_TRUE(fx.isPlaying());
  EXPECT_TRUE(fx.isEmitting());
  scene.Frames(1, kStep);
  EXPECT_EQ(fx.particleCount(), 12);
  scene.Frames(2, kStep);
  EXPECT_EQ(fx.particleCount(), 12);
  // This frame starts at the second burst's time. The first burst is 0.375 s old and still alive,
  // so the count is 12 + 5.
  scene.Frames(1, kStep);  // [0.375, 0.5)
  EXPECT_EQ(fx.particleCount(), 17);
  scene.Frames(1, kStep);  // the first burst is 0.5 s old
  EXPECT_EQ(fx.particleCount(), 5);
  EXPECT_EQ(scene.renderer.lastFrame().particles, 0) << "no camera, nothing drawn";
}

TEST_F(Particles, ALoopingCycleFiresItsBurstsEveryTimeAndRateEmitsSteadily) {
  ParticleSystem& fx = Effect();
  fx.looping = true;
  fx.duration = 0.5f;
  fx.startLifetime = 10;
  fx.emission.bursts = {{0, 3}};
  fx.Play();
  // One second holds bursts at 0 and 0.5 s. The one at 1.0 s belongs to the next frame, so there
  // are 6 particles and not 9; the lifetime of 10 s keeps them alive.
  scene.Frames(8, kStep);  // two whole cycles
  EXPECT_EQ(fx.particleCount(), 6);
  EXPECT_TRUE(fx.isEmitting());

  ParticleSystem& stream = Effect("stream");
  stream.looping = true;
  stream.startLifetime = 10;
  stream.emission.rateOverTime = 12;  // one and a half per frame
  stream.Play();
  // Half particles must carry over between frames: 4 * 1.5 = 6, where rounding each frame down
  // would give 4.
  scene.Frames(4, kStep);
  EXPECT_EQ(stream.particleCount(), 6);
}

TEST_F(Particles, ParticlesMoveAtTheirStartSpeedUnderScaledGravity) {
  ParticleSystem& fx = Effect();
  fx.simulationSpace = ParticleSimulationSpace::World;
  fx.shape.type = ParticleShapeType::Cone;
  // Without radius and angle the cone shrinks to a single line along forward, so the start
  // position and direction are no longer random.
  fx.shape.radius = 0;
  fx.shape.angle = 0;
  fx.startSpeed = 2;
  fx.startLifetime = 5;
  fx.gravityModifier = 1;
  fx.transform().SetPosition({1, 2, 3});
  fx.transform().SetRotation(math::Euler(0, 90, 0));  // forward is +X
  fx.startColor = Color{1, 0.5f, 0, 1};
  fx.startSize = {0.2f, 0.4f};
  fx.Emit(1);
  ASSERT_EQ(fx.particleCount(), 1);
  const Particle& p = fx.particles().front();
  EXPECT_NEAR(glm::distance(p.position, Vec3(1, 2, 3)), 0, 1e-5f);
  EXPECT_NEAR(glm::distance(p.velocity, Vec3(2, 0, 0)), 0, 1e-5f);
  EXPECT_EQ(p.color, (Color{1, 0.5f, 0, 1}));
  EXPECT_GE(p.size, 0.2f);
  EXPECT_LE(p.size, 0.4f);
  // After 1 s the particle has moved 2 along x and gained one second's worth of gravity. The exact
  // fall is half of kGravity; asking for 0.4 leaves room for the error of stepping.
  scene.Frames(10, 0.1f);
  // The particle is fetched again, because a reference into the pool need not stay valid while
  // frames run.
  const Particle& later = fx.particles().front();
  EXPECT_NEAR(later.velocity.y, -ParticleSystem::kGravity, 1e-3f);
  EXPECT_NEAR(later.position.x, 3, 1e-4f);
  EXPECT_LT(later.position.y, 2 - 0.4f * ParticleSystem::kGravity);
}

TEST_F(Particles, TheSphereShapeEmitsFromInsideItsRadiusOutwards) {
  ParticleSystem& fx = Effect();
  fx.shape.type = ParticleShapeType::Sphere;
  fx.shape.radius = 2;
  fx.startSpeed = 1;
  fx.Emit(200);
  for (const Particle& p : fx.particles()) {
    ASSERT_LE(glm::length(p.position), 2 + 1e-4f);
    ASSERT_NEAR(glm::length(p.velocity), 1, 1e-4f);
    // Too close to the centre, "outwards" has no usable direction.
    if (glm::length(p.position) > 1e-3f) {
      ASSERT_GT(glm::dot(p.position, p.velocity), 0);
    }
  }
}

TEST_F(Particles, EmitStopsAtThePoolSize) {
  ParticleSystem& fx = Effect();
  fx.SetMaxParticles(50);
  // The request goes 30 over the pool size; those are dropped, and the living particles stay.
  fx.Emit(80);
  EXPECT_EQ(fx.particleCount(), 50);
  EXPECT_FALSE(fx.isPlaying()) << "Emit alone does not play";
  fx.Clear();
  EXPECT_EQ(fx.particleCount(), 0);
}

// What is left of the object once the system has run out. The active state is not looked at when
// the object is destroyed.
struct StopCase {
  const char* name;
  ParticleStopAction action;
  bool activeAfter;
  bool destroyedAfter;
};

void PrintTo(const StopCase& c, std::ostream* out) { *out << c.name; }

// The fixture already derives from testing::Test, so the parameter comes in through the interface
// and not through TestWithParam, which would bring in a second Test base.
class StopActions : public Particles, public ::testing::WithParamInterface<StopCase> {};

TEST_P(StopActions, RunOutRaisesTheCallbackThenTheStopAction) {
  ParticleSystem& fx = Effect();
  GameObject& object = fx.gameObject();
  // This handle tells whether the object still exists. After a Destroy the plain references must
  // not be used, so the later checks on them sit behind it.
  Ref<GameObject> ref(object);
  fx.stopAction = GetParam().action;
  fx.emission.bursts = {{0, 4}};
  int stopped = 0;
  fx.onStopped.Subscribe([&] { ++stopped; });
  fx.Play();
  // 7 * 0.125 = 0.875 s: having no particles left is not enough to stop while the cycle is still
  // running.
  scene.Frames(7, kStep);  // the particles died at 0.5 s; the cycle lasts 1 s
  ASSERT_TRUE(ref);
  EXPECT_TRUE(fx.isEmitting());
  EXPECT_EQ(fx.particleCount(), 0);
  EXPECT_EQ(stopped, 0);
  scene.Frames(1, kStep);
  EXPECT_EQ(stopped, 1);
  EXPECT_EQ(bool(ref), !GetParam().destroyedAfter);
  if (ref) {
    EXPECT_EQ(ref->activeSelf(), GetParam().activeAfter);
    EXPECT_TRUE(fx.isStopped());
  }
  // More frames must not raise the callback a second time.
  scene.Frames(3, kStep);
  EXPECT_EQ(stopped, 1);
}

INSTANTIATE_TEST_SUITE_P(Particles, StopActions,
                         ::testing::Values(StopCase{"None", ParticleStopAction::None, true, false},
                                           StopCase{"Disable", ParticleStopAction::Disable, false, false},
                                           StopCase{"Destroy", ParticleStopAction::Destroy, true, true}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(Particles, StopLetsParticlesLiveOutUnlessItClearsThem) {
  ParticleSystem& fx = Effect();
  fx.looping = true;
  fx.emission.bursts = {{0, 6}};
  int stopped = 0;
  fx.onStopped.Subscribe([&] { ++stopped; });
  fx.Play();
  scene.Frames(1, kStep);
  // A plain stop ends emission, even for a looping system. The six particles live on, and the
  // callback waits until they have died.
  fx.Stop();
  EXPECT_TRUE(fx.isPlaying());
  EXPECT_FALSE(fx.isEmitting());
  scene.Frames(3, kStep);
  EXPECT_EQ(fx.particleCount(), 6);
  scene.Frames(1, kStep);
  EXPECT_EQ(fx.particleCount(), 0);
  EXPECT_TRUE(fx.isStopped());
  EXPECT_EQ(stopped, 1);

  fx.Play();
  scene.Frames(1, kStep);
  EXPECT_EQ(fx.particleCount(), 6) << "a new cycle fires its bursts again";
  // Clearing leaves nothing to wait for, so the system is stopped and the callback raised within
  // this call, before another frame runs.
  fx.Stop(true, ParticleStopBehavior::StopEmittingAndClear);
  EXPECT_EQ(fx.particleCount(), 0);
  EXPECT_TRUE(fx.isStopped());
  EXPECT_EQ(stopped, 2);
}

TEST_F(Particles, PlayOnAwakeReplaysOnEveryActivationAndPlayReachesChildren) {
  ParticleSystem& fx = Effect("fx", true);
  fx.emission.bursts = {{0, 2}};
  GameObject& child = scene.world.CreateGameObject("sparks", &fx.transform());
  ParticleSystem& sparks = child.AddComponent<ParticleSystem>();
  sparks.playOnAwake = false;  // configured after AddComponent, still in time
  sparks.emission.rateOverTime = 0;
  sparks.emission.bursts = {{0, 3}};
  scene.Frames(1, kStep);
  EXPECT_TRUE(fx.isPlaying());
  EXPECT_EQ(fx.particleCount(), 2);
  // Playing on awake concerns just the system that has it set; the child is not started along with
  // its parent.
  EXPECT_FALSE(sparks.isPlaying());

  // Deactivation takes effect at once: the particles are gone before the next frame.
  fx.gameObject().SetActive(false);
  EXPECT_EQ(fx.particleCount(), 0);
  EXPECT_FALSE(fx.isPlaying());
  fx.gameObject().SetActive(true);
  scene.Frames(1, kStep);
  EXPECT_TRUE(fx.isPlaying());
  EXPECT_EQ(fx.particleCount(), 2);
  EXPECT_FALSE(sparks.isPlaying());

  fx.Stop(true, ParticleStopBehavior::StopEmittingAndClear);
  // An explicit Play, unlike the one on awake, also starts the child.
  fx.Play();
  EXPECT_TRUE(sparks.isPlaying());
  scene.Frames(1, kStep);
  EXPECT_EQ(sparks.particleCount(), 3);
}

// Play and Clear reach the systems below as GetComponentsInChildren lists them: every active
// descendant, grandchildren included, none under an inactive object.
TEST_F(Particles, PlayAndClearWithChildrenReachActiveDescendantsOnly) {
  ParticleSystem& fx = Effect();
  const auto below = [this](const char* name, Transform& parent) -> ParticleSystem& {
    ParticleSystem& system = scene.world.CreateGameObject(name, &parent).AddComponent<ParticleSystem>();
    system.playOnAwake = false;
    system.emission.rateOverTime = 0;
    system.emission.bursts = {{0, 1}};
    return system;
  };
  ParticleSystem& child = below("child", fx.transform());
  ParticleSystem& grandchild = below("grandchild", child.transform());
  ParticleSystem& hidden = below("hidden", fx.transform());
  // This object is active itself, but its parent is switched off below, so it must be left out as
  // well.
  ParticleSystem& underHidden = below("underHidden", hidden.transform());
  hidden.gameObject().SetActive(false);
  ParticleSystem* const systems[] = {&fx, &child, &grandchild, &hidden, &underHidden};
  const bool reached[] = {true, true, true, false, false};

  fx.Play();
  scene.Frames(1, kStep);
  for (std::size_t i = 0; i < std::size(systems); ++i) {
    EXPECT_EQ(systems[i]->isPlaying(), reached[i]) << systems[i]->name();
  }
  EXPECT_EQ(grandchild.particleCount(), 1);
  fx.Clear();
  EXPECT_EQ(child.particleCount(), 0);
  EXPECT_EQ(grandchild.particleCount(), 0);
}

TEST_F(Particles, StopRightAfterEnablingCancelsPlayOnAwake) {
  ParticleSystem& fx = Effect("fx", true);
  fx.emission.bursts = {{0, 2}};
  // Playing on awake waits for the first frame, so a Stop before that frame has to cancel the
  // pending start, although nothing is playing yet.
  fx.Stop();
  scene.Frames(2, kStep);
  EXPECT_FALSE(fx.isPlaying());
  EXPECT_EQ(fx.particleCount(), 0);
}

TEST_F(Particles, TheNullRendererCountsLiveParticlesSeenByACamera) {
  scene.AddCamera("cam");
  ParticleSystem& fx = Effect();
  fx.emission.bursts = {{0, 7}};
  fx.Play();
  ParticleSystem& hidden = Effect("hidden");
  hidden.gameObject().SetLayer(5);
  // Emitted particles are counted even though this system never plays: 7 + 4 = 11 from two
  // systems.
  hidden.Emit(4);
  scene.Frames(1, kStep);
  EXPECT_EQ(scene.renderer.lastFrame().particles, 11);
  EXPECT_EQ(scene.renderer.lastFrame().particleSystems, 2);
  // The mask keeps every layer except 5. The seven other particles are still well within their
  // lifetime, so the missing four are due to the mask.
  scene.registry.cameras.members().front()->cullingMask = ~(1 << 5);
  scene.Frames(1, kStep);
  EXPECT_EQ(scene.renderer.lastFrame().particles, 7);
}

}  // namespace
