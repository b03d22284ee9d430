/*
 * Assembles the menu while its two roots, the managers object and the canvas, are inactive, and
 * switches them on at the end. BuildMainMenu makes both, gathers the shared references in one
 * MenuScene and hands that to the builders of the separate screens, which add their parts to it.
 * BuildSounds supplies the audio sources and clips that the MenuScene carries.
 */
#include "content/menu/MainMenuScene.h"

#include "content/CueSource.h"
#include "content/UiKit.h"
#include "content/menu/MenuSceneParts.h"
#include "content/sounds/GameSounds.h"
#include "content/sounds/SoundNames.h"
#include "core/StoredAudioSwitches.h"
#include "menu/SafeAreaScript.h"
#include "platform/audio/AudioClipLibrary.h"
#include "platform/device/Screen.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"

namespace content {

namespace {

using namespace menuscene;

// Without a clip library the sound is synthesized directly, so callers need no case of their own
// for a world that lacks one.
platform::AudioClipPtr Clip(platform::World& world, std::string_view name) {
  auto* library = world.TryGet<platform::AudioClipLibrary>();
  return library ? GameSounds().FindOrSynthesize(*library, name) : GameSounds().Synthesize(name);
}

platform::AudioSource& Source(platform::World& world, std::string name, platform::Transform& parent) {
  return AddCueSource(world.CreateGameObject(std::move(name), &parent));
}

// Returns the canvas still inactive; BuildMainMenu activates it once the screens hang under it.
platform::RectTransform& BuildCanvas(platform::World& world) {
  platform::GameObject& root = world.CreateGameObject("MainMenuCanvas");
  root.SetActive(false);
  auto& scaler = root.AddComponent<platform::CanvasScaler>();
  // The arena strip's card step of 1080 matches this reference width, so a change here has to be
  // carried over there.
  scaler.referenceResolution = {1080, 1920};
  scaler.matchWidthOrHeight = 0.5f;
  auto& canvas = root.AddComponent<platform::Canvas>();
  // Laid out for the screen now, so that the slides' start positions hold from the first frame.
  if (const auto* screen = world.TryGet<platform::Screen>()) canvas.FitToScreen(*screen);
  return canvas.rectTransform();
}

// The menu's banner goes at the top; every menu screen is laid out under its strip.
platform::RectTransform& BuildSafeArea(platform::World& world, platform::RectTransform& canvas) {
  // The rectangle returned is the banner-free one inside the safe area, not the safe area itself.
  platform::RectTransform& safe = ui::Fill(world, "SafeArea", canvas);
  safe.gameObject().AddComponent<SafeAreaScript>();
  return ui::BannerFree(world, "BannerClearance", safe, ui::BannerSlot::Top);
}

}  // namespace

namespace menuscene {

MenuSounds BuildSounds(platform::World& world, platform::Transform& parent) {
  MenuSounds sounds;
  sounds.effects = &Source(world, "Effects", parent);
  sounds.music = &Source(world, "MenuMusic", parent);
  sounds.shopMusic = &Source(world, "ShopMusic", parent);
  sounds.click = Clip(world, SoundNames::kButtonClick);
  sounds.pop = Clip(world, SoundNames::kUiPop);
  sounds.whoosh = Clip(world, SoundNames::kPanelWhoosh);
  sounds.bought = Clip(world, SoundNames::kCoinBurst);
  sounds.coinTick = Clip(world, SoundNames::kCoinTick);
  // Both tracks loop and are set to play on awake; neither waits here for its own screen to open.
  for (auto [source, name, volume] : {std::tuple{sounds.music, SoundNames::kMenuMusic, 0.5f},
                                      std::tuple{sounds.shopMusic, SoundNames::kShopMusic, 0.05f}}) {
    source->SetClip(Clip(world, name));
    source->SetLoop(true);
    source->SetVolume(volume);
    source->SetPlayOnAwake(true);
  }
  // A source added to MenuSounds must also join one of these two lists, or this component won't
  // know of it.
  auto& switches = parent.gameObject().AddComponent<StoredAudioSwitches>();
  switches.musicSources = {*sounds.music, *sounds.shopMusic};
  switches.soundSources = {*sounds.effects};
  return sounds;
}

}  // namespace menuscene

void BuildMainMenu(platform::World& world, platform::Scene& scene) {
  // Get, not TryGet: the game data is required, while Clip and BuildCanvas manage without their
  // services.
  GameData& data = world.Get<GameData>();
  const InventoryCatalogue& catalogue = data.inventoryCatalogue;
  platform::GameObject& managers = world.CreateGameObject(scene.name());
  managers.SetActive(false);
  platform::RectTransform& canvas = BuildCanvas(world);
  platform::RectTransform& safe = BuildSafeArea(world, canvas);
  // Braced initialisers run left to right, so BuildSounds puts StoredAudioSwitches on managers
  // before the handlers below are added.
  MenuScene menu{world,
                 data,
                 catalogue,
                 BuildSounds(world, managers.transform()),
                 {},
                 managers,
                 canvas,
                 safe,
                 managers.AddComponent<MenuAnimHandler>(),
                 managers.AddComponent<MenuManager>(),
                 managers.AddComponent<FrontMenuPanel>(),
                 managers.AddComponent<PopupManager>(),
                 managers.AddComponent<PlayerProfileHandler>()};
  // Filled in afterwards because BuildBackdrop itself takes the menu.
  menu.stage = BuildBackdrop(menu);

  platform::RectTransform& screens = ui::Fill(world, "Screens", safe);
  BuildHomeScreen(menu, screens);
  // Inventory and shop are kept because BuildBottomBar needs both, so they have to be built before
  // it.
  platform::RectTransform& inventory = BuildInventoryScreen(menu, screens);
  platform::RectTransform& shop = BuildShopScreen(menu, screens);
  BuildLevelScreen(menu);
  BuildMatchMakingScreen(menu);
  BuildHeader(menu);
  BuildSideButtons(menu);
  BuildBottomBar(menu, inventory, shop);
  BuildPopups(menu);
  BuildCurrencyFlyIn(menu);

  // The canvas goes first, so the interface is already active when the managers are switched on.
  canvas.gameObject().SetActive(true);
  managers.SetActive(true);
}

}  // namespace content
