// Destruction of objects and components: deferred to the end of the frame, visible at once
// through Ref, cascading to children, and safe from inside the moments it raises.
#include <gtest/gtest.h>

#include "Probe.h"

using namespace platform;
using runtime_test::Journal;
using runtime_test::kFrame;
using runtime_test::Probe;
using Entries = std::vector<std::string>;

namespace {

// The journal is declared before the world so that it is destroyed after it: the world's end still
// raises OnDestroy on probes that are left, and those write into the journal. NewProbe gives the
// object and its probe the same label, so a name passed to Find matches the prefix of the journal
// entries.
struct DestroyTest : ::testing::Test {
  Journal journal;
  World world;
  DestroyTest() { world.time().fixedDeltaTime = 10; }  // no physics steps to clutter the journal
  Probe& NewProbe(std::string label, Transform* parent = nullptr) {
    return world.CreateGameObject(label, parent).AddComponent<Probe>(journal, label);
  }
};

TEST_F(DestroyTest, DestroyHappensAtTheEndOfTheFrameButRefsReadNoneAtOnce) {
  Probe& killer = NewProbe("killer");
  Probe& victim = NewProbe("victim");
  Probe& witness = NewProbe("witness");
  const Ref<GameObject> victimObject(victim.gameObject());
  const Ref<Probe> victimProbe(victim);
  // The first frame takes the Start moments, so the journal of the second frame holds updates and
  // the destruction alone.
  world.RunFrame(kFrame);

  bool victimStillOwned = false;
  killer.onUpdate = [&](Probe&) {
    // Once the victim is destroyed the Ref reads none, so a further Update would return here
    // instead of using a reference to an object that is gone.
    if (!victimObject) return;
    world.Destroy(victim.gameObject());
    EXPECT_FALSE(victimObject);
    EXPECT_FALSE(victimProbe);
    EXPECT_EQ(victim.gameObject().GetComponent<Probe>(), nullptr);
    EXPECT_EQ(world.Find("victim"), nullptr);
  };
  // LateUpdate comes after the killer's Update in the same frame. Three roots (killer, victim,
  // witness) at that point mean the scene still owns the victim although look-ups no longer find
  // it.
  witness.onLateUpdate = [&](Probe&) { victimStillOwned = world.activeScene()->rootObjects().size() == 3; };
  journal.Clear();
  world.RunFrame(kFrame);

  EXPECT_TRUE(victimStillOwned);
  // The victim runs nothing after its destruction, and is destroyed once the frame is over.
  EXPECT_EQ(journal.entries(), (Entries{"killer.Update", "witness.Update", "killer.LateUpdate", "witness.LateUpdate",
                                        "victim.OnDisable", "victim.OnDestroy"}));
  EXPECT_EQ(world.activeScene()->rootObjects().size(), 2u);
}

TEST_F(DestroyTest, DestroyingAParentDestroysItsChildren) {
  Probe& parent = NewProbe("parent");
  Probe& child = NewProbe("child", &parent.transform());
  Probe& grandchild = NewProbe("grandchild", &child.transform());
  const Ref<Probe> grandchildRef(grandchild);
  world.Destroy(parent.gameObject());
  // The mark reaches two levels down during the call itself, before a frame has run.
  EXPECT_FALSE(grandchildRef);
  world.RunFrame(kFrame);
  EXPECT_EQ(journal.Of("OnDestroy"), (Entries{"parent", "child", "grandchild"}));
  EXPECT_TRUE(world.activeScene()->rootObjects().empty());
}

TEST_F(DestroyTest, DestroyingAChildLeavesTheParent) {
  Probe& parent = NewProbe("parent");
  Probe& child = NewProbe("child", &parent.transform());
  world.Destroy(child.gameObject());
  // GetChild(0) still finds the child: it is hidden from Refs at once but stays in its parent's
  // list until the frame ends.
  world.Destroy(parent.gameObject().transform().GetChild(0).gameObject());  // twice is once
  world.RunFrame(kFrame);
  EXPECT_EQ(journal.Of("OnDestroy"), (Entries{"child"}));
  EXPECT_EQ(parent.transform().childCount(), 0);
}

TEST_F(DestroyTest, DestroyingAComponentKeepsItsObject) {
  GameObject& object = world.CreateGameObject("o");
  Probe& doomed = object.AddComponent<Probe>(journal, "doomed");
  object.AddComponent<Probe>(journal, "kept");
  world.RunFrame(kFrame);
  world.Destroy(doomed);
  // The doomed probe was added first and is still attached, so finding "kept" shows that the
  // look-up passes over destroyed components.
  EXPECT_EQ(object.GetComponent<Probe>()->label(), "kept");
  journal.Clear();
  world.RunFrame(kFrame);
  EXPECT_EQ(journal.entries(), (Entries{"kept.Update", "kept.LateUpdate", "doomed.OnDisable", "doomed.OnDestroy"}));
  EXPECT_EQ(object.components().size(), 1u);
  world.RunFrame(kFrame);
  EXPECT_EQ(journal.Count("kept.Update"), 2);
}

TEST_F(DestroyTest, DestroyingFromInsideOnDestroyIsSafe) {
  Probe& first = NewProbe("first");
  Probe& second = NewProbe("second");
  Probe& third = NewProbe("third", &second.transform());
  // All of this must settle in one RunFrame. The first probe's OnDestroy dooms second, and third
  // through it, and creates the orphan; second's OnDestroy then dooms the orphan. The end of the
  // frame therefore has to go on until no new destruction is left, which gives the order first,
  // second, third, orphan.
  first.onDestroy = [&](Probe& self) {
    world.Destroy(self.gameObject());  // already going
    world.Destroy(second.gameObject());
    world.Destroy(third);  // already going with its parent
    world.CreateGameObject("born in OnDestroy").AddComponent<Probe>(journal, "orphan");
  };
  second.onDestroy = [&](Probe&) { world.Destroy(*world.Find("born in OnDestroy")); };
  world.Destroy(first.gameObject());
  world.RunFrame(kFrame);
  EXPECT_EQ(journal.Of("OnDestroy"), (Entries{"first", "second", "third", "orphan"}));
  EXPECT_TRUE(world.activeScene()->rootObjects().empty());
}

TEST_F(DestroyTest, DestroyingItselfFromUpdateIsSafe) {
  Probe& probe = NewProbe("self");
  world.RunFrame(kFrame);
  probe.onUpdate = [&](Probe& self) { world.Destroy(self.gameObject()); };
  world.RunFrame(kFrame);
  world.RunFrame(kFrame);
  // One Update comes from the frame before the hook was set and one from the frame that destroys.
  // That second frame skips LateUpdate, and the third frame adds nothing.
  EXPECT_EQ(journal.Count("self.Update"), 2);
  EXPECT_EQ(journal.Count("self.LateUpdate"), 1);
  EXPECT_EQ(journal.Count("self.OnDestroy"), 1);
}

TEST_F(DestroyTest, OnlyAwokenComponentsHearOnDestroy) {
  Probe& fresh = NewProbe("fresh");  // awoken, never started
  GameObject& sleeping = world.CreateGameObject("sleeping");
  // The object must be inactive before the probe is added, since a component added to an active
  // object wakes at once.
  sleeping.SetActive(false);
  sleeping.AddComponent<Probe>(journal, "sleeper");
  world.Destroy(fresh.gameObject());
  world.Destroy(sleeping);
  world.RunFrame(kFrame);
  EXPECT_EQ(journal.Of("OnDestroy"), (Entries{"fresh"}));
  EXPECT_EQ(journal.Count("fresh.Start"), 0);
}

TEST_F(DestroyTest, TheWorldsEndDestroysEveryObjectOnce) {
  Journal ending;
  {
    World doomed;
    GameObject& root = doomed.CreateGameObject("root");
    root.AddComponent<Probe>(ending, "root");
    doomed.CreateGameObject("child", &root.transform()).AddComponent<Probe>(ending, "child");
    // The kept object is set apart from those that go with a scene, so it checks that the world's
    // end reaches such objects too, and just once.
    doomed.DontDestroyOnLoad(doomed.CreateGameObject("kept"));
    doomed.Find("kept")->AddComponent<Probe>(ending, "kept");
    doomed.RunFrame(kFrame);
  }
  EXPECT_EQ(ending.Count("root.OnDestroy"), 1);
  EXPECT_EQ(ending.Count("child.OnDestroy"), 1);
  EXPECT_EQ(ending.Count("kept.OnDestroy"), 1);
}

}  // namespace
