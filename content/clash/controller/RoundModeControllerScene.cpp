/*
 * Builds the whole duel scene in code and links its parts by hand. The archers come first, since
 * the head-up display, the weapon panel, the match manager, the views and the results all take
 * references to them. The display then hands back a bundle of its objects, from which the later
 * steps pick their buttons, screens and canvas. Links that run both ways, such as archer and
 * result handler, are closed once both ends exist. The archers' health display is refreshed at the
 * very end.
 */
#include "content/clash/controller/RoundModeControllerScene.h"

#include <memory>
#include <string>

#include "clash/inventory/WeaponInventory.h"
#include "clash/match/ArenaViewFraming.h"
#include "clash/match/GamePlayUIRoundMode.h"
#include "clash/match/SpawnHandler.h"
#include "clash/match/VsModeManager.h"
#include "clash/npc/ArcheryNpc.h"
#include "clash/player/ArcheryPlayer.h"
#include "clash/preview/DrawProjection.h"
#include "clash/preview/DrawScroller.h"
#include "clash/results/BattleModeWinHandler.h"
#include "content/CueSource.h"
#include "content/GameData.h"
#include "content/Palette.h"
#include "content/clash/archers/ArcherAssembly.h"
#include "content/clash/controller/RoundModeHud.h"
#include "content/clash/inventory/WeaponPanel.h"
#include "content/clash/preview/AimPreview.h"
#include "content/clash/results/ResultScreen.h"
#include "content/clash/weapons/WeaponModels.h"
#include "content/classic/SceneryKit.h"
#include "content/sounds/SoundNames.h"
#include "core/StringsScript.h"
#include "platform/animation/Animation.h"
#include "platform/animation/AnimationClip.h"
#include "platform/audio/AudioClipLibrary.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraDirector.h"
#include "platform/render/VirtualCamera.h"
#include "platform/runtime/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/RectTransform.h"

