/*
 * Builds the archery duel as a set of objects wired to one another before play starts. The order
 * follows the references: game data and scenery first, then the screens, the two arrow pools, the
 * player, the game object, and last the enemy archers. The player and the game refer to each
 * other, so the player gets its playableManager only once the game component exists. The number of
 * patrol routes sets the archers, the kill icons and the game's maxKills together. Both end
 * buttons reload the scene by its build index.
 */
#include <array>
#include <string>

#include "content/GameData.h"
#include "content/Palette.h"
#include "content/classic/SceneryKit.h"
#include "content/fieldshooter/FieldArchers.h"
#include "content/fieldshooter/FieldArrows.h"
#include "content/fieldshooter/FieldScenery.h"
#include "content/fieldshooter/FieldScreens.h"
#include "content/fieldshooter/FieldShooterScenes.h"
#include "content/sounds/SoundNames.h"
#include "core/pool/ObjectPooler.h"
#include "fieldshooter/NPCShooter.h"
#include "fieldshooter/Playable2.h"
#include "fieldshooter/Player.h"
#include "platform/audio/AudioClipLibrary.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Camera.h"
#include "platform/runtime/World.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace content::field {

using platform::GameObject;
using platform::PrimitiveType;
using platform::Vec3;
namespace pal = palette::field;

namespace {

// The idle view looks slightly down: 0.6 lower over 22 ahead, about 1.6 degrees.
constexpr Vec3 kCameraAt{0, 1.7f, 0};
constexpr Vec3 kCameraLooks{0, 1.1f, 22};
constexpr Vec3 kAimAt{0.3f, 1.62f, 0.7f};
constexpr Vec3 kAimLooks{0.3f, 1.3f, 22};
constexpr Vec3 kArrowSpawn{0.22f, -0.18f, 0.6f};  // from the aim point, under the right eye
constexpr Vec3 kBowInView{-0.13f, -0.1f, 1.0f};   // in the left hand, beside and below the sights
constexpr float kBowCant = 18;                    // degrees about the view axis: the upper limb leans away
constexpr float kIdleFieldOfView = 60;
constexpr float kAimDistance = 80;
constexpr int kMaxArrows = 10;
// The player has these 4 arrows to himself, while the four archers share the 8 below, two apiece
// if they shoot evenly.
constexpr int kPlayerPool = 4;
constexpr int kEnemyPool = 8;
constexpr float kMusicVolume = 0.45f;
// One archer is built for each route. Adding a route also adds a kill icon and raises maxKills,
// since these are taken from the array's size.
constexpr std::array kRoutes{PatrolRoute{{-7, 0, 17.5f}, {-3.5f, 0, 17.5f}}, PatrolRoute{{-1.5f, 0, 25}, {2.5f, 0, 25}},
                             PatrolRoute{{3.5f, 0, 16.5f}, {7, 0, 16.5f}},
                             PatrolRoute{{-3, 0, 31.5f}, {1.5f, 0, 31.5f}}};
const std::array<const char*, 6> kGoodComments{"Bullseye!", "Great shot!", "Down he goes!",
                                               "Perfect!",  "Clean hit!",  "Sharp eye!"};
const std::array<const char*, 5> kBadComments{"Missed!", "So close!", "Too wide!", "Try again!", "Off target!"};

// Returns null when the world has no clip library, so the scene can still be built without sound.
// Callers pass the result on unchecked.
platform::AudioClipPtr Clip(platform::World& world, std::string_view name) {
  auto* clips = world.TryGet<platform::AudioClipLibrary>();
  return clips ? clips->Find(name) : nullptr;
}

// poolSize is set before InitializePool, so that the pool is filled to the wanted size. The
// returned reference is to a component of the new object and is good only while that object lives.
ObjectPooler& Pool(platform::World& world, const char* name, ArrowLook look, int size) {
  auto& pool = world.CreateGameObject(name).AddComponent<ObjectPooler>();
  pool.poolSize = size;
  pool.InitializePool(ArrowTemplate(look));
  return pool;
}

// The player's own bow, always in view below the sights.
void HeldBow(platform::World& world, platform::Transform& view) {
  GameObject& bow = world.CreateGameObject("HeldBow", &view);
  bow.transform().SetLocalPosition(kBowInView);
  bow.transform().SetLocalEulerAngles({0, 0, kBowCant});
  const auto wood = Paint(pal::kBowWood, "BowWood");
  Shape(world, bow.transform(), "Grip", PrimitiveType::Box, {{0, 0, 0}, {0.03f, 0.12f, 0.035f}}, wood);
  // side mirrors the limb: +1 puts it 0.2 above the grip with a tilt of -14 degrees about x, -1
  // puts it 0.2 below with +14, so both limbs bend the same way.
  for (float side : {1.0f, -1.0f}) {
    Shape(world, bow.transform(), "Limb", PrimitiveType::Box,
          {{0, side * 0.2f, 0.03f}, {0.018f, 0.3f, 0.02f}, {-side * 14, 0, 0}}, wood);
  }
  Shape(world, bow.transform(), "String", PrimitiveType::Box, {{0, 0, -0.05f}, {0.005f, 0.66f, 0.005f}},
        Paint(pal::kBowString, "BowString"));
}

// The rig carries the player, its audio source and the aim point, while the camera is a root
// object of its own, so moving the rig does not by itself move the view. The screen pointers read
// here must be set, as they are dereferenced unchecked. playableManager is left for the caller to
// fill in.
Player& BuildPlayer(platform::World& world, const FieldScreens& screens, ObjectPooler& arrows) {
  GameObject& rig = world.CreateGameObject(names::kPlayer);
  GameObject& view = world.CreateGameObject(names::kMainCamera);
  view.SetTag(platform::Camera::kMainCameraTag);
  view.transform().SetPositionAndRotation(kCameraAt,
                                          platform::math::LookRotation(glm::normalize(kCameraLooks - kCameraAt)));
  auto& camera = view.AddComponent<platform::Camera>();
  camera.fieldOfView = kIdleFieldOfView;

  GameObject& aimPoint = world.CreateGameObject("AimPoint", &rig.transform());
  // Placed in world space although it is a child of the rig. Its line drops 0.32 over 21.3, about
  // 0.9 degrees, so it is flatter than the idle view.
  aimPoint.transform().SetPositionAndRotation(kAimAt, platform::math::LookRotation(glm::normalize(kAimLooks - kAimAt)));
  HeldBow(world, view.transform());
  GameObject& spawn = world.CreateGameObject("ArrowSpawn", &view.transform());
  spawn.transform().SetLocalPosition(kArrowSpawn);

  auto& source = rig.AddComponent<platform::AudioSource>();
  auto& player = rig.AddComponent<Player>();
  player.aimCamera = camera;
  player.aimPoint = &aimPoint.transform();
  player.aimDistance = kAimDistance;
  player.defaultPanel = *screens.defaultPanel;
  player.aimPanel = *screens.aimPanel;
  player.arrowSpawnPoint = &spawn.transform();
  player.objectPooler = arrows;
  player.commentImage = *screens.comment;
  player.commentText = *screens.commentText;
  player.goodColor = pal::kGood;
  player.badColor = pal::kBad;
  player.goodComments.assign(kGoodComments.begin(), kGoodComments.end());
  player.badComments.assign(kBadComments.begin(), kBadComments.end());
  player.audioSource = source;
  player.drawArrow = Clip(world, SoundNames::kBowDraw);
  player.shootArrow = Clip(world, SoundNames::kBowRelease);
  return player;
}

}  // namespace

