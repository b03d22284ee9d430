// The 3D behind the menu: an archery range on a grassy field under a clear sky, with targets on
// stands, trees, hay bales and a pond, the player's archer on the home screen, and the inventory's
// turntable where the previews stand. The camera frames the range in the upper half of the
// portrait screen, where the home screen and the inventory leave the UI open.
#include <cmath>

#include "content/menu/MenuSceneParts.h"
#include "content/menu/PreviewModels.h"
#include "content/menu/ScreenLinkedObject.h"
#include "menu/ScreenOrientationManager.h"
#include "menu/WaterOffSetEffect.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"

namespace content::menuscene {

namespace {

using platform::Color;
using platform::PrimitiveType;
using platform::Transform;
using platform::Vec3;

// Both fields of view go to the orientation manager, and the portrait one is also set on the
// camera at once. BuildStage places the turntable through the camera as it is set at that moment.
constexpr float kPortraitFov = 52;
constexpr float kLandscapeFov = 38;
// From here to the target the view runs 12 metres forward and 3.5 down, a tilt of about 16 degrees
// (atan 3.5 / 12) with no turn to either side.
const Vec3 kCameraPosition{0, 3.5f, -6};
const Vec3 kCameraTarget{0, 0, 6};
// Where the inventory's preview window is, as a point of the camera's view and its distance.
const Vec3 kStageViewport{0.5f, 0.56f, 5.5f};

// --- the range behind the menu, in metres ---------------------------------------------------------
constexpr float kFogStart = 25;
// Distances count from the camera, which stands at z = -6: the nearest target, about 20 metres
// away, is clear of the fog, and the farthest, about 32 metres away, is already past its start.
constexpr float kFogEnd = 90;
const Vec3 kSunEuler{50, -35, 0};
constexpr float kSunIntensity = 1.1f;
const Vec3 kLawnPosition{0, 0, 20};
const Vec3 kLawnScale{8, 1, 8};
// The height is half the path's thickness, so its underside lies on the grass and its top is 2 cm
// above it.
const Vec3 kPathPosition{0, 0.01f, 12};
const Vec3 kPathScale{3.2f, 0.02f, 32};
// The position is the foot of the stand on the ground; the size is the diameter of the outermost
// ring and also scales the stand.
struct Placed {
  Vec3 position;
  float size;
};
const Placed kTargets[] = {{{-3.2f, 0, 14}, 1.5f}, {{3.6f, 0, 19}, 1.7f}, {{-0.4f, 0, 26}, 2.0f}};
const Vec3 kTrees[] = {{-8, 0, 16},    {-10.5f, 0, 24}, {8.5f, 0, 14}, {10, 0, 25},
                       {-5.5f, 0, 33}, {6, 0, 34},      {-13, 0, 12},  {13, 0, 18}};
// The trees grow from the shortest to the tallest and start over.
constexpr float kShortestTree = 2.0f;
constexpr float kFirstTree = 2.2f;
// This is the height past which the row starts over, not a cap: the check looks at the tree just
// built, so one tree may exceed it.
constexpr float kTallestTree = 2.8f;
constexpr float kTreeStep = 0.3f;
constexpr float kHayBaleXs[] = {-3.8f, 3.9f};
constexpr float kHayBaleZ = 10;
constexpr float kHayBaleRadius = 0.45f;
constexpr float kHayBaleWidth = 0.9f;
// Raised 2 cm because a surface level with the lawn would flicker against it.
const Vec3 kPondPosition{-6.5f, 0.02f, 9};
const Vec3 kPondScale{5, 0.02f, 3};
constexpr float kPondScrollX = 0.05f;
constexpr float kPondScrollY = 0.02f;
// The equipped character stands beside the path, turned a little towards the camera.
const Vec3 kArcherPosition{2.3f, 0, 6};
constexpr float kArcherScale = 1.6f;
constexpr float kArcherTurn = -20;

// A world without RenderSettings keeps its own sky, light and fog, and the rest of the backdrop is
// still built.
void SetSky(platform::World& world) {
  auto* settings = world.TryGet<platform::RenderSettings>();
  if (!settings) return;
  settings->skyTop = palette::backdrop::kSkyTop;
  settings->skyHorizon = palette::backdrop::kSkyHorizon;
  settings->skyBottom = palette::backdrop::kSkyBottom;
  settings->ambientLight = palette::backdrop::kAmbient;
  settings->fog = true;
  // The fog takes the horizon's colour, so distant trees and grass fade into the sky instead of
  // ending in a visible edge.
  settings->fogColor = palette::backdrop::kSkyHorizon;
  settings->fogStartDistance = kFogStart;
  settings->fogEndDistance = kFogEnd;
}

// The returned camera is what BuildStage uses to find the turntable's place, so its position,
// direction and field of view must all be final here.
platform::Camera& BuildCamera(platform::World& world, Transform& root) {
  platform::GameObject& object = world.CreateGameObject("MenuCamera", &root);
  object.SetTag(platform::Camera::kMainCameraTag);
  object.transform().SetPosition(kCameraPosition);
  // LookAt works from the current position, so the position has to be set first.
  object.transform().LookAt(kCameraTarget);
  auto& camera = object.AddComponent<platform::Camera>();
  camera.fieldOfView = kPortraitFov;
  auto& orientation = object.AddComponent<ScreenOrientationManager>();
  // The same pair of angles is given twice, in the list entry for this camera and in the manager's
  // own fields; keep the two in step.
  orientation.CamerasInUse.push_back({camera, kPortraitFov, kLandscapeFov});
  orientation.CameraFovSize_Potrait = kPortraitFov;
  orientation.CameraFovSize_Landscape = kLandscapeFov;
  return camera;
}

void BuildSun(platform::World& world, Transform& root) {
  platform::GameObject& sun = world.CreateGameObject("Sun", &root);
  sun.transform().SetRotation(platform::math::Euler(kSunEuler));
  auto& light = sun.AddComponent<platform::Light>();
  light.color = palette::backdrop::kSun;
  light.intensity = kSunIntensity;
  light.castShadows = true;
}

// Everything hangs from one object at the foot of the stand, so the offsets below are local and
// mostly multiples of size.
void BuildTarget(platform::World& world, Transform& root, const Vec3& position, float size) {
  platform::GameObject& target = world.CreateGameObject("RangeTarget", &root);
  target.transform().SetPosition(position);
  const Color wood = palette::backdrop::kTargetWood;
  // The two legs stand behind the rings, on the side away from the camera, and mirror each other:
  // same backward tilt, opposite lean of 8 degrees.
  Primitive(world, target.transform(), PrimitiveType::Box, {-0.35f * size, 0.6f * size, 0.15f},
            {0.08f, 1.3f * size, 0.08f}, wood, {-10, 0, 8});
  Primitive(world, target.transform(), PrimitiveType::Box, {0.35f * size, 0.6f * size, 0.15f},
            {0.08f, 1.3f * size, 0.08f}, wood, {-10, 0, -8});
  const Color rings[] = {palette::backdrop::kRingWhite, palette::backdrop::kRingBlack, palette::backdrop::kRingBlue,
                         palette::backdrop::kRingRed, palette::backdrop::kRingGold};
  for (int i = 0; i < 5; ++i) {
    // Each ring is 19% of the full size smaller than the one before. For size 1.5 the diameters
    // are 1.5, 1.215, 0.93, 0.645 and 0.36.
    const float d = size * (1.0f - i * 0.19f);
    // Each smaller ring sits 2 cm nearer the camera, otherwise the larger disc would hide it. The
    // quarter turn about x makes the flat faces look along z.
    Primitive(world, target.transform(), PrimitiveType::Cylinder, {0, 1.1f * size, -0.02f * i}, {d, 0.04f, d}, rings[i],
              {90, 0, 0});
  }
}

// The height is a unit for the proportions rather than the exact height of the treetop: the cones
// are centred at 1.0 and 1.5 times it. Only the trunk's thickness stays fixed.
void BuildTree(platform::World& world, Transform& root, const Vec3& position, float height) {
  platform::GameObject& tree = world.CreateGameObject("Tree", &root);
  tree.transform().SetPosition(position);
  Primitive(world, tree.transform(), PrimitiveType::Cylinder, {0, 0.35f * height, 0}, {0.25f, 0.35f * height, 0.25f},
            palette::backdrop::kTrunk);
  Primitive(world, tree.transform(), PrimitiveType::Cone, {0, 1.0f * height, 0},
            {1.5f * height * 0.45f, 0.9f * height, 1.5f * height * 0.45f}, palette::backdrop::kPineLow);
  Primitive(world, tree.transform(), PrimitiveType::Cone, {0, 1.5f * height, 0},
            {1.1f * height * 0.45f, 0.7f * height, 1.1f * height * 0.45f}, palette::backdrop::kPineHigh);
}

void BuildRange(platform::World& world, Transform& root) {
  // The ground and what lies flat on it throw no shadow: nothing under them would show one.
  for (platform::GameObject* ground :
       {&Primitive(world, root, PrimitiveType::Plane, kLawnPosition, kLawnScale, palette::backdrop::kLawn),
        &Primitive(world, root, PrimitiveType::Box, kPathPosition, kPathScale, palette::backdrop::kPath)}) {
    ground->GetComponent<platform::MeshRenderer>()->castShadows = false;
  }
  for (const Placed& target : kTargets) BuildTarget(world, root, target.position, target.size);
  float height = kFirstTree;
  for (const Vec3& p : kTrees) {
    BuildTree(world, root, p, height);
    // The eight trees come out at 2.2, 2.5, 2.8, 3.1, 2.0, 2.3, 2.6 and 2.9: 2.8 is not above the
    // limit, so one more step follows, and 3.1 then falls back to the shortest.
    height = height > kTallestTree ? kShortestTree : height + kTreeStep;
  }
  for (float x : kHayBaleXs) {
    // A bale is a cylinder on its side.
    Primitive(world, root, PrimitiveType::Cylinder, {x, kHayBaleRadius, kHayBaleZ},
              {kHayBaleWidth, kHayBaleRadius, kHayBaleWidth}, palette::backdrop::kHayBale, {0, 0, 90});
  }
  platform::GameObject& pond =
      Primitive(world, root, PrimitiveType::Cylinder, kPondPosition, kPondScale, palette::backdrop::kPond);
  pond.GetComponent<platform::MeshRenderer>()->castShadows = false;
  auto& water = pond.AddComponent<WaterOffSetEffect>();
  // The effect gets the material of the pond's own renderer, so the scrolling belongs to the
  // water's surface and not to the grass or path.
  water.targetMaterial = pond.GetComponent<platform::MeshRenderer>()->material();
  water.scrollSpeedX = kPondScrollX;
  water.scrollSpeedY = kPondScrollY;
}

// The catalogue must hold at least one character, since the first one is the fallback when the
// saved name matches none.
platform::GameObject& BuildHomeArcher(MenuScene& scene, Transform& root) {
  const CatalogueTab& characters = scene.catalogue.Of(ButtonType::Skins);
  const std::string equipped = scene.data.inventoryDataScriptable.LoadEquippedCharacter();
  const CatalogueItem* item = &characters.items.front();
  for (const CatalogueItem& candidate : characters.items) {
    // The loop runs to the end, so if two entries shared the name the later one would win.
    if (NameOf(candidate.item) == equipped) item = &candidate;
  }
  platform::GameObject& archer = BuildCharacterFigure(scene.world, root, *item);
  archer.transform().SetPosition(kArcherPosition);
  archer.transform().SetLocalScale({kArcherScale, kArcherScale, kArcherScale});
  archer.transform().SetRotation(platform::math::Euler(0, kArcherTurn, 0));
  return archer;
}

// Leaves homeArcher for BuildBackdrop to fill in. The pointers refer to objects that the world
// created, so the Stage can be returned by value.
Stage BuildStage(platform::World& world, Transform& root, const platform::Camera& camera) {
  Stage stage;
  stage.root = &world.CreateGameObject("InventoryStage", &root);
  stage.root->transform().SetPosition(camera.ViewportToWorldPoint(kStageViewport));
  // Only the camera's turn about the vertical is copied. Taking its downward tilt too would make
  // the turntable lean.
  stage.root->transform().SetRotation(platform::math::Euler(0, camera.transform().eulerAngles().y, 0));
  // The drag panel turns the turntable about its own z axis, so z points up.
  stage.turntable = &world.CreateGameObject("Turntable", &stage.root->transform());
  stage.turntable->transform().SetLocalEulerAngles({-90, 0, 0});
  Transform& table = stage.turntable->transform();
  // The quarter turn undoes the turntable's own tilt, so the disc lies flat. In this local space z
  // is the height: the gold rim sits 0.03 above the disc's centre.
  Primitive(world, table, PrimitiveType::Cylinder, {0, 0, 0}, {1.1f, 0.05f, 1.1f}, palette::backdrop::kTurntable,
            {90, 0, 0});
  Primitive(world, table, PrimitiveType::Torus, {0, 0, 0.03f}, {1.15f, 0.5f, 1.15f}, palette::kGold, {90, 0, 0});
  // A mark off the centre makes the turning visible; the disc and rim alone look the same at every
  // angle.
  Primitive(world, table, PrimitiveType::Box, {0.42f, 0, 0.05f}, {0.12f, 0.04f, 0.02f}, palette::kGold);
  // Hidden from the start, children included, so the turntable does not stand in front of the
  // range on the home screen.
  stage.root->SetActive(false);
  return stage;
}

}  // namespace

// The camera has to come before the stage, which is placed through it. All objects made here share
// the Backdrop root.
Stage BuildBackdrop(MenuScene& scene) {
  platform::World& world = scene.world;
  SetSky(world);
  platform::GameObject& root = world.CreateGameObject("Backdrop");
  const platform::Camera& camera = BuildCamera(world, root.transform());
  BuildSun(world, root.transform());
  BuildRange(world, root.transform());
  Stage stage = BuildStage(world, root.transform(), camera);
  stage.homeArcher = &BuildHomeArcher(scene, root.transform());
  return stage;
}

}  // namespace content::menuscene