namespace content {

using platform::GameObject;
using platform::Vec3;
namespace names = round_mode_names;
namespace pal = palette::match;

namespace {

// --- camera views ------------------------------------------------------------------------------
constexpr float kBlendSeconds = 0.6f;
constexpr int kOverviewPriority = 10;  // under the archers' aim (20) and knocked-down (25) views
// Has to stay above the 25 of the knocked-down view, or that view could take the screen during the
// opening.
constexpr int kOpeningPriority = 30;   // over everything while the match opens
constexpr float kOverviewFieldOfView = 58;
constexpr float kOpeningFieldOfView = 54;
// Behind and right of the player, so that a portrait screen holds both archers in depth.
constexpr ViewFrame kOverviewFrame{4.2f, 4.6f, -8.5f, 0, 0.43f, 1.3f};
// High behind the player's other shoulder: the whole arena with the opponent far ahead.
constexpr ViewFrame kOpeningFrame{-6.5f, 9.5f, -11, 0, 0.62f, 0.4f};

// --- the marker over the opponent during the player's turns ---------------------------------------
// Just over the head, under the turn banner as the player's aim view frames the opponent.
constexpr Vec3 kMarkerHeight{0, 2.4f, 0};
constexpr Vec3 kMarkerTipScale{0.42f, 0.5f, 0.42f};
constexpr float kMarkerBob = 0.15f;
constexpr float kMarkerBobSeconds = 0.9f;

// Yields null when the world has no clip library, so the scene can also be built without sound.
platform::AudioClipPtr Clip(platform::World& world, std::string_view name) {
  const auto* clips = world.TryGet<platform::AudioClipLibrary>();
  return clips ? clips->Find(name) : nullptr;
}

// Each view gets an object of its own. Only priority and lens are set here; the position comes
// later from the framing component.
platform::VirtualCamera& View(platform::World& world, std::string_view name, int priority, float fieldOfView) {
  GameObject& object = world.CreateGameObject(std::string(name));
  auto& view = object.AddComponent<platform::VirtualCamera>();
  view.priority = priority;
  view.fieldOfView = fieldOfView;
  return view;
}

GameObject& MainCamera(platform::World& world) {
  GameObject& main = world.CreateGameObject("Main Camera");
  main.SetTag(platform::Camera::kMainCameraTag);
  // Starts with the overview's field of view, so that the lens already fits the first regular
  // view.
  main.AddComponent<platform::Camera>().fieldOfView = kOverviewFieldOfView;
  platform::CameraDirector& director = world.Get<platform::CameraDirector>();
  director.blendTime = kBlendSeconds;
  director.ignoreTimeScale = true;  // the cut into slow motion lands at once, not in slowed time
  return main;
}

// The archers take up their links in Start, so the builder links them after assembling them.
template <typename Archer>
Archer& Fighter(platform::World& world, std::string_view name, CharacterType character) {
  GameObject& object = world.CreateGameObject(std::string(name));
  auto& archer = object.AddComponent<Archer>();
  // The character has to be set before the assembly, which is handed the archer but no separate
  // character.
  archer.characterType = character;
  clash::AssembleArcher(world, archer);
  return archer;
}

// The marker is two objects deep. The outer one, a child of the opponent, holds the height over
// the head and is switched on and off; the inner "Bob" is what the clip moves. If the clip moved
// the outer object, its keys around zero would overwrite the 2.4 of height.
GameObject& Marker(platform::World& world, ArcheryNpc& opponent) {
  GameObject& marker = world.CreateGameObject(std::string(names::kEnemyIndicator), &opponent.transform());
  marker.transform().SetLocalPosition(kMarkerHeight);
  GameObject& bob = world.CreateGameObject("Bob", &marker.transform());
  // The half turn about x makes the cone point down at the opponent.
  Shape(world, bob.transform(), "Tip", platform::PrimitiveType::Cone, {{0, 0, 0}, kMarkerTipScale, {180, 0, 0}},
        Glow(pal::kMarker, pal::kMarkerGlow, "Marker"));
  auto clip = std::make_shared<platform::AnimationClip>("MarkerBob", platform::WrapMode::Loop);
  // Keys lie at 0, 0.45 and 0.9 seconds. The first and last are equal, so the loop closes without
  // a jump.
  clip->Position("Bob", 0, {0, 0, 0})
      .Position("Bob", kMarkerBobSeconds * 0.5f, {0, kMarkerBob, 0})
      .Position("Bob", kMarkerBobSeconds, {0, 0, 0});
  clip->SetInterpolation(platform::Interpolation::Smooth);
  marker.AddComponent<platform::Animation>().AddClip(clip);
  // Hidden until the turn logic shows it; the manager and the opponent both receive this object.
  marker.SetActive(false);
  return marker;
}

void WireTouchArea(platform::EventTrigger& touch, ArcheryPlayer& player) {
  // The handlers capture a Ref and test it on every touch, so a touch that arrives after the
  // archer is gone does nothing.
  platform::Ref<ArcheryPlayer> archer = player;
  touch.onPointerDown.Subscribe([archer](platform::PointerEventData&) {
    if (archer) archer->OnPointerDown();
  });
  touch.onPointerUp.Subscribe([archer](platform::PointerEventData&) {
    if (archer) archer->OnPointerUp();
  });
}

// The weapon panel and the aim preview over the play area, under the pause overlay.
void AimingParts(platform::World& world, platform::RectTransform& screen, ArcheryPlayer& player, ArcheryNpc& opponent) {
  // Both archers share this one inventory, so a change made through one of them is seen by the
  // other.
  WeaponInventory& inventory = clash::BuildWeaponPanel(world, screen);
  player.weaponInventory = inventory;
  opponent.weaponInventory = inventory;
  platform::Ref<ArcheryPlayer> archer = player;
  // Only the player is subscribed to weapon switches and aim assistance; the opponent just holds
  // the inventory.
  inventory.OnWeaponSwitch.Subscribe([archer](const ArcheryWeaponInfo& weapon) {
    if (archer) archer->OnWeaponUpdated(weapon);
  });
  inventory.OnAimAssistance.Subscribe([archer] {
    if (archer) archer->AutoAim();
  });
  const clash::AimPreviewParts preview = clash::BuildAimPreview(world, screen);
  // The link runs both ways: the projection reads the player, and the player drives the projection
  // and the scroller.
  preview.projection->archeryPlayer = player;
  player.drawProjection = preview.projection;
  player.drawScroller = preview.scroller;
}

// Hands the match manager its archers, the screens and buttons of the display, and its sounds. It
// creates no interface of its own, so the display has to be built beforehand.
VsModeManager& Manager(platform::World& world, ArcheryPlayer& player, ArcheryNpc& opponent,
                       const RoundModeHudParts& hud, GameObject& marker) {
  GameObject& object = world.CreateGameObject(std::string(names::kManager));
  auto& manager = object.AddComponent<VsModeManager>();
  // Player first, opponent second. The spawn handler gets its list in the same order; keep the two
  // alike.
  manager.gamePlayers = {platform::Ref<BaseArcher>(player), platform::Ref<BaseArcher>(opponent)};
  manager.enemyIndicatorImage = marker;
  manager.gameplayScreen = hud.gameplayScreen;
  manager.PauseScreen = hud.pauseScreen;
  manager.pauseButton = hud.pauseButton;
  manager.homeButton = hud.homeButton;
  manager.resumeButton = hud.resumeButton;
  // Two sources on the same object, so the background sound and the starting signal can play at
  // the same time with separate settings.
  manager.bgAudioSource = AddCueSource(object);
  manager._audioSourceGameStarter = AddCueSource(object);
  manager.soundClick = Clip(world, SoundNames::kButtonClick);
  manager.soundPopUp = Clip(world, SoundNames::kUiPop);
  manager.audioClipWistle = Clip(world, SoundNames::kMatchWhistle);
  return manager;
}

// The manager and the framing component get the same two views: the manager to choose between
// them, the framing to place them around both archers.
void Views(platform::World& world, VsModeManager& manager, ArcheryPlayer& player, ArcheryNpc& opponent) {
  const FramedView overview{View(world, names::kOverview, kOverviewPriority, kOverviewFieldOfView), kOverviewFrame};
  const FramedView opening{View(world, names::kOpeningView, kOpeningPriority, kOpeningFieldOfView), kOpeningFrame};
  // While enabled, its priority of 30 beats the overview's 10, so it must be off whenever the
  // match is to be seen normally.
  opening.view->SetEnabled(false);  // the match manager shows it while the match opens
  // The order counts: the overview is entry 0 and the opening view entry 1.
  manager.playerCameras = {overview.view, opening.view};
  auto& framing = world.CreateGameObject("ViewFraming").AddComponent<ArenaViewFraming>();
  framing.player = player;
  framing.opponent = opponent;
  framing.views = {overview, opening};
}

// Built inactive and woken once linked: it follows the coin balance from its first OnEnable.
BattleModeWinHandler& Results(platform::World& world, GameData& data, const RoundModeHudParts& hud,
                              GamePlayUIRoundMode& display, SpawnHandler& spawns, GameObject& camera,
                              CharacterType playerCharacter) {
  GameObject& object = world.CreateGameObject(std::string(names::kResults));
  // Adding the component to an active object would run its OnEnable at once, with all the links
  // below still unset.
  object.SetActive(false);
  auto& results = object.AddComponent<BattleModeWinHandler>();
  results.spawnHandler = spawns;
  results.roundModeDataScriptable = &data.roundModeDataScriptable;
  results.playerDataScriptable = &data.playerDataScriptable;
  results.gameplayUiRoundMode = display;
  results.survivorLooksAt = camera;
  results.sfxAudioSource = AddCueSource(object);
  results.winClip = Clip(world, SoundNames::kCrowdCheer);
  results.transitionClip = Clip(world, SoundNames::kPanelWhoosh);
  // The result screen goes on the display's canvas, not on the gameplay screen, so hiding the
  // gameplay screen leaves it visible. It is built while the handler is still inactive, so that
  // its parts are in place at the first OnEnable.
  clash::BuildResultScreen(world, data, *hud.canvas->GetComponent<platform::RectTransform>(), results, playerCharacter);
  object.SetActive(true);
  return results;
}

}  // namespace

// The order of steps follows the references: archers, marker, display, aiming parts, manager,
// spawn handler, views, results. Moving a step up means checking that everything it takes already
// exists.
void BuildRoundModeController(platform::World& world, platform::Scene&) {
  GameData& data = world.Get<GameData>();
  // The templates use the same hittable layers that the player's CollidableLayers gets further
  // down, so weapons and aiming agree on what can be hit.
  clash::RegisterWeaponTemplates(world, data.clashWeapons, clash::HittableLayers());
  GameObject& camera = MainCamera(world);

  auto& player = Fighter<ArcheryPlayer>(world, names::kPlayer, EquippedCharacter(data.inventoryDataScriptable));
  // The opponent comes from the globally selected profile, which the display reads again for name
  // and pictures. It has to be chosen before this scene is built.
  auto& opponent = Fighter<ArcheryNpc>(world, names::kOpponent, StringsScript::selectedProfileData().characterType);
  GameObject& marker = Marker(world, opponent);

  // Created ahead of the canvas because the display builder writes its images, labels and impact
  // icons into this component.
  auto& hud = world.CreateGameObject("GamePlayUIRoundMode").AddComponent<GamePlayUIRoundMode>();
  hud.playerData = &data.playerDataScriptable;
  hud.inventoryData = &data.inventoryDataScriptable;
  hud.roundModeData = &data.roundModeDataScriptable;
  const RoundModeHudParts parts = BuildRoundModeHud(world, data, player, opponent, hud);
  WireTouchArea(*parts.touchArea, player);
  // Added to the gameplay screen after the touch area, so the panel's controls lie above it and
  // get their touches first.
  AimingParts(world, *parts.gameplayScreen->GetComponent<platform::RectTransform>(), player, opponent);

  // These links have to be complete before the archers' Start runs, which is when they are taken
  // up.
  player.enemy = opponent;
  player.inventoryDataScriptable = &data.inventoryDataScriptable;
  player.playerTurnSfx = Clip(world, SoundNames::kUiPop);
  player.CollidableLayers = clash::HittableLayers();
  player.rotationSpeed = ArcheryPlayer::kAuthoredRotationSpeed;
  // The steps are raw pointers in the parts bundle; the player keeps them in the order in which
  // they are to appear.
  for (GameObject* step : parts.tutorialSteps) player.tutorialSteps.emplace_back(step);
  opponent.enemyIndicator = marker;
  // The same marker twice: once as an object to switch on and off, once as a transform.
  opponent.indicator = &marker.transform();
  opponent.gamePlayUi = hud;

  VsModeManager& manager = Manager(world, player, opponent, parts, marker);
  auto& spawns = world.CreateGameObject("SpawnHandler").AddComponent<SpawnHandler>();
  spawns.m_Players = {platform::Ref<BaseArcher>(player), platform::Ref<BaseArcher>(opponent)};
  Views(world, manager, player, opponent);
  // Needs the display, the spawn handler and the camera, so it comes last; the archers get their
  // link back to it right after.
  BattleModeWinHandler& results = Results(world, data, parts, hud, spawns, camera, player.characterType);
  player.battleModeHandler = results;
  opponent.battleModeHandler = results;

  // Has to wait until the health bars and the result handler are linked, as both were set after
  // the archers were assembled.
  player.UpDateUiAndHealth();
  opponent.UpDateUiAndHealth();
}

}  // namespace content
