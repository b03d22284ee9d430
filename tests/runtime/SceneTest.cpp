// Scenes: the registry, single and additive loads carried out at the end of the frame that asked
// for them, objects kept across loads, unloading, and the log line every load writes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Probe.h"

using namespace platform;
using runtime_test::Journal;
using runtime_test::kFrame;
using runtime_test::LogCapture;
using runtime_test::Probe;
using ::testing::ElementsAre;
using Entries = std::vector<std::string>;

namespace {

// Loads scenes whose builders each put a journalling probe into the world, then compares the
// journal, the list of loaded scenes and the log with what should have been built and destroyed.
// LoadScene only queues a request; the end of RunFrame or a call to FlushSceneLoads carries it
// out. The list begins with the scene for kept objects, which single loads leave in place. The
// scene numbers also appear in the expected log lines.
enum : int { kMenu = 1, kLevel = 2, kHud = 3, kLevelWithHud = 4 };

struct SceneTest : ::testing::Test {
  // Declared before the world, so it is destroyed after it: probes hold a reference to the journal
  // and may still write as the world goes down.
  Journal journal;
  World world;
  LogCapture log{world};
  SceneTest() {
    // At 1/60 s a frame, a ten-second step would need 600 frames, far more than these tests run.
    world.time().fixedDeltaTime = 10;  // no physics steps in the journal
    Register(kMenu, "MainMenu");
    Register(kLevel, "Level");
    Register(kHud, "Hud");
    world.sceneRegistry().Register(kLevelWithHud, "LevelWithHud", [this](World& w, Scene&) {
      w.CreateGameObject("levelWithHud").AddComponent<Probe>(journal, "levelWithHud");
      w.LoadScene(kHud, LoadSceneMode::Additive);
    });
  }
  // A scene holding one object named as the scene, with a probe of that label.
  void Register(int index, const std::string& name) {
    // The name is copied because the registry runs the builder long after Register has returned.
    // Capturing this is fine as long as the world, a member of the fixture, does the calling.
    world.sceneRegistry().Register(index, name, [this, name](World& w, Scene& scene) {
      EXPECT_EQ(scene.name(), name);
      w.CreateGameObject(name).AddComponent<Probe>(journal, name);
    });
  }
  // Carries out the load without running a frame, so probes awake here but start only in a later
  // RunFrame.
  void Load(int index, LoadSceneMode mode = LoadSceneMode::Single) {
    world.LoadScene(index, mode);
    world.FlushSceneLoads();
  }
  std::vector<std::string> LoadedNames() const {
    std::vector<std::string> names;
    for (const auto& scene : world.loadedScenes()) names.push_back(scene->name());
    return names;
  }
};

TEST_F(SceneTest, TheRegistryFindsScenesByNumberAndName) {
  const SceneRegistry& registry = world.sceneRegistry();
  ASSERT_NE(registry.Find(kHud), nullptr);
  EXPECT_EQ(registry.Find(kHud)->name, "Hud");
  EXPECT_EQ(registry.Find("Level")->index, kLevel);
  EXPECT_EQ(registry.Find(99), nullptr);
  EXPECT_EQ(registry.Find("Nowhere"), nullptr);
}

TEST_F(SceneTest, SingleReplacesAndAdditiveAdds) {
  Load(kMenu);
  EXPECT_THAT(LoadedNames(), ElementsAre("DontDestroyOnLoad", "MainMenu"));
  EXPECT_EQ(world.activeScene()->buildIndex(), kMenu);

  Load(kHud, LoadSceneMode::Additive);
  EXPECT_THAT(LoadedNames(), ElementsAre("DontDestroyOnLoad", "MainMenu", "Hud"));
  // An additive load leaves the active scene as it was. That is why "later" below joins MainMenu
  // and disappears with it, although Hud was loaded last.
  EXPECT_EQ(world.activeScene()->buildIndex(), kMenu);
  EXPECT_EQ(world.Find("Hud")->scene(), world.FindLoadedScene(kHud));
  EXPECT_EQ(world.CreateGameObject("later").scene(), world.activeScene());

  Load(kLevel);
  EXPECT_THAT(LoadedNames(), ElementsAre("DontDestroyOnLoad", "Level"));
  EXPECT_EQ(world.Find("MainMenu"), nullptr);
  EXPECT_EQ(world.Find("later"), nullptr);
  EXPECT_EQ(journal.Of("OnDestroy"), (Entries{"MainMenu", "Hud"}));
  EXPECT_THAT(log.lines(), ElementsAre("scene loaded: MainMenu (1, single)", "scene loaded: Hud (3, additive)",
                                       "scene loaded: Level (2, single)"));
}

TEST_F(SceneTest, ALoadAskedForDuringAFrameHappensAtItsEnd) {
  Load(kMenu);
  // Gets the probe's Start out of the way, so the journal of the next frame holds only its updates
  // and its end.
  world.RunFrame(kFrame);
  Probe& menu = *world.Find("MainMenu")->GetComponent<Probe>();
  menu.onUpdate = [&](Probe&) { world.LoadScene(kLevel); };
  journal.Clear();
  world.RunFrame(kFrame);
  // The request comes in Update, yet MainMenu still gets its LateUpdate. The old scene is
  // destroyed before the new one is built, and the new probe has to wait for the next frame to
  // start.
  EXPECT_EQ(journal.entries(), (Entries{"MainMenu.Update", "MainMenu.LateUpdate", "MainMenu.OnDisable",
                                        "MainMenu.OnDestroy", "Level.Awake", "Level.OnEnable"}));
  journal.Clear();
  world.RunFrame(kFrame);
  EXPECT_EQ(journal.entries(), (Entries{"Level.Start", "Level.Update", "Level.LateUpdate"}));
}

TEST_F(SceneTest, ABuilderMayLoadMoreScenesInTheSameFrame) {
  world.LoadScene(kLevelWithHud);
  world.RunFrame(kFrame);
  // One frame carries out both loads: the request made inside the builder is handled after the
  // scene that made it, so Hud is added to the new scene and not swept away by the single load.
  EXPECT_THAT(LoadedNames(), ElementsAre("DontDestroyOnLoad", "LevelWithHud", "Hud"));
  EXPECT_THAT(log.lines(), ElementsAre("scene loaded: LevelWithHud (4, single)", "scene loaded: Hud (3, additive)"));
  world.RunFrame(kFrame);
  EXPECT_EQ(journal.Of("Start"), (Entries{"levelWithHud", "Hud"}));
}

TEST_F(SceneTest, KeptObjectsSurviveSingleLoadsAndKeepRunning) {
  Load(kMenu);
  GameObject& keeper = world.CreateGameObject("keeper");
  keeper.AddComponent<Probe>(journal, "keeper");
  world.CreateGameObject("keeperChild", &keeper.transform()).AddComponent<Probe>(journal, "keeperChild");
  world.DontDestroyOnLoad(*world.Find("keeperChild"));  // keeps its whole hierarchy
  world.RunFrame(kFrame);
  Load(kLevel);
  Load(kMenu);
  world.RunFrame(kFrame);
  EXPECT_EQ(world.Find("keeper"), &keeper);
  EXPECT_EQ(keeper.scene(), world.loadedScenes().front().get());
  EXPECT_EQ(journal.Count("keeper.OnDestroy") + journal.Count("keeperChild.OnDestroy"), 0);
  EXPECT_EQ(journal.Count("keeper.Start"), 1);
  // One update for each of the two RunFrame calls; the flushed loads between them add none.
  EXPECT_EQ(journal.Count("keeperChild.Update"), 2);
}

TEST_F(SceneTest, AnUnregisteredSceneLogsAnErrorAndChangesNothing) {
  Load(kMenu);
  world.LoadScene(42);
  world.RunFrame(kFrame);
  // The bad number is noticed before anything is unloaded, so MainMenu stays although the request
  // was a single load.
  EXPECT_TRUE(log.Contains("error: scene not registered: 42"));
  EXPECT_THAT(LoadedNames(), ElementsAre("DontDestroyOnLoad", "MainMenu"));
  EXPECT_NE(world.Find("MainMenu"), nullptr);
}

TEST_F(SceneTest, UnloadingDestroysOnlyThatScene) {
  Load(kMenu);
  Load(kHud, LoadSceneMode::Additive);
  world.UnloadScene(kHud);
  world.RunFrame(kFrame);
  EXPECT_THAT(LoadedNames(), ElementsAre("DontDestroyOnLoad", "MainMenu"));
  EXPECT_EQ(journal.Of("OnDestroy"), (Entries{"Hud"}));
}

TEST_F(SceneTest, UnloadingTheActiveSceneNeverMakesTheKeptSceneActive) {
  Load(kMenu);
  world.UnloadScene(kMenu);
  world.FlushSceneLoads();
  ASSERT_NE(world.activeScene(), nullptr);
  // If the kept scene became active, new objects would be created in it and outlive every single
  // load. The stray object below tests this: the next load must remove it.
  EXPECT_NE(world.activeScene(), world.loadedScenes().front().get());
  world.CreateGameObject("stray");
  Load(kLevel);
  EXPECT_EQ(world.Find("stray"), nullptr);
}

}  // namespace
