// The whole headless engine in one world: a press on a button starts a tween, a ball falls onto
// a floor, a clip plays, and the store keeps what the scene wrote, across a pause.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/host/EngineSetup.h"
#include "engine/host/HeadlessHost.h"
#include "platform/audio/AudioClipLibrary.h"
#include "platform/audio/AudioSource.h"
#include "platform/object/Component.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/store/KeyValueStore.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace {

using namespace platform;

// Runs input, UI, tweens, physics, audio and storage in one world, with a single scripted click as
// the trigger. The scene is built first, then the click is queued, and three simulated seconds let
// everything finish before the results are read. SetUp deletes the save folder before the engine
// opens it, since a click count left by an earlier run would make the final count 2 instead of 1.
class HeadlessEngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saveDir_ = std::filesystem::path(::testing::TempDir()) / "headless-engine";
    std::filesystem::remove_all(saveDir_);
  }
  std::filesystem::path saveDir_;
};

TEST_F(HeadlessEngineTest, AllSystemsWorkTogetherInOneScene) {
  engine::HeadlessHost host({.frameTime = 1.0f / 50});
  World& world = host.world();
  engine::HeadlessEngine headless = engine::InstallHeadlessEngine(world, {.saveDir = saveDir_});

  GameObject& floor = world.CreateGameObject("Floor");
  // The box is 1 high and centred on y = 0, so its top face is at 0.5. A ball of radius 0.5
  // resting there has its centre at 1.0, the height expected below.
  floor.AddComponent<BoxCollider>().SetSize({20, 1, 20});
  GameObject& ball = world.CreateGameObject("Ball");
  ball.transform().SetPosition({0, 5, 0});
  ball.AddComponent<SphereCollider>();
  ball.AddComponent<Rigidbody>();

  GameObject& canvasObject = world.CreateGameObject("Canvas");
  canvasObject.AddComponent<CanvasScaler>();
  canvasObject.AddComponent<Canvas>();
  RectTransform& buttonRect = CreateUiObject(world, "Play", canvasObject.GetComponent<RectTransform>());
  buttonRect.SetSizeDelta({400, 200});
  buttonRect.gameObject().AddComponent<Image>();
  Button& button = buttonRect.gameObject().AddComponent<Button>();

  GameObject& marker = world.CreateGameObject("Marker");
  // The lambda captures by reference and runs later, inside RunSeconds, so the world and the
  // marker must still be alive then.
  button.onClick.Subscribe([&] {
    world.Get<Tweens>().Move(marker.transform(), {3, 0, 0}, 0.5f);
    world.Get<KeyValueStore>().SetInt("Clicks", world.Get<KeyValueStore>().GetInt("Clicks") + 1);
  });

  const float tone[] = {0.5f, 0.5f, 0.5f, 0.5f};
  // Four samples at 4 per second on one channel make a clip of exactly one second, well inside the
  // three-second run.
  world.Get<AudioClipLibrary>().Add(std::make_shared<AudioClip>("tone", 1, 4, std::vector<float>(tone, tone + 4)));
  AudioSource& speaker = marker.AddComponent<AudioSource>();
  speaker.SetClip(world.Get<AudioClipLibrary>().Find("tone"));
  speaker.Play();

  // Both events are queued before a frame has run; the input spreads them over frames, so the
  // button still sees a press and then a lift.
  headless.input.Press(0, {270, 480});
  headless.input.Release(0);
  host.RunSeconds(3);

  EXPECT_NEAR(ball.transform().position().y, 1.0f, 0.05f) << "resting on the floor's top face";
  EXPECT_FLOAT_EQ(marker.transform().position().x, 3.0f);
  EXPECT_FALSE(speaker.isPlaying()) << "a one-second clip has ended";
  EXPECT_EQ(headless.renderer.lastFrame().cameras, 0) << "no camera in this scene";

  world.SetApplicationPaused(true);  // the flusher writes the click through to disk
  EXPECT_TRUE(std::filesystem::exists(saveDir_ / "prefs.sqlite"));
  EXPECT_EQ(world.Get<KeyValueStore>().GetInt("Clicks"), 1);
}

}  // namespace