void BuildFieldShooterScene(platform::World& world, platform::Scene& scene) {
  ProvideGameData(world);  // the icon atlas of the head-up display and the cards
  BuildMeadowLight(world);
  BuildMeadow(world, true);
  GameObject& battlefield = BuildBattlefield(world);
  GameObject& camp = BuildVictoryCamp(world);
  // kMaxArrows goes both to the screens here and to the game below, so the counter and the game
  // start from the same number.
  const FieldScreens screens = BuildFieldScreens(world, static_cast<int>(kRoutes.size()), kMaxArrows);

  // Each pool is filled from one template, so the two arrow looks need two pools: followCamera is
  // set for the player's arrows and not for the enemies'.
  ObjectPooler& playerArrows = Pool(world, "PlayerArrows", {.followCamera = true}, kPlayerPool);
  ObjectPooler& enemyArrows = Pool(world, "EnemyArrows", {.followCamera = false}, kEnemyPool);
  Player& player = BuildPlayer(world, screens, playerArrows);

  GameObject& gameObject = world.CreateGameObject(names::kGame);
  auto& music = gameObject.AddComponent<platform::AudioSource>();
  music.SetClip(Clip(world, SoundNames::kMenuMusic));
  music.SetLoop(true);
  music.SetVolume(kMusicVolume);
  // With play on awake off, the music waits until something starts it.
  music.SetPlayOnAwake(false);
  auto& game = gameObject.AddComponent<Playable2>();
  game.bgAudioSource = music;
  game.maxKills = static_cast<int>(kRoutes.size());
  game.maxArrows = kMaxArrows;
  game.startScreen = *screens.start;
  game.gameplayScreen = *screens.gameplay;
  game.playablePlayer = player;
  game.screenFader = *screens.fader;
  game.arrowsLeftText = *screens.arrowsLeft;
  game.Environments = {battlefield, camp};
  game.defeatScreen = *screens.defeat;
  game.completeScreen = *screens.complete;
  for (GameObject* icon : screens.killIcons) game.npcKilledIcons.emplace_back(*icon);
  player.playableManager = game;

  // The archers share this controller, one arrow pool and one target; just the index and the route
  // differ between them.
  const auto controller = BuildFieldArcherController();
  for (std::size_t i = 0; i < kRoutes.size(); ++i) {
    NPCShooter& shooter = BuildEnemyArcher(world, static_cast<int>(i), kRoutes[i], controller);
    shooter.playerTarget = &player.transform();
    shooter.objectPooler = enemyArrows;
    shooter.playableManager = game;
    shooter.drawArrow = Clip(world, SoundNames::kBowDraw);
    shooter.shootArrow = Clip(world, SoundNames::kBowRelease);
    game.npcShooters.emplace_back(shooter);
  }

  const int index = scene.buildIndex();
  // The handler holds the world by reference, so the world must outlive the buttons. The index is
  // copied, so the handler does not depend on the scene object.
  for (platform::Button* button : {screens.retry, screens.playAgain}) {
    button->onClick.Subscribe([&world, index] { world.LoadScene(index); });
  }
}

}  // namespace content::field
