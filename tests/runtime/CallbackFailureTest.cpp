// A component callback that throws: the frame goes on, the failure is logged once with the
// object and the callback, the component is switched off, and everything else keeps running.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "Probe.h"
#include "engine/physics/InstallPhysics.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

using namespace platform;
using runtime_test::Journal;
using runtime_test::kFrame;
using runtime_test::LogCapture;
using runtime_test::Probe;

namespace runtime_test {

// Throws from the one callback it is told, every time that callback runs.
class Thrower : public Component {
 public:
  explicit Thrower(std::string failIn) : failIn_(std::move(failIn)) {}
  int calls = 0;  // of the failing callback

 protected:
  void Awake() override { Maybe("Awake"); }
  void OnEnable() override { Maybe("OnEnable"); }
  void Start() override { Maybe("Start"); }
  void Update() override { Maybe("Update"); }
  void LateUpdate() override { Maybe("LateUpdate"); }
  void FixedUpdate() override { Maybe("FixedUpdate"); }
  void OnTriggerEnter(Collider&) override { Maybe("OnTriggerEnter"); }
  void OnTriggerExit(Collider&) override { Maybe("OnTriggerExit"); }
  void OnCollisionEnter(const Collision&) override { Maybe("OnCollisionEnter"); }
  void OnApplicationPause(bool) override { Maybe("OnApplicationPause"); }
  void OnDisable() override { Maybe("OnDisable"); }
  void OnDestroy() override { Maybe("OnDestroy"); }

 private:
  void Maybe(const char* callback) {
    if (failIn_ != callback) return;
    ++calls;
    throw std::runtime_error("boom");
  }
  std::string failIn_;
};

}  // namespace runtime_test

namespace {

using runtime_test::Thrower;

// A world with physics, the object that gets the thrower (and a probe before it), and a probe
// on another object.
class CallbackFailure : public ::testing::Test {
 public:
  Journal journal;  // outlives the world, whose end destroys the probes
  World world;
  LogCapture log{world};
  Physics& physics = engine::InstallPhysics(world);
  GameObject& thrower = world.CreateGameObject("thrower");
  Probe& neighbour = thrower.AddComponent<Probe>(journal, "neighbour");  // same object, before it
  Probe& elsewhere = world.CreateGameObject("elsewhere").AddComponent<Probe>(journal, "elsewhere");

