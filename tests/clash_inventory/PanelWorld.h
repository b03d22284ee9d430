// The duel's weapon panel on the headless engine: a temp save folder with the real SQLite store,
// the synthesised sounds, recorded haptics, the services package over its desktop ad stand-ins
// (started as the splash starts it, so rewarded ads are real shows that pay or do not), the
// shipped data assets, and the panel built on a portrait canvas as the duel's controller builds
// it. Values stored before the panel is built stand for earlier matches.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/ServicesSetup.h"
#include "clash/inventory/WeaponInventory.h"
#include "clash/inventory/WeaponInventoryBtn.h"
#include "clash/weapons/ArcheryWeaponInfo.h"
#include "content/GameData.h"
#include "content/clash/inventory/WeaponPanel.h"
#include "content/scenes/ServicesObject.h"
#include "content/sounds/GameSounds.h"
#include "core/VibrationManager.h"
#include "engine/sdk/ads/AdMobStandIn.h"
#include "engine/sdk/ads/MaxStandIn.h"
#include "platform/audio/AudioClipLibrary.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "services/CustomAdsScript.h"
#include "support/HeadlessLaunch.h"
#include "support/StandInsIdle.h"

namespace inventorytest {

// How the player answers the rewarded ads of the run.
enum class Viewer { WatchesToTheEnd, ClosesEarly, NoAdAvailable };

struct Stored {
  std::map<std::string, int> ints = {};
  std::map<std::string, std::string> strings = {};
  Viewer viewer = Viewer::WatchesToTheEnd;
};

class PanelWorld {
 public:
  static constexpr float kFrame = 0.05f;

  explicit PanelWorld(const Stored& stored = {}, engine::GlContext* drawWith = nullptr)
      : launch({.frameTime = kFrame, .device = Device(), .drawWith = drawWith}) {
    content::GameSounds().AddAllTo(world.Get<platform::AudioClipLibrary>());
    app::InstallServices(world, {.saveDir = launch.saveDir(), .forcedReachability = Device().reachability});
    for (platform::AdStandInBehaviour* network : Networks()) {
      network->fillRate = stored.viewer == Viewer::NoAdAvailable ? 0 : 1;
      network->userClosesEarly = stored.viewer == Viewer::ClosesEarly;
    }
    data = &content::ProvideGameData(world);
    store = &world.Get<platform::KeyValueStore>();
    for (const auto& [key, value] : stored.ints) store->SetInt(key, value);
    for (const auto& [key, value] : stored.strings) store->SetString(key, value);
    platform::GameObject& run = world.CreateGameObject("GameplayManager");
    world.DontDestroyOnLoad(run);
    run.AddComponent<VibrationManager>();
    content::BuildServicesObject(world);
    StartAds(stored.viewer != Viewer::NoAdAvailable);

    platform::GameObject& canvasObject = world.CreateGameObject("DuelCanvas");
    canvasObject.AddComponent<platform::CanvasScaler>();
    canvasObject.AddComponent<platform::Canvas>();
    panel = &content::clash::BuildWeaponPanel(world, *canvasObject.GetComponent<platform::RectTransform>());
    panel->OnWeaponSwitch.Subscribe([this](const ArcheryWeaponInfo& weapon) { switches.push_back(&weapon); });
    panel->OnAimAssistance.Subscribe([this] { ++assistedAims; });
    panel->SetActive(true);
    Frame();
    haptics->Clear();
  }

  void Frame() {
    testsupport::WaitForStandIns(world);
    launch.host().RunFrames(1);
  }
  void RunSeconds(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) Frame();
  }

  // A touch on the middle of the button, through the real input path.
  void Click(const platform::Ref<platform::Button>& button) {
    ASSERT_TRUE(button) << "no such button";
    const platform::Rect area = button->GetComponent<platform::RectTransform>()->screenRect();
    input->Press(0, area.center());
    input->Release(0);
    for (int i = 0; i < 3; ++i) Frame();
  }
  // Long enough for a rewarded ad to be watched to its end and pay.
  void WatchAd() { RunSeconds(12); }

  WeaponInventoryBtn& Card(DaderedOdidaWeaponType type, int itemID) const {
    const InventoryWeaponObject& tab = panel->inventoryWeapons.at(static_cast<std::size_t>(type));
    return *tab.weaponsBtns.at(static_cast<std::size_t>(itemID));
  }
  ArcheryWeaponInfo& Weapon(DaderedOdidaWeaponType type, int itemID) const { return *Card(type, itemID).weaponInfo; }
  bool TabShown(DaderedOdidaWeaponType type) const {
    return panel->inventoryWeapons.at(static_cast<std::size_t>(type)).weaponTab->activeInHierarchy();
  }

  // The stand-in analytics lines that contain every one of `parts`.
  std::vector<std::string> AnalyticsLines(const std::vector<std::string>& parts) const {
    std::vector<std::string> found;
    std::ifstream file(launch.saveDir() / "analytics.jsonl");
    for (std::string line; std::getline(file, line);) {
      bool all = true;
      for (const auto& part : parts) all = all && line.find(part) != std::string::npos;
      if (all) found.push_back(line);
    }
    return found;
  }

  testsupport::HeadlessLaunch launch;
  platform::World& world = launch.world();
  engine::ScriptedInput* input = &launch.input();
  engine::HapticRecorder* haptics = &launch.haptics();
  content::GameData* data = nullptr;
  platform::KeyValueStore* store = nullptr;
  WeaponInventory* panel = nullptr;
  std::vector<const ArcheryWeaponInfo*> switches;  // every OnWeaponSwitch, in order
  int assistedAims = 0;

 private:
  static platform::DeviceSettings Device() {
    platform::DeviceSettings device;
    device.systemMemoryMB = 4096;
    device.reachability = platform::NetworkReachability::ReachableViaLocalAreaNetwork;
    return device;
  }

  std::vector<platform::AdStandInBehaviour*> Networks() {
    return {&static_cast<engine::AdMobStandIn&>(world.Get<platform::AdMobKit>()).behaviour(),
            &static_cast<engine::MaxStandIn&>(world.Get<platform::AdMaxKit>()).behaviour()};
  }

  // Starts the package as the splash does, then waits until a rewarded ad is ready (when one can be).
  void StartAds(bool expectRewarded) {
    KestrowMediation::CustomAdsScript& ads = *KestrowMediation::CustomAdsScript::Instance();
    ads.StartMediationPlugin();
    const auto started = ads.IsPluginInitialized();
    for (int i = 0; i < 600 && !started(); ++i) Frame();
    ASSERT_TRUE(started());
    for (int i = 0; i < 600 && expectRewarded && !ads.IsRewardedVideoLoaded(); ++i) Frame();
    ASSERT_EQ(ads.IsRewardedVideoLoaded(), expectRewarded);
  }
};

inline std::string TextOf(const platform::Ref<platform::Text>& text) { return text ? text->text() : "<none>"; }
// Shown by its own switch, whether or not its tab is open.
inline bool Shown(const platform::Ref<platform::GameObject>& object) { return object && object->activeSelf(); }

}  // namespace inventorytest
