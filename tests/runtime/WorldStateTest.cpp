// Per-world state and the current world: each world owns its own state objects, made from their
// defaults on first use and gone with the world, and code without an object in hand finds the
// world whose frame, scene load, pause change or tear-down is running.
#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

#include "Probe.h"
#include "platform/runtime/WorldState.h"

using namespace platform;
using runtime_test::Journal;
using runtime_test::kFrame;
using runtime_test::Probe;

namespace {

struct Tally {
  int count = 0;
  // Points at a flag outside the tally, so a test can still see the destruction afterwards. The
  // flag must outlive the world that owns the tally.
  bool* gone = nullptr;
  ~Tally() {
    if (gone) *gone = true;
  }
};

// The probe is ignored on purpose: the count goes to whichever world is current while the callback
// runs.
void CountInCurrentWorld(Probe&) { ++CurrentWorldState<Tally>().count; }

TEST(WorldStateTest, EachWorldOwnsItsStateFromDefaultsUntilItIsGone) {
  World first;
  World second;
  Tally& firstTally = WorldState<Tally>(first);
  firstTally.count = 5;
  EXPECT_EQ(&WorldState<Tally>(first), &firstTally) << "made once, then found";
  EXPECT_EQ(first.TryGet<Tally>(), &firstTally);
  EXPECT_EQ(second.TryGet<Tally>(), nullptr) << "made on first use only";
  EXPECT_EQ(WorldState<Tally>(second).count, 0);

  bool gone = false;
  {
    World shortLived;
    WorldState<Tally>(shortLived).gone = &gone;
  }
  EXPECT_TRUE(gone);
  World fresh;
  EXPECT_EQ(WorldState<Tally>(fresh).count, 0) << "a new world starts from defaults";
}

TEST(WorldStateTest, FramesAndTearDownReachTheStateOfTheirOwnWorld) {
  Journal journal;
  World first;
  World second;
  first.CreateGameObject("a").AddComponent<Probe>(journal, "a").onUpdate = CountInCurrentWorld;
  second.CreateGameObject("b").AddComponent<Probe>(journal, "b").onUpdate = CountInCurrentWorld;
  // Uneven frame counts make a mix-up visible: if all counts went to one world, the result would
  // be 4 and 0 instead of 3 and 1.
  for (int i = 0; i < 3; ++i) first.RunFrame(kFrame);
  second.RunFrame(kFrame);
  EXPECT_EQ(WorldState<Tally>(first).count, 3);
  EXPECT_EQ(WorldState<Tally>(second).count, 1);

  auto third = std::make_unique<World>();
  Probe& c = third->CreateGameObject("c").AddComponent<Probe>(journal, "c");
  World* destroyedIn = nullptr;
  c.onDestroy = [&](Probe&) { destroyedIn = &CurrentWorld(); };
  // The address is taken before the reset empties the pointer. Afterwards it is only compared,
  // never followed.
  World* const thirdWorld = third.get();
  third.reset();
  EXPECT_EQ(destroyedIn, thirdWorld) << "tear-down runs for the world being destroyed";
}

TEST(WorldStateTest, SceneLoadsAndPauseChangesRunForTheirWorld) {
  Journal journal;  // outlives the worlds: the probe writes to it while they tear down
  World first;
  World second;
  World* builtIn = nullptr;
  // Two worlds are alive and no frame is running, so CurrentWorld would throw in this callback
  // unless the load itself names its world.
  second.sceneRegistry().Register(3, "Level", [&](World&, Scene&) { builtIn = &CurrentWorld(); });
  second.LoadScene(3);
  second.FlushSceneLoads();
  EXPECT_EQ(builtIn, &second);

  Probe& probe = first.CreateGameObject("p").AddComponent<Probe>(journal, "p");
  first.RunFrame(kFrame);
  World* pausedIn = nullptr;
  struct PauseWatcher : Component {
    // Must be set before the world is paused, because the callback writes through it.
    World** seen = nullptr;
    void OnApplicationPause(bool) override { *seen = &CurrentWorld(); }
  };
  probe.gameObject().AddComponent<PauseWatcher>().seen = &pausedIn;
  first.SetApplicationPaused(true);
  EXPECT_EQ(pausedIn, &first);
}

TEST(WorldStateTest, BetweenFramesTheOnlyLiveWorldIsCurrentElseAScopeNamesIt) {
  EXPECT_THROW(CurrentWorld(), std::logic_error) << "no world at all";
  World first;
  EXPECT_EQ(&CurrentWorld(), &first);
  {
    World second;
    // With two candidates, the fallback to a single live world no longer applies.
    EXPECT_THROW(CurrentWorld(), std::logic_error) << "two alive, neither running";
    {
      const CurrentWorldScope outer(second);
      EXPECT_EQ(&CurrentWorld(), &second);
      {
        const CurrentWorldScope inner(first);
        EXPECT_EQ(&CurrentWorld(), &first);
      }
      EXPECT_EQ(&CurrentWorld(), &second) << "a scope gives back the world it replaced";
    }
    // The scopes are gone but both worlds still live, so the choice is open again. Once second is
    // destroyed, first is found without a scope.
    EXPECT_THROW(CurrentWorld(), std::logic_error);
  }
  EXPECT_EQ(&CurrentWorld(), &first);
}

TEST(WorldStateTest, AnotherThreadHasNoCurrentWorld) {
  World world;
  // On this thread the world is current twice over, by the scope and as the only one alive. The
  // worker must see neither.
  const CurrentWorldScope running(world);
  bool threw = false;
  std::thread worker([&] {
    // Caught inside the worker, since an exception leaving a thread's function ends the whole
    // program.
    try {
      CurrentWorld();
    } catch (const std::logic_error&) {
      threw = true;
    }
  });
  // Joining first makes the worker's write to the flag visible here without a race.
  worker.join();
  EXPECT_TRUE(threw) << "run state is for the thread that owns the world";
}

}  // namespace