  void Run(int frames) {
    for (int i = 0; i < frames; ++i) world.RunFrame(kFrame);
  }
};

struct FailureCase {
  std::string callback;
  // What the thrower's object has besides the thrower, added before it.
  void (*arrange)(CallbackFailure&);
  // What makes the callback run, once the thrower has been through a frame.
  void (*provoke)(CallbackFailure&);
};

class Failing : public CallbackFailure, public ::testing::WithParamInterface<FailureCase> {};

void Nothing(CallbackFailure&) {}

void TriggerBox(CallbackFailure& t) {
  BoxCollider& box = t.thrower.AddComponent<BoxCollider>();
  box.SetSize({1, 1, 0.2f});
  box.SetIsTrigger(true);
}

void FallingBall(CallbackFailure& t) {
  t.world.CreateGameObject("ground").AddComponent<BoxCollider>().SetSize({20, 1, 20});
  t.thrower.transform().SetPosition({0, 1.5f, 0});
  t.thrower.AddComponent<SphereCollider>().SetRadius(0.25f);
  t.thrower.AddComponent<Rigidbody>();
}

// A small body sent through the thrower's place: it touches it and leaves.
void SendBodyThrough(CallbackFailure& t) {
  GameObject& body = t.world.CreateGameObject("body");
  body.transform().SetPosition({0, 0, -2});
  body.AddComponent<SphereCollider>().SetRadius(0.1f);
  Rigidbody& rigidbody = body.AddComponent<Rigidbody>();
  rigidbody.SetUseGravity(false);
  rigidbody.SetVelocity({0, 0, 8});
  t.Run(60);
}

void Land(CallbackFailure& t) { t.Run(90); }

void PauseAndResume(CallbackFailure& t) {
  t.world.SetApplicationPaused(true);
  t.world.SetApplicationPaused(false);
}

void Deactivate(CallbackFailure& t) { t.thrower.SetActive(false); }

TEST_P(Failing, CallbackIsLoggedOnceAndSwitchesOnlyItsComponentOff) {
  const FailureCase& c = GetParam();
  c.arrange(*this);
  Thrower* failing = nullptr;
  ASSERT_NO_THROW(failing = &thrower.AddComponent<Thrower>(c.callback));
  ASSERT_NO_THROW(Run(1));
  ASSERT_NO_THROW(c.provoke(*this));
  journal.Clear();
  const long long frame = world.time().frameCount;
  ASSERT_NO_THROW(Run(30));

  EXPECT_EQ(world.time().frameCount, frame + 30);
  EXPECT_EQ(log.lines(),
            std::vector<std::string>{"error: " + c.callback +
                                     " of thrower (runtime_test::Thrower) failed: boom; component disabled"});
  EXPECT_EQ(failing->calls, 1);
  EXPECT_FALSE(failing->enabled());
  EXPECT_TRUE(neighbour.enabled());
  EXPECT_EQ(journal.Count("elsewhere.Update"), 30);
  if (thrower.activeSelf()) {
    EXPECT_EQ(journal.Count("neighbour.Update"), 30);
  }
}

std::string CaseName(const ::testing::TestParamInfo<FailureCase>& info) { return info.param.callback; }

INSTANTIATE_TEST_SUITE_P(
    EveryCallback, Failing,
    ::testing::Values(FailureCase{"Awake", Nothing, Nothing}, FailureCase{"OnEnable", Nothing, Nothing},
                      FailureCase{"Start", Nothing, Nothing}, FailureCase{"Update", Nothing, Nothing},
                      FailureCase{"LateUpdate", Nothing, Nothing}, FailureCase{"FixedUpdate", Nothing, Nothing},
                      FailureCase{"OnTriggerEnter", TriggerBox, SendBodyThrough},
                      FailureCase{"OnTriggerExit", TriggerBox, SendBodyThrough},
                      FailureCase{"OnCollisionEnter", FallingBall, Land},
                      FailureCase{"OnApplicationPause", Nothing, PauseAndResume},
                      FailureCase{"OnDisable", Nothing, Deactivate}),
    CaseName);

// Enabled again by the game, a component runs again, and fails again as before.
TEST_F(CallbackFailure, AComponentEnabledAgainRunsAgain) {
  Thrower& failing = thrower.AddComponent<Thrower>("Update");
  Run(3);
  failing.SetEnabled(true);
  ASSERT_NO_THROW(Run(3));
  EXPECT_EQ(failing.calls, 2);
  EXPECT_EQ(log.lines().size(), 2u);
  EXPECT_FALSE(failing.enabled());
}

// Its object goes on being destroyed: the others' OnDestroy run, and so do the next frames.
TEST_F(CallbackFailure, AThrowingOnDestroyEndsOnlyThatCallback) {
  thrower.AddComponent<Thrower>("OnDestroy");
  thrower.AddComponent<Probe>(journal, "after");
  Run(1);
  world.Destroy(thrower);
  ASSERT_NO_THROW(Run(1));
  EXPECT_EQ(journal.Count("neighbour.OnDestroy"), 1);
  EXPECT_EQ(journal.Count("after.OnDestroy"), 1);
  journal.Clear();
  ASSERT_NO_THROW(Run(2));
  EXPECT_EQ(log.lines(), std::vector<std::string>{"error: OnDestroy of thrower (runtime_test::Thrower) failed: boom"});
  EXPECT_EQ(world.Find("thrower"), nullptr);
  EXPECT_EQ(journal.Count("elsewhere.Update"), 2);
}

}  // namespace
