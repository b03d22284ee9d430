// The haptics service over the headless recorder: the stored switch, the two play operations and
// the registered instance.
#include <gtest/gtest.h>

#include "core/VibrationManager.h"
#include "core/VibrationOnClick.h"
#include "engine/haptics/InstallHaptics.h"
#include "platform/ui/Button.h"
#include "tests/core/StoreWorld.h"

namespace coretest {
namespace {

using platform::HapticPreset;

// Puts a headless recorder in place of the device, so the tests can read back which presets and
// rumbles the vibration service played. Manager creates the service on an object of its own and
// runs one frame to let it start. A test that needs a stored switch value therefore writes it
// before calling Manager.
struct HapticsWorld : StoreWorld {
  // The base class is constructed first, so the world already exists when this initializer uses
  // it.
  engine::HapticRecorder& recorder = engine::InstallHeadlessHaptics(world);
  VibrationManager& Manager(const std::string& name = "Haptics") {
    auto& manager = world.CreateGameObject(name).AddComponent<VibrationManager>();
    world.RunFrame(0.02f);
    return manager;
  }
};

TEST(Haptics, FirstLaunchStoresTheSwitchOnAndPlaysPresetsWithoutRumble) {
  HapticsWorld w;
  VibrationManager& manager = w.Manager();
  // The fallback of -1 separates a key that was never written from a stored 0; only a written 1
  // passes.
  EXPECT_EQ(w.store.GetInt("CanVibrate", -1), 1);
  EXPECT_TRUE(manager.CanVibrate);
  manager.HapticFeedback(HapticPreset::Selection);
  manager.HapticFeedback(HapticPreset::RigidImpact);
  EXPECT_EQ(w.recorder.presets(), (std::vector<HapticPreset>{HapticPreset::Selection, HapticPreset::RigidImpact}));
  EXPECT_TRUE(w.recorder.rumbles().empty());
  manager.VibrateOnImpact();
  EXPECT_EQ(w.recorder.presets().back(), HapticPreset::HeavyImpact);
  EXPECT_FALSE(w.recorder.rumbles().empty()) << "the impact also rumbles a game pad";
}

TEST(Haptics, SwitchedOffNothingPlaysUntilItIsOnAgain) {
  HapticsWorld w;
  // Written before the manager exists, since the switch is taken over when it starts.
  w.store.SetInt("CanVibrate", 0);
  VibrationManager& manager = w.Manager();
  EXPECT_FALSE(manager.CanVibrate);
  manager.HapticFeedback(HapticPreset::Success);
  manager.VibrateOnImpact();
  EXPECT_TRUE(w.recorder.presets().empty());
  EXPECT_TRUE(w.recorder.rumbles().empty());
  // Changes the running service only, which is why the store still holds 0 at the end.
  manager.SetHapticValue(true);
  manager.HapticFeedback(HapticPreset::Failure);
  EXPECT_EQ(w.recorder.presets(), std::vector<HapticPreset>{HapticPreset::Failure});
  EXPECT_EQ(w.store.GetInt("CanVibrate"), 0) << "the service stores nothing; the settings switch does";
}

TEST(Haptics, ALaterManagerLeavesTheInstanceAndDestroyingTheFirstClearsIt) {
  HapticsWorld w;
  VibrationManager& first = w.Manager();
  w.Manager("LaterScene");
  EXPECT_EQ(VibrationManager::instance(), &first);
  // The instance is checked after another frame, by which time the destruction has taken effect.
  w.world.Destroy(first.gameObject());
  w.world.RunFrame(0.02f);
  EXPECT_EQ(VibrationManager::instance(), nullptr);
}

TEST(Haptics, VibrationOnClickAddsAHandlerThatDoesNothing) {
  HapticsWorld w;
  platform::GameObject& object = w.world.CreateGameObject("Button");
  auto& button = object.AddComponent<platform::Button>();
  // Added after the button it subscribes to. No frame is run before the count is checked, so the
  // handler must be in place as soon as the component is added.
  object.AddComponent<VibrationOnClick>();
  EXPECT_EQ(button.onClick.SubscriberCount(), 1u);
  button.onClick.Invoke();
  EXPECT_TRUE(w.recorder.presets().empty());
}

}  // namespace
}  // namespace coretest
