// The bots' kept objects answer as a search of the whole world would, frame after frame, while
// the scenes change under them: objects shown and hidden, destroyed, added at the root, scenes
// built anew in the place of the old and loaded beside them. They search again only then.
#include <gtest/gtest.h>

#include <functional>

#include "app/bots/NamedObjects.h"
#include "platform/runtime/World.h"

namespace {

using platform::GameObject;
using platform::World;

enum : int { kLevel = 1, kOverlay = 2 };
constexpr float kFrame = 1.0f / 60;

struct NamedObjectsTest : ::testing::Test {
  World world;
  GameObject* screen = nullptr;  // of the level last built
  NamedObjectsTest() {
    // A hidden result screen with its button, and two buttons of one name.
    world.sceneRegistry().Register(kLevel, "Level", [this](World& w, platform::Scene&) {
      screen = &w.CreateGameObject("Screen");
      w.CreateGameObject("NextButton", &screen->transform());
      screen->SetActive(false);
      GameObject& bar = w.CreateGameObject("Bar");
      w.CreateGameObject("Button", &bar.transform());
      w.CreateGameObject("Button", &bar.transform());
    });
    world.sceneRegistry().Register(kOverlay, "Overlay",
                                   [](World& w, platform::Scene&) { w.CreateGameObject("NextButton"); });
  }
  void Load(int index, platform::LoadSceneMode mode = platform::LoadSceneMode::Single) {
    world.LoadScene(index, mode);
    world.FlushSceneLoads();
  }
};

TEST_F(NamedObjectsTest, AnswersAsTheWorldDoesAndSearchesOnlyWhenTheScenesChange) {
  struct Change {
    const char* what;
    std::function<void()> make;
    bool searches;
  };
  const Change changes[] = {
      {"nothing", [] {}, false},
      {"a hidden screen shown", [this] { screen->SetActive(true); }, false},
      {"the first of two buttons destroyed", [this] { world.Destroy(*world.Find("Button")); }, true},
      {"an object added at the root", [this] { world.CreateGameObject("Button"); }, true},
      {"the screen hidden again", [this] { screen->SetActive(false); }, false},
      {"a scene loaded beside", [this] { world.LoadScene(kOverlay, platform::LoadSceneMode::Additive); }, true},
      {"the level built anew in its place", [this] { world.LoadScene(kLevel); }, true},
  };
  const char* const names[] = {"NextButton", "Button"};
  Load(kLevel);
  app::NamedObjects kept({"NextButton", "Button"});
  ASSERT_TRUE(kept.Refresh(world));
  for (const Change& change : changes) {
    SCOPED_TRACE(change.what);
    change.make();
    world.RunFrame(kFrame);
    EXPECT_EQ(kept.Refresh(world), change.searches);
    for (const char* name : names) {
      SCOPED_TRACE(name);
      EXPECT_EQ(kept.Find(name), world.Find(name));
    }
    EXPECT_EQ(kept.Find("Screen"), nullptr) << "only the names asked for are kept";
  }
  EXPECT_TRUE(kept.Refresh(world, true)) << "a caller that lost an object of its own asks for a search";
}

}  // namespace
