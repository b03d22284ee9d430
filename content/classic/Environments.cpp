/*
 * Builds the scenery of three classic-mode environments, a desert, an indoor hall and a dockyard,
 * out of primitives whose sizes and places sit in constant tables. Each public builder first calls
 * BuildCommon, which creates the root with its level parent, mood, ambience and closing walls,
 * then hangs its own pieces under the root it gets back. Solid pieces go through Catcher or
 * InvisibleCatcher, while trimmings and far-off dressing go through Shape. Many constants are
 * worked out by hand from one another, so moving one surface usually means moving its neighbours
 * too. Cylinders and capsules are two units tall at scale 1, which is why their heights are halved
 * throughout.
 */
#include "content/classic/Environments.h"

#include <iterator>
#include <string>

#include "classic/EnvironmentSound.h"
#include "content/Palette.h"
#include "content/classic/ClothMesh.h"
#include "content/classic/Levels.h"
#include "content/classic/Mood.h"
#include "content/classic/SceneryKit.h"
#include "core/EnvironmentHandler.h"
#include "platform/audio/AudioClipLibrary.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/runtime/World.h"
#include "platform/scene/Scene.h"

namespace content {

namespace {

using platform::Color;
using platform::PrimitiveType;
using platform::Vec3;

// --- scenery, in metres and degrees -------------------------------------------------------------

namespace common {
constexpr float kAmbienceVolume = 0.4f;
// BuildCommon centres each wall on its distance from the shooter, so half of this thickness lies
// on either side of that plane.
constexpr float kCatcherThickness = 0.5f;  // of each sky-catcher wall
}  // namespace common

// Each environment's light: the sun's pitch and heading, its strength and where fog begins and
// ends. Shadows stay readable because the ambient light of every palette sits well under the sun.
namespace desert {
// Late afternoon: a lower, stronger sun rakes across the sand and draws long shadows.
constexpr Vec3 kSunEuler{27, -38, 0};
constexpr float kSunIntensity = 1.2f;
constexpr float kFogStart = 28;
constexpr float kFogEnd = 150;
// With a height of 1, the centre at -0.5 puts the top of the sand at y = 0, the level the other
// desert pieces are placed against.
constexpr Vec3 kSandCentre{0, -0.5f, 10};
constexpr Vec3 kSandSize{80, 1, 80};
constexpr platform::Vec2 kSandTiling{16, 16};  // five metres a tile
constexpr platform::Vec2 kDuneTiling{3, 2};
constexpr Vec3 kScrub[] = {{-3.5f, 0.15f, 9}, {3, 0.15f, 15}, {-8.5f, 0.15f, 19}, {10, 0.15f, 17}, {1.5f, 0.15f, 6}};
constexpr Vec3 kScrubSize{1.1f, 0.22f, 1.1f};
constexpr Vec3 kDrifts[] = {{-6, 0, 8}, {5, 0, 13}, {-2, 0, 19}, {9, 0, 4}, {-11, 0, 14}};
// This equals the full thickness of a drift: a cylinder scaled 0.002 in y is 0.004 tall. The first
// drift spans 0.002 to 0.006 and the second 0.006 to 0.010, so overlapping drifts share no volume.
// A thicker drift needs a larger lift.
constexpr float kDriftLift = 0.004f;  // each drift above the last, so none fight for the same depth
constexpr Vec3 kDriftSize{7, 0.002f, 4};
constexpr float kDriftTurn = 25.0f;  // each drift turned this much further than the last
constexpr Vec3 kDunes[] = {{-14, 0, 24}, {-4, 0, 26}, {8, 0, 25}, {18, 0, 22}, {-22, 0, 10}, {23, 0, 8}};
// The dune centres lie at y = 0, so half of each ellipsoid is buried and a mound 2.5 m high shows.
constexpr Vec3 kDuneSize{14, 5, 8};
constexpr Vec3 kDuneCoreShare{0.6f, 0.48f, 0.6f};  // of the dune's size
constexpr Vec3 kRocks[] = {{-7, 0.4f, 18}, {6.5f, 0.5f, 17}, {-10, 0.6f, 6}, {11, 0.3f, 12}};
constexpr Vec3 kRockSize{1.6f, 1.1f, 1.3f};
constexpr Vec3 kRockEuler{0, 30, 10};
// The foot of a cactus on the ground and its full height, both in metres; Cactus does the lifting
// to the centre.
struct CactusSpot {
  Vec3 at;
  float height;
};
constexpr CactusSpot kCacti[] = {{.at = {-5.5f, 0, 12}, .height = 2.4f},
                                 {.at = {7.5f, 0, 20}, .height = 3.0f},
                                 {.at = {-12, 0, 16}, .height = 2.0f}};
constexpr float kFenceZ = 21;
constexpr float kFenceFrom = -12;
constexpr float kFenceTo = 12;
}  // namespace desert

// A cactus's parts as shares of its height.
namespace cactus {
// Cactus uses this in metres without scaling it, so a taller cactus is no thicker.
constexpr float kTrunkWidth = 0.45f;
// Only rise and length are multiplied by the cactus's height; x and width are used as metres, and
// tilt is in degrees about z. At 2.4 m the first arm has its centre at 0.55 x 2.4 = 1.32 m and is
// 2 x 0.18 x 2.4 = 0.864 m long.
struct Arm {
  float x;
  float rise;    // of the arm's centre
  float length;  // half, as a capsule's scale
  float width;
  float tilt;
};
constexpr Arm kArms[] = {{.x = 0.35f, .rise = 0.55f, .length = 0.18f, .width = 0.25f, .tilt = -50},
                         {.x = -0.3f, .rise = 0.7f, .length = 0.14f, .width = 0.22f, .tilt = 45}};
}  // namespace cactus

namespace fence {
constexpr float kPostSpacing = 2.0f;
constexpr Vec3 kPostSize{0.15f, 1.2f, 0.15f};
constexpr float kRailHeights[] = {0.45f, 0.95f};
constexpr float kRailHeight = 0.1f;
// Thinner than the posts' 0.15, so the posts stand proud of the rails on both faces and no
// surfaces coincide.
constexpr float kRailDepth = 0.06f;
}  // namespace fence

namespace interior {
// Lamp light: a dim warm fill from above, the hanging lamps doing the rest; a close haze.
constexpr Vec3 kSunEuler{62, 20, 0};
constexpr float kSunIntensity = 0.7f;
constexpr float kFogStart = 18;
constexpr float kFogEnd = 75;
// The inner width of the hall. The side walls' centres are given apart in kSideWallX, as half of
// this plus half a slab: 10 + 0.25 = 10.25. Change them together or gaps open at the edges.
constexpr float kWidth = 20;
// The length of the floor, ceiling and side walls, running from z = -7 to 27. The end walls' inner
// faces stand at -6 and 26, so the long slabs pass half a metre beyond the outer faces of the end
// walls and leave no slit at the corners.
constexpr float kLength = 34;
constexpr float kHeight = 8;
constexpr float kCentreZ = 10;
constexpr float kSlab = 0.5f;  // thickness of the floor, ceiling and walls
constexpr Vec3 kFloorCentre{0, -0.25f, kCentreZ};
// Half a slab above kHeight, which puts the ceiling's underside at 8 m, where the lamp cords end.
constexpr Vec3 kCeilingCentre{0, 8.25f, kCentreZ};
constexpr float kSideWallX = 10.25f;
constexpr float kBackWallZ = 26.25f;
constexpr float kFrontWallZ = -6.25f;
constexpr platform::Vec2 kFloorTiling{10, 10};  // boards half a metre wide
constexpr platform::Vec2 kWallTiling{14, 6};
constexpr Vec3 kWainscotCentre{0, 0.6f, 25.95f};
constexpr Vec3 kWainscotSize{kWidth, 1.2f, 0.1f};
constexpr float kBayZ[] = {4.0f, 12.0f, 20.0f};  // of the shelf bays on each side wall
constexpr float kShelfHeights[] = {1.2f, 2.4f, 3.6f};
// Half the shelf's depth from the wall: 9.6 + 0.4 = 10, so the shelf's back edge touches the
// wall's inner face.
constexpr float kShelfX = 9.6f;
constexpr Vec3 kShelfSize{0.8f, 0.08f, 3};
constexpr Vec3 kBooks{9.7f, 1.45f, 0};  // x from the middle, height
constexpr Vec3 kBooksSize{0.5f, 0.4f, 2.4f};
// Also the number of entries read from the palette's banner colours, which must hold at least this
// many. The banners hang at x = -6, 0 and 6.
constexpr int kBannerCount = 3;
constexpr float kFirstBannerX = -6.0f;
constexpr float kBannerSpacing = 6.0f;
constexpr float kBannerY = 5.2f;
constexpr float kBannerZ = 25.9f;
constexpr Vec3 kBannerSize{2.2f, 3.4f, 0.05f};
// The catcher's front face is at 25.9 - 0.025 = 25.875 and the cloth hangs from 25.78. Its folds
// swing back at most 0.04 m, to 25.82, so the cloth doesn't cut into the box. Deeper folds need a
// larger inset.
constexpr float kBannerClothInset = 0.12f;  // in front of the wall, clear of its catcher
constexpr float kPoleOverhang = 0.2f;       // each side
constexpr float kPoleDiameter = 0.07f;
constexpr float kFinialSize = 0.14f;
// The near lamps hang above the view and the far one below the head-up display, so no cord
// crosses it: each hangs from the ceiling on a cord down to kLampY.
constexpr float kLampZ[] = {4.0f, 8.5f, 20.0f};
// The height of the lamp's centre; the cord's length follows from it and kHeight, here 8 - 7 = 1
// m.
constexpr float kLampY = 7.0f;
constexpr Vec3 kLampSize{0.5f, 0.5f, 0.5f};
constexpr Vec3 kShadeSize{0.7f, 0.25f, 0.7f};
constexpr float kCordDiameter = 0.03f;
constexpr float kLampRange = 14;
constexpr float kLampIntensity = 1.5f;  // the lamps carry the hall's light
}  // namespace interior

namespace dockyard {
// Bright sea light: a high, cool sun through clear air.
constexpr Vec3 kSunEuler{48, 40, 0};
constexpr float kSunIntensity = 1.3f;
constexpr float kFogStart = 36;
constexpr float kFogEnd = 180;
// The water's surface lies at -1.5 + 0.5 = -1, a metre below the deck.
constexpr Vec3 kWaterCentre{0, -1.5f, 10};
constexpr Vec3 kWaterSize{80, 1, 80};
// Half the pier's thickness below zero, so the deck's top is at y = 0, where the crates and
// barrels stand.
constexpr Vec3 kPierCentre{0, -0.25f, 9};
constexpr Vec3 kPierSize{16, 0.5f, 32};
constexpr float kPylonX[] = {-7.5f, 7.5f};
constexpr float kFirstPylonZ = -5;
constexpr float kLastPylonZ = 24;
constexpr float kPylonSpacing = 4;
// A pylon is 2 x 0.8 = 1.6 m tall and spans y = -1.7 to -0.1. Its head is buried in the pier's
// slab and its foot is under water, so neither end shows.
constexpr float kPylonY = -0.9f;
constexpr Vec3 kPylonSize{0.4f, 0.8f, 0.4f};
constexpr Vec3 kSidePierCentre{-16, -0.25f, 18};
constexpr Vec3 kSidePierSize{6, 0.5f, 14};
// The first two entries form a stack: crates are 1.2 m high, so centres at 0.6 and 1.8 put one on
// the deck and the next exactly on top of it. A new crate size means new heights here.
constexpr Vec3 kCrates[] = {{-6, 0.6f, 22}, {-6, 1.8f, 22}, {6.2f, 0.6f, 21}, {4.8f, 0.6f, 23}, {-4.5f, 0.6f, 5}};
constexpr Vec3 kCrateSize{1.2f, 1.2f, 1.2f};
constexpr Vec3 kCrateEuler{0, 8, 0};
constexpr Vec3 kBarrels[] = {{5.5f, 0.6f, 6}, {6.3f, 0.6f, 6.6f}, {-6.5f, 0.6f, 14}};
constexpr Vec3 kBarrelSize{0.8f, 0.6f, 0.8f};
constexpr float kHoopHeights[] = {-0.38f, 0.38f};  // of the barrel's half height
// Slightly wider than the barrel's 0.8, so a hoop stands 0.02 m out of the side all round.
constexpr Vec3 kHoopSize{0.84f, 0.03f, 0.84f};
constexpr platform::Vec2 kWaterTiling{14, 14};
constexpr platform::Vec2 kDeckTiling{8, 8};  // boards half a metre wide, running out to sea
}  // namespace dockyard

// The two cranes behind the pier; the jib and cable stand at shares of the tower's x.
namespace crane {
constexpr float kTowerX[] = {-12.0f, 13.0f};
constexpr float kZ = 24;
constexpr float kTowerY = 6;
constexpr Vec3 kTowerSize{1, 12, 1};
// Pulls the jib in towards the middle while it still crosses its tower. For the left crane the
// jib's centre is -12 x 0.7 = -8.4, so it runs from -13.4 to -3.4 and covers the tower at -12.
constexpr float kJibShare = 0.7f;
// Low enough that the jib and its hook stay below the head-up display.
constexpr float kJibY = 8.4f;
constexpr Vec3 kJibSize{10, 0.6f, 0.6f};
constexpr float kCableShare = 0.45f;
// The cable is 2 x 1.2 = 2.4 m long, from 5.7 up to 8.1, and 8.1 is the jib's underside (8.4 -
// 0.3). Moving the jib means moving this as well, or the cable hangs loose.
constexpr float kCableY = 6.9f;
constexpr Vec3 kCableSize{0.04f, 1.2f, 0.04f};
constexpr Vec3 kHookSize{0.3f, 0.3f, 0.3f};
}  // namespace crane

// Shipping containers in a row, every third from the second stacked two high.
namespace container {
// The number of containers comes from the palette's colour list. Eight of them would centre the
// row on x = 0, since -9.45 + 7 x 2.7 = 9.45; another count needs another start.
constexpr float kFirstX = -9.45f;
// A container is 2.5 m wide, so neighbours stand 0.2 m apart.
constexpr float kSpacing = 2.7f;
constexpr int kStackEvery = 3;
constexpr int kStackedAt = 1;
constexpr int kStackedHeight = 2;
constexpr float kHeight = 2.6f;
constexpr float kZ = 27;
constexpr Vec3 kSize{2.5f, kHeight, 6};
constexpr int kColourStepPerLevel = 3;
// Minus half the container's length of 6 m, measured from its centre. It has to follow kSize.z for
// the doors to stay on the end face.
constexpr float kDoorZ = -3.0f;  // the door end faces the shooter
constexpr float kFrame = 0.12f;  // the door frame's bars
constexpr float kProud = 0.03f;  // how far the frame and bars stand out of the doors
constexpr Vec3 kSeamSize{0.04f, 2.3f, 0.02f};
constexpr float kLockBarX[] = {-0.85f, -0.35f, 0.35f, 0.85f};
constexpr Vec3 kLockBarSize{0.05f, 2.2f, 0.05f};
constexpr Vec3 kCornerSize{0.18f, 0.16f, 0.18f};
constexpr platform::Vec2 kSidesTiling{3, 1};
}  // namespace container

// The sky's dressing, far beyond the play space and below the head-up display: cloud banks and a
// sun with its halo, drawn without light.
namespace sky {
// Placed by eye against the view and independent of the light: turning a kSunEuler moves the
// shadows but neither these clouds nor the painted sun.
constexpr SkyCloud kDesertClouds[] = {{.at = {-25, 11, 62}, .size = {22, 7}},
                                      {.at = {20, 12.5f, 70}, .size = {27, 8}},
                                      {.at = {3, 8, 76}, .size = {17, 4.5f}}};
constexpr SkyCloud kDockyardClouds[] = {{.at = {-20, 12, 60}, .size = {26, 9}},
                                        {.at = {15, 9.5f, 65}, .size = {24, 8}},
                                        {.at = {-3, 14, 76}, .size = {20, 6}},
                                        {.at = {29, 14, 74}, .size = {20, 6.5f}}};
// Fog thins what lies far off, so the sky's pieces stand well inside its end.
constexpr Vec3 kDesertSun{-15, 13, 65};
constexpr Vec3 kDockyardSun{17, 14, 65};
}  // namespace sky

// The scene's root with its start-up object, lights, sky, ambience and sky catcher; returns the
// root for the scenery.
platform::GameObject& BuildCommon(platform::World& world, platform::Scene& scene, const Mood& mood) {
  // The root carries the scene's own name, and what the builders create hangs beneath it.
  platform::GameObject& root = world.CreateGameObject(scene.name());
  platform::GameObject& levelParent = world.CreateGameObject("LevelParent", &root.transform());
  // The handler is given the empty LevelParent rather than the root, which keeps that node apart
  // from the scenery.
  root.AddComponent<EnvironmentHandler>().levelParentParentObj = levelParent;

  ApplyMood(world, root.transform(), mood);

  platform::GameObject& ambience = world.CreateGameObject("EnvironmentSound", &root.transform());
  auto& source = ambience.AddComponent<platform::AudioSource>();
  source.SetLoop(true);
  source.SetVolume(common::kAmbienceVolume);
  // The clip library is optional. In a world without one the source simply gets no clip and the
  // rest of the environment is still built.
  if (auto* clips = world.TryGet<platform::AudioClipLibrary>()) source.SetClip(clips->Find("GameAmbience"));
  ambience.AddComponent<EnvironmentSound>()._audioSource = source;

  // Six thin walls close the space around the shooter: no shot ends on nothing.
  platform::GameObject& catcher = world.CreateGameObject("SkyCatcher", &root.transform());
  // The walls are centred on the shooting position, not on the scene's origin, so each lies the
  // same distance h from the shooter.
  catcher.transform().SetLocalPosition(kShootingPosition);
  const float h = kSkyCatcherHalfSize;
  // Each wall reaches h + 0.5 from the centre, while the outer faces of its neighbours lie at h +
  // 0.25. The extra metre therefore makes the walls overlap at the edges, and no shot slips out
  // through a corner.
  const float side = 2 * h + 1;
  const float thin = common::kCatcherThickness;
  InvisibleCatcher(world, catcher.transform(), "Up", {0, h, 0}, {side, thin, side});
  InvisibleCatcher(world, catcher.transform(), "Down", {0, -h, 0}, {side, thin, side});
  InvisibleCatcher(world, catcher.transform(), "Far", {0, 0, h}, {side, side, thin});
  InvisibleCatcher(world, catcher.transform(), "Near", {0, 0, -h}, {side, side, thin});
  InvisibleCatcher(world, catcher.transform(), "Left", {-h, 0, 0}, {thin, side, side});
  InvisibleCatcher(world, catcher.transform(), "Right", {h, 0, 0}, {thin, side, side});
  return root;
}

// Builds one cactus with its foot at `at`: an upright trunk and the arms of kArms, all sharing one
// material and all of them catchers, so shots can end on an arm as well as on the trunk.
void Cactus(platform::World& world, platform::Transform& parent, const Vec3& at, float height) {
  // Blades drawn upright read as a cactus's ribs.
  const auto green = Textured(palette::desert::kCactus, Surface::Grass, {3, 1}, "Cactus");
  // Scaling by half the height and lifting by the same amount stands the capsule on the ground: at
  // 2.4 m it is centred at 1.2 and spans 0 to 2.4.
  Catcher(
      world, parent, "Cactus", PrimitiveType::Capsule,
      {.position = at + Vec3(0, height * 0.5f, 0), .scale = {cactus::kTrunkWidth, height * 0.5f, cactus::kTrunkWidth}},
      green);
  for (const cactus::Arm& arm : cactus::kArms) {
    Catcher(world, parent, "CactusArm", PrimitiveType::Capsule,
            {.position = at + Vec3(arm.x, height * arm.rise, 0),
             .scale = {arm.width, height * arm.length, arm.width},
             .euler = {0, 0, arm.tilt}},
            green);
  }
}

// Builds a straight fence along x at depth z, with posts standing on y = 0 and single rails
// running the whole length. `from` must be below `to`, since the rail's length is their
// difference.
void Fence(platform::World& world, platform::Transform& parent, float z, float from, float to) {
  const auto wood = Textured(palette::desert::kFence, Surface::Wood, {1, 1}, "FenceWood");
  // The end is included, so -12 to 12 in steps of 2 gives 13 posts and the last closes the rails.
  // That relies on the steps adding up exactly in floating point; a spacing such as 0.1 could
  // round past the end and lose the last post.
  for (float x = from; x <= to; x += fence::kPostSpacing) {
    Catcher(world, parent, "FencePost", PrimitiveType::Box,
            {.position = {x, fence::kPostSize.y * 0.5f, z}, .scale = fence::kPostSize}, wood);
  }
  for (float y : fence::kRailHeights) {
    Catcher(world, parent, "FenceRail", PrimitiveType::Box,
            {.position = {(from + to) * 0.5f, y, z}, .scale = {to - from, fence::kRailHeight, fence::kRailDepth}},
            wood);
  }
}

// A container of corrugated steel: a frame round its door end, two doors with locking bars, and
// corner castings.
void Container(platform::World& world, platform::Transform& parent, const Vec3& centre, const Color& color) {
  const Vec3 size = container::kSize;
  // The one catcher of the container. The frame, corners, seam and bars below are shapes laid on
  // or just in front of its door end.
  Catcher(world, parent, "Container", PrimitiveType::Box, {.position = centre, .scale = size},
          Textured(color, Surface::CorrugatedSteel, container::kSidesTiling, "ContainerSteel"));
  // The frame takes the container's own colour mixed 35 percent towards black, so it stays matched
  // whatever colour is passed in.
  const auto frame = Textured(Lerp(color, Color::Black(), 0.35f), Surface::BrushedMetal, {1, 1}, "ContainerFrame");
  const auto dark = Paint(palette::dockyard::kContainerDoors);
  // Half of kProud in front of the end face, so a bar kProud thick has its back on the face and
  // its front 0.03 m out. Placed on the face itself, the bars would be half sunk in the steel.
  const Vec3 door = centre + Vec3(0, 0, container::kDoorZ - container::kProud * 0.5f);
  const float f = container::kFrame;
  // One sign serves both directions: it picks the left or right post and, in the same pass, the
  // bottom or top rail. Taking off the bar's width keeps the outer edges flush: (2.5 - 0.12) / 2 =
  // 1.19, plus half a bar is 1.25, the container's half width.
  for (float side : {-1.0f, 1.0f}) {
    Shape(world, parent, "ContainerPost", PrimitiveType::Box,
          {.position = door + Vec3(side * (size.x - f) * 0.5f, 0, 0), .scale = {f, size.y, container::kProud}}, frame);
    Shape(world, parent, "ContainerRail", PrimitiveType::Box,
          {.position = door + Vec3(0, side * (size.y - f) * 0.5f, 0), .scale = {size.x, f, container::kProud}}, frame);
    // With `side` choosing left or right and `end` bottom or top, the two loops place four
    // corners. They are centred on the face itself and 0.18 deep, so they stand out 0.09 m,
    // further than the frame.
    for (float end : {-1.0f, 1.0f}) {
      const Vec3 corner = centre + Vec3(side * (size.x - container::kCornerSize.x) * 0.5f,
                                        end * (size.y - container::kCornerSize.y) * 0.5f, container::kDoorZ);
      Shape(world, parent, "ContainerCorner", PrimitiveType::Box, {.position = corner, .scale = container::kCornerSize},
            dark);
    }
  }
  Shape(world, parent, "ContainerDoorSeam", PrimitiveType::Box, {.position = door, .scale = container::kSeamSize},
        dark);
  // The bars sit another kProud in front of the frame's centre, which brings them forward of the
  // door seam and lets them cross the rails visibly.
  for (float x : container::kLockBarX) {
    Shape(world, parent, "ContainerLockBar", PrimitiveType::Cylinder,
          {.position = door + Vec3(x, 0, -container::kProud),
           .scale = {container::kLockBarSize.x, container::kLockBarSize.y * 0.5f, container::kLockBarSize.z}},
          frame);
  }
}

// A cloth banner on a brass pole; the wall's catcher box stays where the flat banner was, its
// drawing swapped for the hanging cloth in front of it.
void Banner(platform::World& world, platform::Transform& parent, const Vec3& centre, const Color& color) {
  platform::GameObject& catcher = Catcher(world, parent, "Banner", PrimitiveType::Box,
                                          {.position = centre, .scale = interior::kBannerSize}, Paint(color));
  // Only the drawing is switched off; the object and its box stay. The pointer is used unchecked,
  // so this relies on Catcher giving its object a MeshRenderer.
  catcher.GetComponent<platform::MeshRenderer>()->SetEnabled(false);
  const Vec3 size = interior::kBannerSize;
  platform::GameObject& cloth =
      Shape(world, parent, "BannerCloth", PrimitiveType::Quad,
            {.position = centre - Vec3(0, 0, interior::kBannerClothInset), .scale = {size.x, size.y, 1}},
            Textured(color, Surface::Cloth, {3, 4}, "BannerCloth"));
  // Every banner gets the same mesh object, so it must not be altered for one of them; colour and
  // size come from the material and the scale.
  cloth.GetComponent<platform::MeshRenderer>()->SetMesh(HangingClothMesh());
  const auto brass = Textured(palette::interior::kBrass, Surface::BrushedMetal, {1, 1}, "Brass");
  // The cloth's top edge and the pole share this height and depth: 5.2 + 1.7 = 6.9 m up, in the
  // plane the cloth hangs from.
  const Vec3 pole = centre + Vec3(0, size.y * 0.5f, -interior::kBannerClothInset);
  const float poleLength = size.x + 2 * interior::kPoleOverhang;
  // The quarter turn about z lays the upright cylinder along x. Its length is 2.2 + 2 x 0.2 = 2.6
  // m, so it passes the cloth by 0.2 m on each side and the finials sit on its ends at 1.3 m from
  // the middle.
  Shape(world, parent, "BannerPole", PrimitiveType::Cylinder,
        {.position = pole,
         .scale = {interior::kPoleDiameter, poleLength * 0.5f, interior::kPoleDiameter},
         .euler = {0, 0, 90}},
        brass);
  for (float side : {-1.0f, 1.0f}) {
    Shape(world, parent, "BannerFinial", PrimitiveType::Sphere,
          {.position = pole + Vec3(side * poleLength * 0.5f, 0, 0), .scale = Vec3(interior::kFinialSize)}, brass);
  }
}

}  // namespace

// Sets up the shared parts with the desert's light and fog, then lays the ground and its drifts
// and adds dunes, rocks, sky, plants and the fence.
void BuildClassicModeDesert(platform::World& world, platform::Scene& scene) {
  platform::GameObject& root = BuildCommon(world, scene,
                                           {.top = palette::desert::kSkyTop,
                                            .horizon = palette::desert::kSkyHorizon,
                                            .bottom = palette::desert::kSkyBottom,
                                            .ambient = palette::desert::kAmbient,
                                            .fog = palette::desert::kFog,
                                            .fogStart = desert::kFogStart,
                                            .fogEnd = desert::kFogEnd,
                                            .sun = palette::desert::kSun,
                                            .sunIntensity = desert::kSunIntensity,
                                            .sunEuler = desert::kSunEuler});
  platform::Transform& at = root.transform();
  const auto sand = Textured(palette::desert::kSand, Surface::Sand, desert::kSandTiling, "Sand");
  const auto darkSand = Textured(palette::desert::kDarkSand, Surface::Sand, desert::kDuneTiling, "DarkSand");
  const auto rock = Textured(palette::desert::kRock, Surface::Sand, {1, 1}, "Rock");
  Ground(Catcher(world, at, "Sand", PrimitiveType::Box, {.position = desert::kSandCentre, .scale = desert::kSandSize},
                 sand));
  // Drifts of darker sand break up the flat ground; each lies a little above the last.
  for (int i = 0; i < static_cast<int>(std::size(desert::kDrifts)); ++i) {
    // Counting the lift from i + 1 raises even the first drift off the sand, whose top is at 0.
    // The turns run 0, 25, 50 and so on, so equal ellipses don't look repeated.
    Ground(Shape(world, at, "SandDrift", PrimitiveType::Cylinder,
                 {.position = desert::kDrifts[i] + Vec3(0, desert::kDriftLift * static_cast<float>(i + 1), 0),
                  .scale = desert::kDriftSize,
                  .euler = {0, desert::kDriftTurn * i, 0}},
                 darkSand));
  }
  // A sphere collider would take the dune's widest half as its radius and stand as an invisible
  // bubble over the targets in front; a box inside the mound catches shots at it instead.
  for (const Vec3& dune : desert::kDunes) {
    Shape(world, at, "Dune", PrimitiveType::Sphere, {.position = dune, .scale = desert::kDuneSize}, darkSand);
    // The core is 8.4 x 2.4 x 4.8 m and shares the dune's centre, so it rises 1.2 m above the
    // sand. A shot that enters the mound's thin rim or crest passes through the drawn surface
    // before it meets anything.
    InvisibleCatcher(world, at, "DuneCore", dune, desert::kDuneSize * desert::kDuneCoreShare);
  }
  for (const Vec3& stone : desert::kRocks) {
    Catcher(world, at, "Rock", PrimitiveType::Sphere,
            {.position = stone, .scale = desert::kRockSize, .euler = desert::kRockEuler}, rock);
  }
  DressSky(world, at,
           {.clouds = sky::kDesertClouds,
            .sun = sky::kDesertSun,
            .cloud = palette::desert::kCloud,
            .disc = palette::desert::kSunDisc,
            .halo = palette::desert::kSunHalo});
  for (const desert::CactusSpot& cactus : desert::kCacti) Cactus(world, at, cactus.at, cactus.height);
  const auto scrub = Textured(palette::desert::kScrub, Surface::Grass, {2, 1}, "Scrub");
  for (const Vec3& tuft : desert::kScrub) {
    Shape(world, at, "Scrub", PrimitiveType::Cone, {.position = tuft, .scale = desert::kScrubSize}, scrub);
  }
  Fence(world, at, desert::kFenceZ, desert::kFenceFrom, desert::kFenceTo);
}

// Sets up the shared parts with the hall's dim light, closes the room with six slabs, then
// furnishes the side walls, the back wall and the ceiling.
void BuildClassicModeInterior(platform::World& world, platform::Scene& scene) {
  platform::GameObject& root = BuildCommon(world, scene,
                                           {.top = palette::interior::kSkyDark,
                                            .horizon = palette::interior::kSkyHorizon,
                                            .bottom = palette::interior::kSkyDark,
                                            .ambient = palette::interior::kAmbient,
                                            .fog = palette::interior::kFog,
                                            .fogStart = interior::kFogStart,
                                            .fogEnd = interior::kFogEnd,
                                            .sun = palette::interior::kSun,
                                            .sunIntensity = interior::kSunIntensity,
                                            .sunEuler = interior::kSunEuler});
  platform::Transform& at = root.transform();
  const auto floor = Textured(palette::interior::kFloor, Surface::Planks, interior::kFloorTiling, "Floor");
  const auto wall = Textured(palette::interior::kWall, Surface::Cloth, interior::kWallTiling, "WallCloth");
  const auto trim = Textured(palette::interior::kTrim, Surface::Wood, {2, 1}, "Trim");
  const Vec3 floorSize{interior::kWidth, interior::kSlab, interior::kLength};
  const Vec3 sideWallSize{interior::kSlab, interior::kHeight, interior::kLength};
  const Vec3 endWallSize{interior::kWidth, interior::kHeight, interior::kSlab};
  const float wallY = interior::kHeight * 0.5f;
  Ground(
      Catcher(world, at, "Floor", PrimitiveType::Box, {.position = interior::kFloorCentre, .scale = floorSize}, floor));
  // The ceiling reuses the floor's size, so the two cover the same area, but wears the wall's
  // cloth.
  Catcher(world, at, "Ceiling", PrimitiveType::Box, {.position = interior::kCeilingCentre, .scale = floorSize}, wall);
  Catcher(world, at, "WallLeft", PrimitiveType::Box,
          {.position = {-interior::kSideWallX, wallY, interior::kCentreZ}, .scale = sideWallSize}, wall);
  Catcher(world, at, "WallRight", PrimitiveType::Box,
          {.position = {interior::kSideWallX, wallY, interior::kCentreZ}, .scale = sideWallSize}, wall);
  Catcher(world, at, "WallBack", PrimitiveType::Box,
          {.position = {0, wallY, interior::kBackWallZ}, .scale = endWallSize}, wall);
  Catcher(world, at, "WallFront", PrimitiveType::Box,
          {.position = {0, wallY, interior::kFrontWallZ}, .scale = endWallSize}, wall);
  Catcher(world, at, "Wainscot", PrimitiveType::Box,
          {.position = interior::kWainscotCentre, .scale = interior::kWainscotSize}, trim);
  // The sign mirrors the bays onto both side walls. It multiplies only x, so left and right stay
  // in step when a bay or shelf is moved.
  for (float side : {-1.0f, 1.0f}) {
    for (float z : interior::kBayZ) {
      for (float y : interior::kShelfHeights) {
        Catcher(world, at, "Shelf", PrimitiveType::Box,
                {.position = {side * interior::kShelfX, y, z}, .scale = interior::kShelfSize}, trim);
      }
      // Outside the shelf loop on purpose: one row of books for each bay, on its lowest shelf,
      // with a colour that depends on the side.
      Catcher(world, at, "Books", PrimitiveType::Box,
              {.position = {side * interior::kBooks.x, interior::kBooks.y, z}, .scale = interior::kBooksSize},
              Paint(Color::Hex(side < 0 ? palette::interior::kBooksLeftRgb : palette::interior::kBooksRightRgb)));
    }
  }
  for (int i = 0; i < interior::kBannerCount; ++i) {
    const Vec3 centre{interior::kFirstBannerX + interior::kBannerSpacing * i, interior::kBannerY, interior::kBannerZ};
    Banner(world, at, centre, Color::Hex(palette::interior::kBannerRgb[i]));
  }
  const auto brass = Textured(palette::interior::kBrass, Surface::BrushedMetal, {1, 1}, "Brass");
  const float ceiling = interior::kHeight;
  const float cordLength = ceiling - interior::kLampY;
  // The lamp's object also carries the light, so the glow and its source move together; shade and
  // cord are separate shapes placed from the same z.
  for (float z : interior::kLampZ) {
    platform::GameObject& lamp = Shape(world, at, "Lamp", PrimitiveType::Sphere,
                                       {.position = {0, interior::kLampY, z}, .scale = interior::kLampSize},
                                       Glow(palette::interior::kLampGlass, palette::interior::kLampEmission));
    // Raised by 0.35 x 0.5 = 0.175 m, less than the globe's radius of 0.25, so the shade and the
    // glass overlap and no gap shows between them.
    Shape(world, at, "LampShade", PrimitiveType::Cone,
          {.position = {0, interior::kLampY + interior::kLampSize.y * 0.35f, z}, .scale = interior::kShadeSize}, brass);
    // The cord starts at the lamp's centre, not its top, so its lower end is hidden in the globe:
    // centred at 7.5 and 1 m long, it runs from 7 up to the ceiling at 8.
    Shape(world, at, "LampCord", PrimitiveType::Cylinder,
          {.position = {0, interior::kLampY + cordLength * 0.5f, z},
           .scale = {interior::kCordDiameter, cordLength * 0.5f, interior::kCordDiameter}},
          trim);
    auto& light = lamp.AddComponent<platform::Light>();
    light.type = platform::LightType::Point;
    light.color = palette::interior::kLampLight;
    light.range = interior::kLampRange;
    light.intensity = interior::kLampIntensity;
  }
}

// Sets up the shared parts with the sea light, then builds outwards from the water and piers to
// the cargo, the cranes and the row of containers at the far end.
void BuildClassicModeDockyard(platform::World& world, platform::Scene& scene) {
  platform::GameObject& root = BuildCommon(world, scene,
                                           {.top = palette::dockyard::kSkyTop,
                                            .horizon = palette::dockyard::kSkyHorizon,
                                            .bottom = palette::dockyard::kSkyBottom,
                                            .ambient = palette::dockyard::kAmbient,
                                            .fog = palette::dockyard::kFog,
                                            .fogStart = dockyard::kFogStart,
                                            .fogEnd = dockyard::kFogEnd,
                                            .sun = palette::dockyard::kSun,
                                            .sunIntensity = dockyard::kSunIntensity,
                                            .sunEuler = dockyard::kSunEuler});
  platform::Transform& at = root.transform();
  // Ripples of the sand pattern read as wavelets at this scale.
  const auto water = Textured(palette::dockyard::kWater, Surface::Sand, dockyard::kWaterTiling, "Water");
  const auto deck = Textured(palette::dockyard::kDeck, Surface::Planks, dockyard::kDeckTiling, "Deck");
  const auto pylon = Textured(palette::dockyard::kPylon, Surface::Wood, {2, 1}, "Pylon");
  DressSky(world, at,
           {.clouds = sky::kDockyardClouds,
            .sun = sky::kDockyardSun,
            .cloud = palette::dockyard::kCloud,
            .disc = palette::dockyard::kSunDisc,
            .halo = palette::dockyard::kSunHalo});
  Ground(Catcher(world, at, "Water", PrimitiveType::Box,
                 {.position = dockyard::kWaterCentre, .scale = dockyard::kWaterSize}, water));
  Catcher(world, at, "Pier", PrimitiveType::Box, {.position = dockyard::kPierCentre, .scale = dockyard::kPierSize},
          deck);
  for (float x : dockyard::kPylonX) {
    // Steps of 4 from -5 give pylons at -5, -1, 3 and on to 23, eight in a row. The limit of 24 is
    // only a bound and holds no pylon itself.
    for (float z = dockyard::kFirstPylonZ; z <= dockyard::kLastPylonZ; z += dockyard::kPylonSpacing) {
      Catcher(world, at, "Pylon", PrimitiveType::Cylinder,
              {.position = {x, dockyard::kPylonY, z}, .scale = dockyard::kPylonSize}, pylon);
    }
  }
  Catcher(world, at, "SidePier", PrimitiveType::Box,
          {.position = dockyard::kSidePierCentre, .scale = dockyard::kSidePierSize}, deck);
  const auto crateWood = Textured(palette::dockyard::kCrate, Surface::Planks, {1, 1}, "Crate");
  for (const Vec3& crate : dockyard::kCrates) {
    Catcher(world, at, "Crate", PrimitiveType::Box,
            {.position = crate, .scale = dockyard::kCrateSize, .euler = dockyard::kCrateEuler}, crateWood);
  }
  const auto barrelSteel = Textured(palette::dockyard::kBarrel, Surface::BrushedMetal, {2, 1}, "Barrel");
  const auto hoop = Textured(palette::dockyard::kHoop, Surface::BrushedMetal, {2, 1}, "Hoop");
  for (const Vec3& barrel : dockyard::kBarrels) {
    Catcher(world, at, "Barrel", PrimitiveType::Cylinder, {.position = barrel, .scale = dockyard::kBarrelSize},
            barrelSteel);
    // The share is multiplied by the barrel's full height, 0.6 x 2 = 1.2 m, so 0.38 puts a hoop
    // 0.456 m from the centre and 0.144 m short of the barrel's end.
    for (float share : dockyard::kHoopHeights) {
      Shape(world, at, "BarrelHoop", PrimitiveType::Cylinder,
            {.position = barrel + Vec3(0, share * dockyard::kBarrelSize.y * 2, 0), .scale = dockyard::kHoopSize}, hoop);
    }
  }
  const auto craneSteel = Textured(palette::dockyard::kCrane, Surface::BrushedMetal, {4, 1}, "CraneSteel");
  // Jib and cable are placed at fractions of the tower's signed x, so both cranes reach towards
  // the middle without a separate case for the left one.
  for (float x : crane::kTowerX) {
    Catcher(world, at, "CraneTower", PrimitiveType::Box,
            {.position = {x, crane::kTowerY, crane::kZ}, .scale = crane::kTowerSize}, craneSteel);
    Catcher(world, at, "CraneJib", PrimitiveType::Box,
            {.position = {x * crane::kJibShare, crane::kJibY, crane::kZ}, .scale = crane::kJibSize}, craneSteel);
    // At 0.45 of the tower's x the cable lands under the inner part of the jib: for the tower at
    // 13 it hangs at 5.85, and the jib runs from 4.1 to 14.1.
    const Vec3 cable{x * crane::kCableShare, crane::kCableY, crane::kZ};
    Shape(world, at, "CraneCable", PrimitiveType::Cylinder, {.position = cable, .scale = crane::kCableSize},
          Paint(palette::dockyard::kCable));
    // Subtracting the cable's y scale, which is half its length, puts the hook at the cable's
    // lower end: 6.9 - 1.2 = 5.7 m.
    Shape(world, at, "CraneHook", PrimitiveType::Torus,
          {.position = cable - Vec3(0, crane::kCableSize.y, 0), .scale = crane::kHookSize, .euler = {90, 0, 0}},
          Paint(palette::dockyard::kCable));
  }
  // A row of shipping containers, some stacked, closes the pier; the sea shows beside and above.
  for (int i = 0; i < static_cast<int>(std::size(palette::dockyard::kContainerRgb)); ++i) {
    const float x = container::kFirstX + container::kSpacing * static_cast<float>(i);
    // Containers 1, 4, 7 and so on get two levels and the others one.
    const int height = i % container::kStackEvery == container::kStackedAt ? container::kStackedHeight : 1;
    for (int level = 0; level < height; ++level) {
      // Half a height lifts the lowest container onto y = 0 and each level adds a full one:
      // centres at 1.3 and 3.9 m, so the upper one rests on the lower.
      const Vec3 centre{x, container::kHeight * 0.5f + container::kHeight * static_cast<float>(level), container::kZ};
      // An upper container takes the colour three places further on, so container 1 has colour 1
      // below and colour 4 above in a list long enough. The remainder wraps the index round to the
      // start and keeps it inside the list.
      Container(world, at, centre,
                Color::Hex(palette::dockyard::kContainerRgb[(i + level * container::kColourStepPerLevel) %
                                                            std::size(palette::dockyard::kContainerRgb)]));
    }
  }
}

}  // namespace content
