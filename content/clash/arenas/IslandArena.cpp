// RoundModeIsland: a palm island in turquoise shallows. A white beach with a channel of shallow
// water to a sandbar islet, a reed hut on stilts with its deck, round thatched huts, a rock
// outcrop, a wooden jetty with a rowing boat, and palms leaning over the sand.
#include <cmath>

#include "clash/match/EnvironmentHandlerRoundMode.h"
#include "clash/projectiles/EnvObjectHit.h"
#include "content/Palette.h"
#include "content/clash/arenas/ArenaKit.h"
#include "content/clash/arenas/Arenas.h"
#include "content/clash/arenas/IsleMesh.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/runtime/World.h"

namespace content {

namespace {

using clash::Boulder;
using clash::Rect;
using platform::PrimitiveType;
using platform::Transform;
using platform::Vec2;
using platform::Vec3;
namespace pal = palette::arena_island;

// --- spawn pairs: the archers' feet --------------------------------------------------------------
// The open beach; across the channel to the islet; the opponent up on the stilt hut's deck; the
// player up on the rock outcrop.
constexpr clash::SpawnPair kPairs[] = {{.player = {0, 0, -13}, .opponent = {1.5f, 0, 0}},
                                       {.player = {5, 0, 2}, .opponent = {7, 0, 19.5f}},
                                       {.player = {-2.5f, 0, -12}, .opponent = {-7, 2, 2.6f}},
                                       {.player = {8.5f, 2.6f, -13}, .opponent = {1, 0, 5.5f}}};

// --- light ---------------------------------------------------------------------------------------
constexpr Vec3 kSunEuler{50, 20, 0};  // a high tropical sun from behind the player
constexpr float kSunIntensity = 1.3f;
constexpr float kFogStart = 50;
constexpr float kFogEnd = 200;
constexpr SkyCloud kClouds[] = {{.at = {-30, 16, 80}, .size = {28, 11}},
                                {.at = {14, 20, 90}, .size = {34, 13}},
                                {.at = {40, 13, 75}, .size = {22, 8}},
                                {.at = {-8, 26, 95}, .size = {26, 9}}};
// The drawn disc is placed apart from the light: changing kSunEuler does not move it, nor the
// other way round.
constexpr Vec3 kSunAt{-22, 30, 88};

// --- sea -----------------------------------------------------------------------------------------
constexpr Rect kSea{.min = {-80, -80}, .max = {80, 80}};
constexpr float kWaterTop = -0.6f;  // a channel this deep is a dip between the isles
constexpr float kWaterTile = 3;
constexpr Rect kReef{.min = {-36, -36}, .max = {36, 40}};  // the pale sandy shallows
// Half a unit of water stands over this bed and 5.4 over the deep one. The water slab is 1 thick
// and reaches down to -1.6, past this bed's top, but a shot from above still meets the water's top
// at -0.6 first.
constexpr float kShallowBed = -1.1f;
constexpr float kDeepBed = -6;

// --- land: ovals of sand sloping into the sea, walked on through boxes inside them -------------------
struct Isle {
  Vec2 centre;  // x, z
  // Half the oval's extent along x and z: the island's 17 by 15 round {-3, -4} spans x from -20 to
  // 14 and z from -19 to 11.
  Vec2 radii;
};
constexpr Isle kIsland{.centre = {-3, -4}, .radii = {17, 15}};
constexpr Isle kIslet{.centre = {6, 19}, .radii = {7, 5}};
constexpr float kShoreWidth = 2.2f;  // the beach slopes under the water over this
constexpr float kShoreDrop = 1;
constexpr float kSandTile = 4;
// Three boxes whose union covers most of an ellipse: the inscribed square and two crossing bars,
// as shares of the radii.
constexpr Vec2 kCover[] = {{0.707f, 0.707f}, {0.95f, 0.31f}, {0.31f, 0.95f}};

// --- the stilt hut: its deck is the opponent's ledge ----------------------------------------------
// The hut stands on the deck's left end; the opponent on the open boards to its right.
constexpr Rect kDeck{.min = {-14, 0.5f}, .max = {-5, 6}};
// The third spawn pair repeats this height as a plain number for the opponent's feet, so the two
// must change together. The stilts, hut walls, door, roof and ladder follow from it by themselves.
constexpr float kDeckTop = 2;
constexpr float kDeckDepth = 0.2f;
constexpr float kStiltInset = 0.2f;
constexpr float kStiltDiameter = 0.28f;
constexpr Rect kHutWalls{.min = {-13.6f, 1.2f}, .max = {-10.4f, 5.3f}};
constexpr float kHutHeight = 2.1f;
constexpr float kRoofPitch = 38;
constexpr Vec3 kDoorSize{0.9f, 1.6f, 0.06f};
constexpr Vec3 kLadderFoot{-5.6f, 0, -0.3f};
constexpr int kRungs = 6;
constexpr float kLadderLean = 18;  // degrees from upright
constexpr float kLadderWidth = 0.6f;

// --- round huts with cone roofs -------------------------------------------------------------------
constexpr Vec3 kRoundHuts[] = {{-12, 0, -14}, {10.5f, 0, 21.5f}};
constexpr float kHutRadius = 1.7f;
constexpr float kWallHeight = 2.2f;
// Wider than kHutRadius by 0.6, which is how far the thatch hangs out past the wall.
constexpr float kConeRadius = 2.3f;
constexpr float kConeHeight = 1.9f;

// --- the rock outcrop: the player's ledge -------------------------------------------------------------
constexpr Rect kOutcrop{.min = {6, -15.5f}, .max = {11.5f, -10.5f}};
// The player of the fourth spawn pair stands at this height, written there as a plain 2.6; change
// both together.
constexpr float kOutcropTop = 2.6f;
struct Rock {
  Vec3 at;
  Vec3 size;
};
// Boulders heaped round the outcrop's sides hide its block; their tops stay under its top.
constexpr Rock kRocks[] = {
    {.at = {6.1f, 1.0f, -12.2f}, .size = {2.6f, 2.8f, 3}},  {.at = {6.4f, 0.8f, -14.8f}, .size = {2.4f, 2.6f, 2.4f}},
    {.at = {11.6f, 1.0f, -13.6f}, .size = {2.6f, 3, 3.4f}}, {.at = {9, 1.0f, -15.8f}, .size = {6, 3, 2.4f}},
    {.at = {11.4f, 0.8f, -10.7f}, .size = {2.2f, 2.4f, 2}}, {.at = {8.2f, 0.6f, -10.4f}, .size = {3.6f, 2, 1.6f}},
    {.at = {-17, 0.1f, 0}, .size = {1.5f, 0.9f, 1.2f}},     {.at = {12.5f, -0.1f, 6}, .size = {1.8f, 1, 1.4f}},
    {.at = {1.5f, 0, 22.8f}, .size = {1.4f, 0.8f, 1.2f}}};

// --- the jetty and its boat ---------------------------------------------------------------------
constexpr Rect kJetty{.min = {12, -4.2f}, .max = {27, -1.8f}};
constexpr float kJettyTop = 0.35f;
constexpr float kPlankDepth = 0.18f;
constexpr float kPostSpacing = 2.5f;
constexpr float kPostDiameter = 0.24f;
// Just under the shallows' bed at -1.1, so that the posts end in the sea floor and not above it.
constexpr float kPostBottom = -1.2f;
constexpr float kPostProud = 0.35f;  // above the deck
// The hull is 0.9 high, so it spans y from -0.75 to 0.15 and dips 0.15 below the water's top at
// -0.6. Its side stays 0.75 clear of the jetty's near edge.
constexpr Vec3 kBoatAt{21, -0.3f, -5.6f};
constexpr Vec3 kHullSize{3.4f, 0.9f, 1.3f};
constexpr Vec3 kSeatSize{0.25f, 0.06f, 1.1f};

// --- palms ---------------------------------------------------------------------------------------
struct Palm {
  Vec3 at;
  float height;
  // Degrees about y, counted from +z: 0 bends the trunk towards +z, and 80 almost straight towards
  // +x.
  float leanYaw;  // the way its trunk bends
};
constexpr Palm kPalms[] = {
    {.at = {-17, 0, -6}, .height = 6.5f, .leanYaw = -70}, {.at = {-15.5f, 0, 3}, .height = 7, .leanYaw = -100},
    {.at = {-6, 0, 8}, .height = 6, .leanYaw = 10},       {.at = {9, 0, -4}, .height = 6.5f, .leanYaw = 80},
    {.at = {11, 0, 3}, .height = 7.5f, .leanYaw = 60},    {.at = {-10, 0, -17}, .height = 6, .leanYaw = 200},
    {.at = {4, 0, -16}, .height = 5.5f, .leanYaw = 160},  {.at = {3, 0, 21}, .height = 6.5f, .leanYaw = -20},
    {.at = {8.5f, 0, 23}, .height = 7, .leanYaw = 30}};
constexpr int kTrunkSegments = 6;
constexpr float kTrunkDiameter = 0.38f;
constexpr float kLeanPerSegment = 0.16f;  // of a segment's length, growing up the trunk
// Keep this even: droop and leaf colour alternate by index, and an odd count would put two alike
// side by side where the ring closes.
constexpr int kFronds = 10;
constexpr Vec3 kFrondSize{0.6f, 0.05f, 2.8f};
constexpr float kFrondDroop[] = {14, 40};  // in turn: the upper fronds arch out, the lower ones hang
constexpr int kCoconuts = 3;
constexpr float kCoconutSize = 0.3f;

// What is seen and what is stood on are built apart: one smooth mesh for the eye, and plain boxes
// without a renderer for feet and projectiles. Both take their size from the isle's radii, so a
// changed oval keeps them together.
void SandIsle(platform::World& world, Transform& parent, const Isle& isle) {
  // The box is only a carrier whose mesh is swapped below. Its scale is left alone because
  // IsleMesh gets the radii in full, and the material repeats once because the tile size goes to
  // the mesh as well.
  platform::GameObject& land =
      Shape(world, parent, "Beach", PrimitiveType::Box, {.position = {isle.centre.x, 0, isle.centre.y}},
            Textured(pal::kBeach, Surface::Sand, {1, 1}, "Beach"));
  Ground(land).GetComponent<platform::MeshRenderer>()->SetMesh(
      clash::IsleMesh({.radii = isle.radii, .shoreWidth = kShoreWidth, .shoreDrop = kShoreDrop, .tile = kSandTile}));
  for (const Vec2& share : kCover) {
    // The squares of each share pair add up to just under 1 (0.95 and 0.31 give 0.9986), which
    // keeps the box's corners on or inside the oval. A larger share would leave invisible ground
    // standing out over the water.
    const Vec2 half = isle.radii * share;
    platform::GameObject& ground = world.CreateGameObject("BeachGround", &parent);
    // A box 1 high centred at -0.5 has its top at 0, the height of the archers' feet on the beach.
    ground.transform().SetLocalPosition({isle.centre.x, -0.5f, isle.centre.y});
    ground.AddComponent<platform::BoxCollider>().SetSize({half.x * 2, 1, half.y * 2});
    ground.AddComponent<EnvObjectHit>().type = ClashObjectType::Sand;
  }
}

void StiltHut(platform::World& world, Transform& parent) {
  const auto planks = Textured(pal::kPlank, Surface::Planks, {3, 3}, "Planks");
  const auto stilt = Textured(pal::kStilt, Surface::Wood, {1, 2}, "Stilt");
  clash::Slab(world, parent, "HutDeck", kDeck, kDeckTop, kDeckDepth, planks, ClashObjectType::Sand)
      .GetComponent<platform::MeshRenderer>()
      ->castShadows = true;
  // A cylinder's y scale is half its height, so this one value serves as both scale and centre:
  // 0.9 makes a stilt from the sand at 0 up to 1.8, the underside of the deck.
  const float stiltHalf = (kDeckTop - kDeckDepth) * 0.5f;
  // Three rows along x and two along z, at -13.8, -9.5 and -5.2 by 0.7 and 5.8. The inset is more
  // than half a stilt's thickness, so none sticks out past the deck's edge.
  for (float x : {kDeck.min.x + kStiltInset, (kDeck.min.x + kDeck.max.x) * 0.5f, kDeck.max.x - kStiltInset}) {
    for (float z : {kDeck.min.y + kStiltInset, kDeck.max.y - kStiltInset}) {
      Solid(world, parent, "Stilt", PrimitiveType::Cylinder,
            {.position = {x, stiltHalf, z}, .scale = {kStiltDiameter, stiltHalf, kStiltDiameter}}, stilt);
    }
  }
  const Vec2 centre = (kHutWalls.min + kHutWalls.max) * 0.5f;
  const Vec2 extent = kHutWalls.max - kHutWalls.min;
  Solid(world, parent, "HutWalls", PrimitiveType::Box,
        {.position = {centre.x, kDeckTop + kHutHeight * 0.5f, centre.y}, .scale = {extent.x, kHutHeight, extent.y}},
        Textured(pal::kHutWall, Surface::Cloth, {4, 2}, "Reed"));
  // Centred on the wall's near face, so half of its 0.06 thickness stands out. Set flush, the two
  // surfaces would share a plane and flicker.
  Shape(world, parent, "HutDoor", PrimitiveType::Box,
        {.position = {centre.x, kDeckTop + kDoorSize.y * 0.5f, kHutWalls.min.y}, .scale = kDoorSize},
        Paint(pal::kDoorway, "Doorway"));
  // The eaves are the middle of the wall tops, at 2 + 2.1 = 4.1, and the ridge runs along x, over
  // the hut's shorter side of 3.2.
  clash::GableRoof(world, parent,
                   {.eaves = {centre.x, kDeckTop + kHutHeight, centre.y},
                    .width = extent.x,
                    .depth = extent.y,
                    .pitch = kRoofPitch,
                    .overhang = 0.6f,
                    .thickness = 0.3f},
                   Textured(pal::kThatch, Surface::Grass, {3, 2}, "Thatch"));
  // A ladder up the deck's front corner, leaning out from it.
  const float length = kDeckTop / std::cos(glm::radians(kLadderLean));
  const Vec3 middle = kLadderFoot + Vec3(0, kDeckTop * 0.5f, kDeckTop * 0.5f * std::tan(glm::radians(kLadderLean)));
  for (float side : {-0.5f, 0.5f}) {
    Shape(world, parent, "LadderRail", PrimitiveType::Box,
          {.position = middle + Vec3(side * kLadderWidth, 0, 0),
           .scale = {0.07f, length, 0.07f},
           .euler = {-kLadderLean, 0, 0}},
          stilt);
  }
  for (int rung = 1; rung <= kRungs; ++rung) {
    // Dividing by one more than the count leaves out both ends: six rungs sit at 1/7 to 6/7 of the
    // height, with none on the sand and none level with the deck.
    const float share = static_cast<float>(rung) / (kRungs + 1);
    Shape(world, parent, "LadderRung", PrimitiveType::Box,
          {.position = kLadderFoot + Vec3(0, kDeckTop * share, kDeckTop * share * std::tan(glm::radians(kLadderLean))),
           .scale = {kLadderWidth, 0.05f, 0.06f}},
          stilt);
  }
}

void RoundHut(platform::World& world, Transform& parent, const Vec3& at) {
  platform::GameObject& hut = world.CreateGameObject("RoundHut", &parent);
  hut.transform().SetLocalPosition(at);
  // The doorway looks in towards the middle of the island.
  hut.transform().SetLocalEulerAngles({0, glm::degrees(std::atan2(-at.x, -at.z)), 0});
  Transform& local = hut.transform();
  Solid(world, local, "HutWall", PrimitiveType::Cylinder,
        {.position = {0, kWallHeight * 0.5f, 0}, .scale = {kHutRadius * 2, kWallHeight * 0.5f, kHutRadius * 2}},
        Textured(pal::kHutWall, Surface::Cloth, {6, 2}, "Reed"));
  // Lowered by 0.15 so that the cone's base, at 2.05, comes down over the wall's top at 2.2 and
  // leaves no gap under the thatch.
  Solid(world, local, "HutRoof", PrimitiveType::Cone,
        {.position = {0, kWallHeight + kConeHeight * 0.5f - 0.15f, 0},
         .scale = {kConeRadius * 2, kConeHeight, kConeRadius * 2}},
        Textured(pal::kThatch, Surface::Grass, {6, 1}, "Thatch"));
  // The wall is round and the door flat. Its front stands 0.03 proud in the middle and about 0.09
  // at the sides, while its back at 1.63 still lies just inside the wall there, so no daylight
  // shows behind it.
  Shape(world, local, "HutDoor", PrimitiveType::Box,
        {.position = {0, kDoorSize.y * 0.5f, kHutRadius - 0.02f}, .scale = {kDoorSize.x, kDoorSize.y, 0.1f}},
        Paint(pal::kDoorway, "Doorway"));
}

void Jetty(platform::World& world, Transform& parent) {
  const auto planks = Textured(pal::kPlank, Surface::Planks, {6, 1}, "JettyPlanks");
  const auto post = Textured(pal::kStilt, Surface::Wood, {1, 2}, "JettyPost");
  clash::Slab(world, parent, "Jetty", kJetty, kJettyTop, kPlankDepth, planks, ClashObjectType::Sand)
      .GetComponent<platform::MeshRenderer>()
      ->castShadows = true;
  // Half the post's full length, as a cylinder's y scale: 0.35 + 0.35 + 1.2 = 1.9 gives 0.95, a
  // post from -1.2 up to 0.7.
  const float postHalf = (kJettyTop + kPostProud - kPostBottom) * 0.5f;
  // Starts 1 in from the landward end and stops at the last step that fits: x = 13, 15.5, 18,
  // 20.5, 23 and 25.5. Lengthening the jetty adds posts by itself.
  for (float x = kJetty.min.x + 1; x <= kJetty.max.x; x += kPostSpacing) {
    for (float z : {kJetty.min.y, kJetty.max.y}) {
      Solid(world, parent, "JettyPost", PrimitiveType::Cylinder,
            {.position = {x, kPostBottom + postHalf, z}, .scale = {kPostDiameter, postHalf, kPostDiameter}}, post);
    }
  }
  Shape(world, parent, "Boat", PrimitiveType::Sphere, {.position = kBoatAt, .scale = kHullSize},
        Textured(pal::kStilt, Surface::Planks, {1, 3}, "Hull"));
  Shape(world, parent, "BoatSeat", PrimitiveType::Box,
        {.position = kBoatAt + Vec3(0, kHullSize.y * 0.35f, 0), .scale = kSeatSize}, planks);
}

// Builds in the tree's own turned space, where the trunk always bends towards +z. `foot` climbs
// segment by segment and ends at the crown, from which the fronds and coconuts are then placed;
// the trunk therefore has to come first.
void PalmTree(platform::World& world, Transform& parent, const Palm& palm,
              const std::shared_ptr<platform::Material>& bark, const std::shared_ptr<platform::Material>& leaf,
              const std::shared_ptr<platform::Material>& leafDark, const std::shared_ptr<platform::Material>& nut) {
  platform::GameObject& tree = world.CreateGameObject("Palm", &parent);
  tree.transform().SetLocalPosition(palm.at);
  tree.transform().SetLocalEulerAngles({0, palm.leanYaw, 0});
  Transform& local = tree.transform();
  // Each segment leans further along +z than the one below it: a trunk curving out of the sand.
  const float segment = palm.height / kTrunkSegments;
  Vec3 foot{0, 0, 0};
  for (int i = 0; i < kTrunkSegments; ++i) {
    // Sideways run per unit of rise, from 0.16 in the lowest segment to 0.96 in the top one, or
    // about 9 to 44 degrees from upright.
    const float lean = kLeanPerSegment * static_cast<float>(i + 1);
    const Vec3 up = glm::normalize(Vec3(0, 1, lean));
    // Each segment is thinner by 5% of the base width: 0.38 at the sand, 0.285 under the crown.
    // Beyond 20 segments this would reach zero.
    const float width = kTrunkDiameter * (1 - 0.05f * static_cast<float>(i));
    // A y scale of 0.55 makes the cylinder 1.1 segments long. The overlap fills the wedge that
    // opens between two segments of different lean. The x angle must match `up`, or the pieces no
    // longer follow the curve.
    Solid(world, local, "PalmTrunk", PrimitiveType::Cylinder,
          {.position = foot + up * (segment * 0.5f),
           .scale = {width, segment * 0.55f, width},
           .euler = {glm::degrees(std::atan(lean)), 0, 0}},
          bark);
    foot += up * segment;
  }
  for (int i = 0; i < kFronds; ++i) {
    // Fronds stand 36 degrees apart, from 10 round to 334.
    const float yaw = 360.0f * static_cast<float>(i) / kFronds + 10;
    const float droop = kFrondDroop[i % 2];
    // Each frond grows from the crown outwards along its own droop.
    const Vec3 along = platform::math::Euler(droop, yaw, 0) * Vec3(0, 0, kFrondSize.z * 0.5f);
    Shape(world, local, "PalmFrond", PrimitiveType::Box,
          {.position = foot + along, .scale = kFrondSize, .euler = {droop, yaw, 0}}, i % 2 == 0 ? leaf : leafDark);
  }
  for (int i = 0; i < kCoconuts; ++i) {
    // The step of 120 degrees fits kCoconuts at 3; a fourth nut would land on the first.
    const Vec3 out = platform::math::Euler(0, 120.0f * static_cast<float>(i), 0) * Vec3(0, 0, 0.22f);
    Shape(world, local, "Coconut", PrimitiveType::Sphere,
          {.position = foot + out + Vec3(0, -0.3f, 0), .scale = Vec3(kCoconutSize)}, nut);
  }
}

}  // namespace

void BuildRoundModeIsland(platform::World& world, platform::Scene& scene) {
  platform::GameObject& root = clash::ArenaRoot(
      world, scene,
      {.top = pal::kSkyTop,
       .horizon = pal::kSkyHorizon,
       .bottom = pal::kSkyBottom,
       .ambient = pal::kAmbient,
       .fog = pal::kFog,
       .fogStart = kFogStart,
       .fogEnd = kFogEnd,
       .sun = pal::kSun,
       .sunIntensity = kSunIntensity,
       .sunEuler = kSunEuler},
      {.clouds = kClouds, .sun = kSunAt, .cloud = pal::kCloud, .disc = pal::kSunDisc, .halo = pal::kSunHalo});
  Transform& at = root.transform();
  // Only x and z matter here, for the tiling; the slab's thickness is passed to Slab separately.
  const Vec3 seaSize{kSea.max.x - kSea.min.x, 1, kSea.max.y - kSea.min.y};
  auto water = clash::TiledOver(pal::kShallows, Surface::Sand, seaSize, kWaterTile, "Water");
  // See-through, so that the pale shallows and the dark deep bed show from above and colour the
  // sea by its depth.
  water->SetTransparent(true);
  clash::Slab(world, at, "Water", kSea, kWaterTop, 1, water, ClashObjectType::Water);
  const Vec3 reefSize{kReef.max.x - kReef.min.x, 1, kReef.max.y - kReef.min.y};
  clash::Slab(world, at, "Shallows", kReef, kShallowBed, 1,
              clash::TiledOver(pal::kWetSand, Surface::Sand, reefSize, kSandTile, "SeaFloor"), ClashObjectType::Sand);
  // Lies under the whole sea, reef included, and counts as water although it is the bottom. Plain
  // paint needs no tiling.
  clash::Slab(world, at, "DeepSea", kSea, kDeepBed, 1, Paint(pal::kSea, "DeepSea"), ClashObjectType::Water);
  SandIsle(world, at, kIsland);
  SandIsle(world, at, kIslet);

  StiltHut(world, at);
  for (const Vec3& hut : kRoundHuts) RoundHut(world, at, hut);
  const Vec3 outcropSize{kOutcrop.max.x - kOutcrop.min.x, kOutcropTop, kOutcrop.max.y - kOutcrop.min.y};
  const auto rock = Textured(pal::kRock, Surface::Sand, {1, 1}, "Rock");
  // The extra 0.5 of depth sinks the block's foot to -0.5, below the beach, while its top stays at
  // 2.6.
  clash::Slab(world, at, "Outcrop", kOutcrop, kOutcropTop, kOutcropTop + 0.5f,
              clash::TiledOver(pal::kRock, Surface::Sand, outcropSize, 2, "OutcropRock"), ClashObjectType::Sand)
      .GetComponent<platform::MeshRenderer>()
      ->castShadows = true;
  for (const Rock& stone : kRocks) {
    // The yaw comes from the rock's own z, so neighbours are turned differently without a stored
    // angle, and the same way on each build. Moving a rock along z also turns it.
    Boulder(world, at, {.position = stone.at, .scale = stone.size, .euler = {0, stone.at.z * 23, 9}}, rock);
  }
  Jetty(world, at);

  // Made once here and shared by all the palms, so a change to one of these materials shows on
  // every tree.
  const auto bark = Textured(pal::kPalmTrunk, Surface::Wood, {2, 1}, "PalmBark");
  const auto leaf = Textured(pal::kPalmLeaf, Surface::Grass, {1, 3}, "PalmLeaf");
  const auto leafDark = Textured(pal::kPalmLeafDark, Surface::Grass, {1, 3}, "PalmLeafDark");
  const auto nut = Paint(pal::kCoconut, "Coconut");
  for (const Palm& palm : kPalms) PalmTree(world, at, palm, bark, leaf, leafDark, nut);
  clash::AddSpawnPairs(world, root, SceneNames::RoundModeIsland, kPairs);
}

}  // namespace content
