/*
 * Assembles the whole duel in dependency order. Weapon data is loaded and its templates registered
 * first, then come the ground and cameras, then both archers, which are linked to each other
 * before the HUD is built and their first weapons are loaded. The driver comes last and receives
 * the archers and the result label; from then on it hands out the turns. Nothing here runs per
 * frame, and a rematch loads the scene again by its index.
 */
#include "content/demo/DuelScene.h"

#include <array>
#include <string>

#include "content/GameData.h"
#include "content/Palette.h"
#include "content/UiKit.h"
#include "content/clash/archers/ArcherAssembly.h"
#include "content/clash/archers/ArcherHud.h"
#include "content/clash/weapons/ClashWeaponData.h"
#include "content/clash/weapons/WeaponModels.h"
#include "content/demo/DuelArcher.h"
#include "content/demo/DuelDriver.h"
#include "content/demo/DuelGround.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraDirector.h"
#include "platform/render/VirtualCamera.h"
#include "platform/runtime/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Text.h"

namespace content {

using platform::GameObject;
using platform::Vec3;
namespace pal = palette::fight;

namespace {

constexpr Vec3 kPlayerSpawn{0, 0, -7};
constexpr Vec3 kOpponentSpawn{0, 0, 7};
// Behind and above the player's side, so that a portrait screen holds both archers in depth.
constexpr Vec3 kArenaViewPosition{4.2f, 4.6f, -15.5f};
constexpr Vec3 kArenaViewLook{1.0f, 0.3f, -1.0f};
constexpr float kArenaFieldOfView = 58;
constexpr float kBlendSeconds = 0.6f;
constexpr platform::Vec2 kReferenceResolution{1080, 1920};
constexpr int kResultTextSize = 130;

constexpr std::array kCharacterTypes{CharacterType::Defalut,   CharacterType::YoGirl,    CharacterType::Rabbit,
                                     CharacterType::Deamon,    CharacterType::Premium,   CharacterType::Default_2,
                                     CharacterType::Default_3, CharacterType::Default_4, CharacterType::Defalut_5};

// The two archers draw independently, so both may get the same character.
CharacterType AnyCharacter(platform::World& world) {
  return kCharacterTypes[static_cast<std::size_t>(world.random().Range(0, static_cast<int>(kCharacterTypes.size())))];
}

void Cameras(platform::World& world) {
  const platform::Quat look = platform::math::LookRotation(glm::normalize(kArenaViewLook - kArenaViewPosition));
  GameObject& main = world.CreateGameObject("Main Camera");
  main.SetTag(platform::Camera::kMainCameraTag);
  // The main camera starts with the same pose and field of view as the arena's virtual camera, so
  // the opening shot has no distance to blend across. Keep the two in step when changing the view.
  main.transform().SetPositionAndRotation(kArenaViewPosition, look);
  main.AddComponent<platform::Camera>().fieldOfView = kArenaFieldOfView;

  GameObject& arena = world.CreateGameObject(std::string(duel_names::kArenaView));
  arena.transform().SetPositionAndRotation(kArenaViewPosition, look);
  auto& view = arena.AddComponent<platform::VirtualCamera>();
  view.priority = 10;
  view.fieldOfView = kArenaFieldOfView;
  world.Get<platform::CameraDirector>().blendTime = kBlendSeconds;
}

DuelArcher& Archer(platform::World& world, std::string_view name, const Vec3& spawn, bool isPlayer,
                   const ClashWeaponData& weapons) {
  GameObject& object = world.CreateGameObject(std::string(name));
  object.transform().SetPosition(spawn);
  auto& archer = object.AddComponent<DuelArcher>();
  archer.characterType = AnyCharacter(world);
  archer.isPlayer = isPlayer;
  // Each archer keeps its own copies, since the loaded weapon data is a local of BuildDuelScene
  // and ends with it.
  for (const ClashWeapon& weapon : weapons.weapons) archer.arsenal.push_back(weapon.info);
  clash::AssembleArcher(world, archer);
  return archer;
}

platform::Text& Hud(platform::World& world, DuelArcher& player, DuelArcher& opponent) {
  GameObject& root = world.CreateGameObject("DuelCanvas");
  root.AddComponent<platform::CanvasScaler>().referenceResolution = kReferenceResolution;
  root.AddComponent<platform::Canvas>();
  // Fetched after the canvas components are added and dereferenced without a check, so the root
  // must have its RectTransform by this point.
  platform::RectTransform& canvas = *root.GetComponent<platform::RectTransform>();
  const clash::ArcherHudParts mine =
      clash::BuildArcherHud(world, canvas, clash::HudCorner::TopLeft, "You", pal::kBarPlayer, "YOUR TURN");
  const clash::ArcherHudParts theirs =
      clash::BuildArcherHud(world, canvas, clash::HudCorner::TopRight, "Rival", pal::kBarOpponent, "RIVAL'S TURN");
  player.healthBarFill = mine.healthBarFill;
  player.toastAnimation = mine.toastAnimation;
  opponent.healthBarFill = theirs.healthBarFill;
  opponent.toastAnimation = theirs.toastAnimation;

  platform::RectTransform& result = ui::At(world, "Result", canvas, ui::kCentre, {0, 260}, {820, 220});
  ui::Panel(result, pal::kToast, 60);
  platform::Text& label = ui::Label(ui::Fill(world, "ResultText", result), "", kResultTextSize, pal::kToastInk, 0);
  // The panel stays hidden until DuelDriver::GameOver activates it. The label is its child, which
  // is how BuildDuelScene finds the banner from the returned text.
  result.gameObject().SetActive(false);
  return label;
}

}  // namespace

void BuildDuelScene(platform::World& world, platform::Scene&) {
  const ClashWeaponData weapons = LoadClashWeaponData(DataFolder() / "clashweapons.json");
  clash::RegisterWeaponTemplates(world, weapons, clash::HittableLayers());
  BuildDuelGround(world);
  Cameras(world);

  GameObject& spawns = world.CreateGameObject("Spawns");
  GameObject& playerSpawn = world.CreateGameObject("PlayerSpawn", &spawns.transform());
  playerSpawn.transform().SetPosition(kPlayerSpawn);
  GameObject& opponentSpawn = world.CreateGameObject("OpponentSpawn", &spawns.transform());
  opponentSpawn.transform().SetPosition(kOpponentSpawn);

  DuelArcher& player = Archer(world, duel_names::kPlayer, kPlayerSpawn, true, weapons);
  DuelArcher& opponent = Archer(world, duel_names::kOpponent, kOpponentSpawn, false, weapons);
  player.opponent = opponent;
  opponent.opponent = player;
  // Each Init dereferences the other archer's characterRoot, so both archers must be assembled
  // before either call.
  player.Init(playerSpawn.transform(), *opponent.characterRoot);
  opponent.Init(opponentSpawn.transform(), *player.characterRoot);
  platform::Text& result = Hud(world, player, opponent);
  for (DuelArcher* archer : {&player, &opponent}) {
    // Comes after Hud, which hands each archer the health bar and toast it is to drive.
    archer->UpDateUiAndHealth();
    // Takes the first weapon unchecked, so the weapon data must hold at least one.
    archer->LoadCurrentWeapon(archer->arsenal.front());
  }

  auto& driver = world.CreateGameObject("DuelDriver").AddComponent<DuelDriver>();
  // The order matters: index 0 gets the first turn. These fields are filled in after AddComponent,
  // which works because the driver's Awake uses none of them and the first turn reads archers only
  // after its 1.5 second wait.
  driver.archers = {player, opponent};
  driver.resultLabel = result;
  driver.resultBanner = result.transform().parent()->gameObject();
  driver.sceneIndex = kDuelSceneIndex;
}

}  // namespace content
