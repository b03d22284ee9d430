// Lifecycle moments of components through a real World: their order, the frame they start in,
// and how activation of objects and enabling of components drive them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Probe.h"
#include "engine/runtime/RoutineScheduler.h"

using namespace platform;
using runtime_test::Journal;
using runtime_test::Probe;
using ::testing::ElementsAre;
using Entries = std::vector<std::string>;

namespace {

constexpr float kStep = 0.02f;  // one frame is exactly one physics step

// Counts the frames a routine of its own has seen.
class Ticker : public Component {
 public:
  int ticks = 0;
  void Begin() { StartCoroutine(Tick()); }

 private:
  Routine Tick() {
    for (;;) {
      co_await NextFrame{};
      ++ticks;
    }
  }
};

struct LifecycleTest : ::testing::Test {
  Journal journal;  // outlives the world, whose end destroys the probes
  World world;
  Probe& AddProbe(GameObject& object, std::string label) {
    return object.AddComponent<Probe>(journal, std::move(label));
  }
  Probe& NewProbe(std::string label, Transform* parent = nullptr) {
    return AddProbe(world.CreateGameObject(label, parent), label);
  }
};

TEST_F(LifecycleTest, MomentsComeInEngineOrder) {
  Probe& probe = NewProbe("a");
  EXPECT_EQ(journal.entries(), (Entries{"a.Awake", "a.OnEnable"}));

  world.RunFrame(kStep);
  EXPECT_EQ(journal.entries(),
            (Entries{"a.Awake", "a.OnEnable", "a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));

  journal.Clear();
  world.RunFrame(kStep);
  probe.gameObject().SetActive(false);
  world.Destroy(probe.gameObject());
  EXPECT_EQ(journal.entries(), (Entries{"a.FixedUpdate", "a.Update", "a.LateUpdate", "a.OnDisable"}));
  world.RunFrame(kStep);
  EXPECT_EQ(journal.entries().back(), "a.OnDestroy");
  EXPECT_EQ(journal.Count("a.OnDestroy"), 1);
  EXPECT_EQ(journal.Count("a.OnDisable"), 1);
}

TEST_F(LifecycleTest, StartPrecedesTheFirstPhysicsStep) {
  // A frame long enough for two physics steps: both come after Start.
  NewProbe("a");
  world.RunFrame(2 * kStep);
  EXPECT_EQ(journal.entries(), (Entries{"a.Awake", "a.OnEnable", "a.Start", "a.FixedUpdate", "a.FixedUpdate",
                                        "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, UpdatesFollowCreationOrderAcrossObjects) {
  GameObject& shared = world.CreateGameObject("shared");
  NewProbe("c");
  AddProbe(shared, "a");
  Probe& doomed = NewProbe("x");
  NewProbe("b");
  AddProbe(shared, "d");
  world.RunFrame(kStep);
  world.Destroy(doomed);
  world.RunFrame(kStep);
  NewProbe("e");
  journal.Clear();
  world.RunFrame(kStep);
  world.RunFrame(kStep);
  EXPECT_EQ(journal.Of("Update"), (Entries{"c", "a", "b", "d", "e", "c", "a", "b", "d", "e"}));
  EXPECT_EQ(journal.Of("LateUpdate"), (Entries{"c", "a", "b", "d", "e", "c", "a", "b", "d", "e"}));
}

// Whatever moment a component is created in, it wakes at once and starts on the next frame,
// before its first Update or FixedUpdate.
TEST_F(LifecycleTest, ComponentsCreatedDuringAFrameStartOnTheNextFrame) {
  struct Case {
    const char* moment;
    Probe::Hook Probe::*hook;
  };
  const Case cases[] = {{"Start", &Probe::onStart},
                        {"FixedUpdate", &Probe::onFixedUpdate},
                        {"Update", &Probe::onUpdate},
                        {"LateUpdate", &Probe::onLateUpdate}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.moment);
    Journal log;
    World local;
    Probe& maker = local.CreateGameObject("maker").AddComponent<Probe>(log, "maker");
    bool made = false;
    maker.*c.hook = [&](Probe& self) {
      if (std::exchange(made, true)) return;
      local.CreateGameObject("new").AddComponent<Probe>(log, "new");
      self.gameObject().AddComponent<Probe>(log, "added");
    };
    local.RunFrame(kStep);
    EXPECT_EQ(log.Count("new.Awake"), 1);
    EXPECT_EQ(log.Count("added.OnEnable"), 1);
    EXPECT_EQ(log.Count("new.Start") + log.Count("new.Update") + log.Count("added.FixedUpdate"), 0);

    log.Clear();
    local.RunFrame(kStep);
    EXPECT_THAT(log.entries(), ElementsAre("new.Start", "added.Start", "maker.FixedUpdate", "new.FixedUpdate",
                                           "added.FixedUpdate", "maker.Update", "new.Update", "added.Update",
                                           "maker.LateUpdate", "new.LateUpdate", "added.LateUpdate"));
  }
}

// A world of its own for one case of a table, with an inactive object to hide things under.
struct CaseWorld {
  Journal log;  // outlives the world, whose end destroys the probes
  World world;
  GameObject& hidden = Hidden(world);

  static GameObject& Hidden(World& w) {
    GameObject& object = w.CreateGameObject("hidden");
    object.SetActive(false);
    return object;
  }
  Probe& Make(const char* label, Transform* parent = nullptr) {
    return world.CreateGameObject(label, parent).AddComponent<Probe>(log, label);
  }
};

// Started components switched on or off by another one's Update: whether they take part in the
// rest of that frame's passes depends only on their place in creation order, as on a fresh scan.
TEST_F(LifecycleTest, ComponentsSwitchedDuringUpdateRunByCreationOrder) {
  using Step = void (*)(Probe & target, GameObject & hidden);
  struct Case {
    const char* name;
    bool targetFirst;  // the target comes before the switching component, else after it
    Step before;       // puts the target in its state from a frame before
    Step during;       // done from the switching component's Update
    Entries updates;   // Update of the frame it is done in
    Entries lateUpdates;
  };
  const Step nothing = [](Probe&, GameObject&) {};
  const Step disable = [](Probe& t, GameObject&) { t.SetEnabled(false); };
  const Step enable = [](Probe& t, GameObject&) { t.SetEnabled(true); };
  const Step hide = [](Probe& t, GameObject&) { t.gameObject().SetActive(false); };
  const Step show = [](Probe& t, GameObject&) { t.gameObject().SetActive(true); };
  const Step underHidden = [](Probe& t, GameObject& h) { t.transform().SetParent(&h.transform()); };
  const Step toRoot = [](Probe& t, GameObject&) { t.transform().SetParent(nullptr); };
  const Step destroy = [](Probe& t, GameObject&) { t.world().Destroy(t); };
  const Case cases[] = {
      {"enable a later one", false, disable, enable, {"a", "s", "t"}, {"a", "s", "t"}},
      {"enable an earlier one", true, disable, enable, {"a", "s"}, {"t", "a", "s"}},
      {"activate a later object", false, hide, show, {"a", "s", "t"}, {"a", "s", "t"}},
      {"activate an earlier object", true, hide, show, {"a", "s"}, {"t", "a", "s"}},
      {"move a later one out of a hidden parent", false, underHidden, toRoot, {"a", "s", "t"}, {"a", "s", "t"}},
      {"disable a later one", false, nothing, disable, {"a", "s"}, {"a", "s"}},
      {"deactivate a later object", false, nothing, hide, {"a", "s"}, {"a", "s"}},
      {"destroy a later one", false, nothing, destroy, {"a", "s"}, {"a", "s"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CaseWorld w;
    Probe* target = c.targetFirst ? &w.Make("t") : nullptr;
    w.Make("a");
    Probe& switcher = w.Make("s");
    if (!target) target = &w.Make("t");
    w.world.RunFrame(kStep);
    c.before(*target, w.hidden);
    w.world.RunFrame(kStep);
    bool armed = true;
    switcher.onUpdate = [&](Probe&) {
      if (std::exchange(armed, false)) c.during(*target, w.hidden);
    };
    w.log.Clear();
    w.world.RunFrame(kStep);
    EXPECT_EQ(w.log.Of("Update"), c.updates);
    EXPECT_EQ(w.log.Of("LateUpdate"), c.lateUpdates);
  }
}

// A component left waiting for its Start for many frames starts on the frame after whatever
// readied it, however that came about.
TEST_F(LifecycleTest, AWaitingComponentStartsOnTheFrameAfterItIsReadied) {
  struct Case {
    const char* name;
    bool disabled;        // waits disabled, else on an object under the hidden parent
    bool fromLateUpdate;  // readied by another component's LateUpdate, else between frames
  };
  const Case cases[] = {{"enabled between frames", true, false},
                        {"enabled from a LateUpdate", true, true},
                        {"moved out of a hidden parent between frames", false, false},
                        {"moved out of a hidden parent from a LateUpdate", false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CaseWorld w;
    Probe& helper = w.Make("helper");
    Probe& waiting = w.Make("waiting", c.disabled ? nullptr : &w.hidden.transform());
    if (c.disabled) waiting.SetEnabled(false);
    for (int i = 0; i < 5; ++i) w.world.RunFrame(kStep);
    const auto ready = [&] {
      if (c.disabled) {
        waiting.SetEnabled(true);
      } else {
        waiting.transform().SetParent(nullptr);
      }
    };
    bool armed = true;
    if (c.fromLateUpdate) {
      helper.onLateUpdate = [&](Probe&) {
        if (std::exchange(armed, false)) ready();
      };
      w.world.RunFrame(kStep);
    } else {
      ready();
    }
    EXPECT_EQ(w.log.Count("waiting.Start"), 0);
    w.world.RunFrame(kStep);
    EXPECT_EQ(w.log.Count("waiting.Start"), 1);
    EXPECT_EQ(w.log.Count("waiting.Update"), 1);
  }
}

TEST_F(LifecycleTest, ObjectsCreatedInactiveWakeOnFirstActivation) {
  GameObject& parent = world.CreateGameObject("parent");
  parent.SetActive(false);
  NewProbe("child", &parent.transform());
  world.RunFrame(kStep);
  world.RunFrame(kStep);
  EXPECT_TRUE(journal.entries().empty());

  parent.SetActive(true);
  EXPECT_EQ(journal.entries(), (Entries{"child.Awake", "child.OnEnable"}));
  world.RunFrame(kStep);
  EXPECT_EQ(journal.Of("Start"), (Entries{"child"}));
  EXPECT_EQ(journal.Of("Update"), (Entries{"child"}));

  // A second activation enables again but never wakes or starts twice.
  parent.SetActive(false);
  parent.SetActive(true);
  world.RunFrame(kStep);
  EXPECT_EQ(journal.Count("child.Awake"), 1);
  EXPECT_EQ(journal.Count("child.Start"), 1);
  EXPECT_EQ(journal.Count("child.OnEnable"), 2);
}

TEST_F(LifecycleTest, ADisabledComponentWakesButStartsOnlyOnceEnabled) {
  GameObject& object = world.CreateGameObject("o");
  object.SetActive(false);
  Probe& probe = AddProbe(object, "p");
  probe.SetEnabled(false);
  object.SetActive(true);
  world.RunFrame(kStep);
  EXPECT_EQ(journal.entries(), (Entries{"p.Awake"}));

  probe.SetEnabled(true);
  EXPECT_EQ(journal.entries().back(), "p.OnEnable");
  world.RunFrame(kStep);
  EXPECT_EQ(journal.Count("p.Start"), 1);
  EXPECT_EQ(journal.Count("p.Update"), 1);

  probe.SetEnabled(false);
  world.RunFrame(kStep);
  EXPECT_EQ(journal.entries().back(), "p.OnDisable");
}

TEST_F(LifecycleTest, SetActiveCascadesToActiveChildrenOnly) {
  Probe& root = NewProbe("root");
  Probe& child = NewProbe("child", &root.transform());
  NewProbe("grandchild", &child.transform());
  Probe& sleeper = NewProbe("sleeper", &child.transform());
  sleeper.gameObject().SetActive(false);
  world.RunFrame(kStep);
  journal.Clear();

  root.gameObject().SetActive(false);
  EXPECT_EQ(journal.Of("OnDisable"), (Entries{"root", "child", "grandchild"}));
  EXPECT_FALSE(child.gameObject().activeInHierarchy());
  EXPECT_TRUE(child.gameObject().activeSelf());
  world.RunFrame(kStep);
  EXPECT_TRUE(journal.Of("Update").empty());

  journal.Clear();
  root.gameObject().SetActive(true);
  EXPECT_EQ(journal.Of("OnEnable"), (Entries{"root", "child", "grandchild"}));
  EXPECT_FALSE(sleeper.gameObject().activeInHierarchy());
  world.RunFrame(kStep);
  EXPECT_EQ(journal.Of("Update"), (Entries{"root", "child", "grandchild"}));
}

TEST_F(LifecycleTest, ReparentingUnderAnInactiveObjectDisables) {
  Probe& probe = NewProbe("p");
  GameObject& hidden = world.CreateGameObject("hidden");
  hidden.SetActive(false);
  probe.transform().SetParent(&hidden.transform());
  EXPECT_EQ(journal.entries().back(), "p.OnDisable");
  probe.transform().SetParent(nullptr);
  EXPECT_EQ(journal.entries().back(), "p.OnEnable");
}

TEST_F(LifecycleTest, DeactivatingStopsRoutinesOfTheObjectAndItsChildren) {
  GameObject& root = world.CreateGameObject("root");
  Ticker& own = root.AddComponent<Ticker>();
  Ticker& child = world.CreateGameObject("child", &root.transform()).AddComponent<Ticker>();
  own.Begin();
  child.Begin();
  world.RunFrame(kStep);
  ASSERT_EQ(own.ticks, 1);
  ASSERT_EQ(child.ticks, 1);

  root.SetActive(false);
  root.SetActive(true);
  world.RunFrame(kStep);
  EXPECT_EQ(own.ticks, 1);
  EXPECT_EQ(child.ticks, 1);
  EXPECT_EQ(world.routines().runningCount(), 0u);
}

TEST_F(LifecycleTest, DisablingAComponentKeepsItsRoutines) {
  Ticker& ticker = world.CreateGameObject("t").AddComponent<Ticker>();
  ticker.Begin();
  ticker.SetEnabled(false);
  world.RunFrame(kStep);
  world.RunFrame(kStep);
  EXPECT_EQ(ticker.ticks, 2);
}

TEST_F(LifecycleTest, ApplicationPauseReachesAwakeActiveComponents) {
  NewProbe("awake");
  Probe& hidden = NewProbe("hidden");
  hidden.gameObject().SetActive(false);
  world.SetApplicationPaused(true);
  world.SetApplicationPaused(true);
  world.SetApplicationPaused(false);
  EXPECT_EQ(journal.Of("Pause"), (Entries{"awake"}));
  EXPECT_EQ(journal.Of("Resume"), (Entries{"awake"}));
  EXPECT_TRUE(world.applicationPaused() == false);
}

}  // namespace
