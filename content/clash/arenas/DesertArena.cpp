// RoundModeDesert: a sun-baked basin. Sand with a dry wash cut across it, two layered sandstone
// ledges, the broken colonnade and gateway of a ruined temple behind the far side, saguaro cacti,
// rocks and scrub, and dunes all round the horizon.
#include <cmath>
#include <iterator>

#include "clash/match/EnvironmentHandlerRoundMode.h"
#include "clash/projectiles/EnvObjectHit.h"
#include "content/Palette.h"
#include "content/clash/arenas/ArenaKit.h"
#include "content/clash/arenas/Arenas.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/runtime/World.h"

namespace content {

namespace {

using clash::Boulder;
using clash::Rect;
using platform::PrimitiveType;
using platform::Transform;
using platform::Vec3;
namespace pal = palette::arena_desert;

// --- spawn pairs: the archers' feet --------------------------------------------------------------
// Flat ground; across the wash; the opponent up on the far ledge; the player up on the near one.
constexpr clash::SpawnPair kPairs[] = {{.player = {-9, 0, -6.5f}, .opponent = {-11, 0, 6.5f}},
                                       {.player = {4, 0, -8.5f}, .opponent = {6.5f, 0, 8.5f}},
                                       {.player = {0.5f, 0, -3.5f}, .opponent = {-2, 2.2f, 12}},
                                       {.player = {10.5f, 2.8f, -13.5f}, .opponent = {6, 0, 6.5f}}};

// --- light ---------------------------------------------------------------------------------------
constexpr Vec3 kSunEuler{42, 28, 0};  // high and from behind the player's left shoulder
constexpr float kSunIntensity = 1.25f;
constexpr float kFogStart = 40;
constexpr float kFogEnd = 170;
constexpr SkyCloud kClouds[] = {{.at = {-28, 17, 70}, .size = {26, 6}},
                                {.at = {24, 21, 78}, .size = {30, 7}},
                                {.at = {2, 25, 85}, .size = {20, 4.5f}}};
constexpr Vec3 kSunAt{-16, 26, 72};

// --- ground --------------------------------------------------------------------------------------
constexpr Rect kGround{.min = {-70, -70}, .max = {70, 70}};
constexpr float kSandTile = 4;  // metres a repeat of the ripples
constexpr Rect kWash{.min = {-4, -2.2f}, .max = {13, 2.2f}};
constexpr float kWashFloor = -1.3f;
constexpr float kWashDepth = 1;
constexpr float kBankRun = 1.1f;  // how far in from the wash's edge each bank meets its bed
constexpr float kBankThickness = 0.3f;
// Stones lying along the wash's banks, and shingle on its floor.
constexpr Vec3 kBankStones[] = {{-3.4f, 0.05f, -2.6f}, {1.5f, 0, 2.7f}, {9.5f, 0.05f, -2.7f}, {12.2f, 0, 2.5f}};
constexpr Vec3 kBankStoneSize{1.4f, 0.7f, 1.1f};
constexpr Vec3 kShingle[] = {{-1.5f, -1.25f, 0.8f}, {2.8f, -1.25f, -1.1f}, {7.2f, -1.25f, 0.5f}, {11, -1.25f, -0.9f}};
constexpr Vec3 kShingleSize{0.8f, 0.3f, 0.6f};

// --- the ledges: tiers of sandstone, each inset from the one under it -----------------------------
struct Ledge {
  Rect base;
  float top;
};
constexpr Ledge kFarLedge{.base = {.min = {-6.4f, 9.6f}, .max = {2.4f, 18.4f}}, .top = 2.2f};
constexpr Ledge kNearLedge{.base = {.min = {7, -18}, .max = {15, -11}}, .top = 2.8f};
constexpr int kTiers = 3;
constexpr float kTierInset = 0.4f;
constexpr float kLedgeTile = 2.5f;
constexpr Vec3 kLedgeRocks[] = {{-6.8f, 0.2f, 12},     {2.6f, 0.3f, 16.5f}, {-4.5f, 0.2f, 19},
                                {15.4f, 0.3f, -13.5f}, {12, 0.2f, -18.6f},  {6.6f, 0.25f, -16}};
constexpr Vec3 kLedgeRockSize{1.8f, 1.2f, 1.5f};

// --- the ruined temple behind the far side -------------------------------------------------------
struct Column {
  float x;
  float height;  // of the shaft; the tall ones carry a capital
};
constexpr float kColonnadeZ = 24;
constexpr Column kColumns[] = {{.x = -12, .height = 5.5f}, {.x = -8, .height = 5.5f}, {.x = -4, .height = 2.6f},
                               {.x = 4, .height = 1.4f},   {.x = 8, .height = 5.5f},  {.x = 12, .height = 3.6f}};
constexpr float kIntactHeight = 5.5f;
constexpr float kShaftDiameter = 1.0f;
constexpr Vec3 kPlinthSize{1.5f, 0.5f, 1.5f};
constexpr Vec3 kCapitalSize{1.5f, 0.4f, 1.5f};
constexpr Vec3 kBeamFrom{-12, 0, kColonnadeZ};  // the architrave spans the first two columns
constexpr float kBeamLength = 5.5f;
constexpr Vec3 kBeamSize{0, 0.7f, 1.2f};  // x from the span
struct Drum {
  Vec3 at;
  float yaw;
};
constexpr Drum kFallenDrums[] = {{.at = {-0.5f, 0.5f, 25.5f}, .yaw = 70},
                                 {.at = {1.6f, 0.5f, 22.5f}, .yaw = 20},
                                 {.at = {5.5f, 0.5f, 27}, .yaw = 95}};
constexpr float kDrumLength = 0.9f;  // half, as a cylinder's scale
// A gateway of two piers under a lintel, off to the right, and blocks tumbled from it.
constexpr Vec3 kGateCentre{17, 0, 17};
constexpr float kGateYaw = -35;
constexpr float kGateHalfSpan = 2.1f;
constexpr Vec3 kPierSize{1.3f, 4.6f, 1.3f};
constexpr Vec3 kLintelSize{5.8f, 0.9f, 1.5f};
constexpr Vec3 kBlocks[] = {{14, 0.4f, 13.5f}, {15.2f, 0.35f, 12.6f}, {-15, 0.4f, 20}, {-13.8f, 1.15f, 20.3f}};
constexpr Vec3 kBlockSize{1.2f, 0.8f, 0.9f};
// A stretch of the temple's wall behind the players, half buried: each course shorter than the
// one under it, its broken end stepping down.
constexpr Vec3 kWallFoot{-6, 0, -22};
constexpr int kCourses = 3;
constexpr Vec3 kCourseSize{9, 0.75f, 1};
constexpr float kCourseShorter = 2.4f;
constexpr float kCourseShift = 0.9f;

// --- plants --------------------------------------------------------------------------------------
struct Cactus {
  Vec3 at;
  float height;
  float yaw;  // turns its arms to the views
};
constexpr Cactus kCacti[] = {
    {.at = {-5.5f, 0, 1.5f}, .height = 3.2f, .yaw = 10}, {.at = {-16, 0, 9}, .height = 4, .yaw = 40},
    {.at = {14.5f, 0, 6}, .height = 3.4f, .yaw = -35},   {.at = {-18.5f, 0, -3.5f}, .height = 2.8f, .yaw = 60},
    {.at = {16, 0, -6}, .height = 3.8f, .yaw = -70},     {.at = {-2.5f, 0, -17}, .height = 3, .yaw = 25}};
constexpr float kTrunkShare = 0.15f;  // of the height: the trunk's width
struct Arm {
  float side;   // -1 left, +1 right
  float rise;   // of the elbow, as a share of the height
  float reach;  // out from the trunk's axis
  float up;     // of the upright part, as a share of the height
};
constexpr Arm kArms[] = {{.side = 1, .rise = 0.42f, .reach = 0.55f, .up = 0.3f},
                         {.side = -1, .rise = 0.58f, .reach = 0.5f, .up = 0.22f}};
constexpr Vec3 kScrub[] = {{-7, 0, -3},  {11, 0, 11}, {-13, 0, 2},  {3, 0, 15},
                           {-3, 0, -11}, {13, 0, -2}, {-10, 0, 15}, {0, 0, -14}};
// A dry bush: two round clumps of twigs.
constexpr Vec3 kClumps[] = {{0, 0.18f, 0}, {0.42f, 0.12f, 0.22f}};  // sunk a little into the sand
constexpr float kClumpSizes[] = {0.75f, 0.52f};
constexpr float kClumpSquash = 0.6f;  // of its width: its height

// --- the horizon ---------------------------------------------------------------------------------
struct Mound {
  Vec3 at;
  Vec3 size;
};
constexpr Mound kDunes[] = {{.at = {-30, -3, 48}, .size = {40, 14, 22}}, {.at = {8, -3.5f, 58}, .size = {46, 16, 24}},
                            {.at = {38, -3, 40}, .size = {36, 13, 26}},  {.at = {-40, -3, 8}, .size = {26, 14, 40}},
                            {.at = {40, -3, -4}, .size = {28, 13, 40}},  {.at = {-20, -3, -40}, .size = {40, 12, 22}},
                            {.at = {22, -3, -44}, .size = {40, 14, 24}}, {.at = {-38, -3, 36}, .size = {22, 10, 18}},
                            {.at = {36, -3, 22}, .size = {20, 9, 16}}};
constexpr float kDuneCoreShare = 0.6f;

// A bank sloping from the wash's edge down to its bed: `inward` (along x or z) points from the
// edge into the wash, `length` runs along the edge.
void Bank(platform::World& world, Transform& parent, const Vec3& edge, const Vec3& inward, float length,
          const std::shared_ptr<platform::Material>& material) {
  const float drop = -kWashFloor;
  const float slope = std::sqrt(kBankRun * kBankRun + drop * drop);
  const Vec3 normal = glm::normalize(Vec3(0, kBankRun, 0) + inward * drop);
  const Vec3 middle = edge + inward * (kBankRun * 0.5f) + Vec3(0, -drop * 0.5f, 0) - normal * (kBankThickness * 0.5f);
  // The slope runs along the box's local z when the bank faces along z, along its local x otherwise.
  const bool alongZ = std::abs(inward.z) > 0;
  const Vec3 size = alongZ ? Vec3(length, kBankThickness, slope) : Vec3(slope, kBankThickness, length);
  clash::Land(world, parent, "WashBank", PrimitiveType::Box,
              {.position = middle,
               .scale = size,
               .euler = platform::math::EulerAngles(platform::math::FromToRotation({0, 1, 0}, normal))},
              material, ClashObjectType::Sand);
}

void Wash(platform::World& world, Transform& parent) {
  const Vec3 size{kWash.max.x - kWash.min.x, kWashDepth, kWash.max.y - kWash.min.y};
  clash::Slab(world, parent, "WashBed", kWash, kWashFloor, kWashDepth,
              clash::TiledOver(pal::kWashBed, Surface::Sand, size, kSandTile * 0.5f, "WashBed"), ClashObjectType::Sand);
  const auto bank = Textured(pal::kDune, Surface::Sand, {size.x / kSandTile, 1}, "WashBank");
  const float midX = (kWash.min.x + kWash.max.x) * 0.5f;
  const float midZ = (kWash.min.y + kWash.max.y) * 0.5f;
  Bank(world, parent, {midX, 0, kWash.min.y}, {0, 0, 1}, size.x, bank);
  Bank(world, parent, {midX, 0, kWash.max.y}, {0, 0, -1}, size.x, bank);
  Bank(world, parent, {kWash.min.x, 0, midZ}, {1, 0, 0}, size.z, bank);
  Bank(world, parent, {kWash.max.x, 0, midZ}, {-1, 0, 0}, size.z, bank);
}

void Tiers(platform::World& world, Transform& parent, const Ledge& ledge) {
  const float step = ledge.top / kTiers;
  for (int i = 0; i < kTiers; ++i) {
    const float inset = kTierInset * static_cast<float>(i);
    const Rect rect{.min = ledge.base.min + platform::Vec2(inset), .max = ledge.base.max - platform::Vec2(inset)};
    const Vec3 size{rect.max.x - rect.min.x, step, rect.max.y - rect.min.y};
    const platform::Color& color = i % 2 == 0 ? pal::kSandstone : pal::kSandstoneBand;
    clash::Slab(world, parent, "Ledge", rect, step * static_cast<float>(i + 1), step,
                clash::TiledOver(color, Surface::Sand, size, kLedgeTile, "Sandstone"), ClashObjectType::Sand)
        .GetComponent<platform::MeshRenderer>()
        ->castShadows = true;
  }
}

void Saguaro(platform::World& world, Transform& parent, const Cactus& cactus,
             const std::shared_ptr<platform::Material>& skin) {
  platform::GameObject& plant = world.CreateGameObject("Saguaro", &parent);
  plant.transform().SetLocalPosition(cactus.at);
  plant.transform().SetLocalEulerAngles({0, cactus.yaw, 0});
  Transform& local = plant.transform();
  const float width = cactus.height * kTrunkShare;
  Solid(world, local, "Cactus", PrimitiveType::Capsule,
        {.position = {0, cactus.height * 0.5f, 0}, .scale = {width, cactus.height * 0.5f, width}}, skin);
  for (const Arm& arm : kArms) {
    const float armWidth = width * 0.7f;
    const float elbowY = cactus.height * arm.rise;
    // A plain cylinder for the elbow: the rounded ends of the trunk and the arm hide its own.
    Shape(world, local, "CactusElbow", PrimitiveType::Cylinder,
          {.position = {arm.side * arm.reach * 0.5f, elbowY, 0},
           .scale = {armWidth, arm.reach * 0.5f, armWidth},
           .euler = {0, 0, 90}},
          skin);
    const float up = cactus.height * arm.up;
    Shape(world, local, "CactusArm", PrimitiveType::Capsule,
          {.position = {arm.side * arm.reach, elbowY + up * 0.5f, 0},
           .scale = {armWidth, up * 0.5f + armWidth * 0.25f, armWidth}},
          skin);
  }
}

void Ruins(platform::World& world, Transform& parent) {
  const auto stone = Textured(pal::kRuin, Surface::Sand, {1, 2}, "Limestone");
  const auto shade = Textured(pal::kRuinShade, Surface::Sand, {1, 1}, "LimestoneShade");
  for (const Column& column : kColumns) {
    const Vec3 foot{column.x, 0, kColonnadeZ};
    Solid(world, parent, "Plinth", PrimitiveType::Box,
          {.position = foot + Vec3(0, kPlinthSize.y * 0.5f, 0), .scale = kPlinthSize}, shade);
    Solid(world, parent, "Column", PrimitiveType::Cylinder,
          {.position = foot + Vec3(0, kPlinthSize.y + column.height * 0.5f, 0),
           .scale = {kShaftDiameter, column.height * 0.5f, kShaftDiameter}},
          stone);
    if (column.height < kIntactHeight) continue;
    Solid(world, parent, "Capital", PrimitiveType::Box,
          {.position = foot + Vec3(0, kPlinthSize.y + column.height + kCapitalSize.y * 0.5f, 0), .scale = kCapitalSize},
          shade);
  }
  const float beamY = kPlinthSize.y + kIntactHeight + kCapitalSize.y + kBeamSize.y * 0.5f;
  Solid(world, parent, "Architrave", PrimitiveType::Box,
        {.position = kBeamFrom + Vec3(kBeamLength * 0.5f - 0.75f, beamY, 0),
         .scale = {kBeamLength, kBeamSize.y, kBeamSize.z}},
        stone);
  for (const Drum& drum : kFallenDrums) {
    Solid(world, parent, "FallenDrum", PrimitiveType::Cylinder,
          {.position = drum.at, .scale = {kShaftDiameter, kDrumLength, kShaftDiameter}, .euler = {0, drum.yaw, 90}},
          stone);
  }
  platform::GameObject& gate = world.CreateGameObject("Gateway", &parent);
  gate.transform().SetLocalPosition(kGateCentre);
  gate.transform().SetLocalEulerAngles({0, kGateYaw, 0});
  for (float side : {-1.0f, 1.0f}) {
    Solid(world, gate.transform(), "GatePier", PrimitiveType::Box,
          {.position = {side * kGateHalfSpan, kPierSize.y * 0.5f, 0}, .scale = kPierSize}, stone);
  }
  Solid(world, gate.transform(), "GateLintel", PrimitiveType::Box,
        {.position = {0, kPierSize.y + kLintelSize.y * 0.5f, 0}, .scale = kLintelSize}, shade);
  for (const Vec3& block : kBlocks) {
    Solid(world, parent, "Block", PrimitiveType::Box, {.position = block, .scale = kBlockSize, .euler = {0, 25, 6}},
          shade);
  }
  for (int course = 0; course < kCourses; ++course) {
    const float c = static_cast<float>(course);
    Solid(world, parent, "RuinWall", PrimitiveType::Box,
          {.position = kWallFoot + Vec3(kCourseShift * c, kCourseSize.y * (c + 0.5f), 0),
           .scale = {kCourseSize.x - kCourseShorter * c, kCourseSize.y, kCourseSize.z}},
          course % 2 == 0 ? stone : shade);
  }
}

}  // namespace

void BuildRoundModeDesert(platform::World& world, platform::Scene& scene) {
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
  clash::GroundAround(world, at, kGround, kWash, 0, pal::kSand, Surface::Sand, kSandTile, ClashObjectType::Sand);
  Wash(world, at);
  const auto rock = Textured(pal::kRock, Surface::Sand, {1, 1}, "Rock");
  for (const Vec3& stone : kBankStones)
    Boulder(world, at, {.position = stone, .scale = kBankStoneSize, .euler = {0, 40, 8}}, rock);
  for (const Vec3& stone : kShingle)
    Boulder(world, at, {.position = stone, .scale = kShingleSize, .euler = {0, 70, 0}}, rock);

  Tiers(world, at, kFarLedge);
  Tiers(world, at, kNearLedge);
  for (const Vec3& stone : kLedgeRocks) {
    Boulder(world, at, {.position = stone, .scale = kLedgeRockSize, .euler = {0, stone.x * 20, 12}}, rock);
  }
  Ruins(world, at);

  const auto skin = Textured(pal::kCactus, Surface::Grass, {4, 1}, "Cactus");
  for (const Cactus& cactus : kCacti) Saguaro(world, at, cactus, skin);
  const auto scrub = Textured(pal::kScrub, Surface::Grass, {4, 2}, "Scrub");
  for (const Vec3& bush : kScrub) {
    for (std::size_t i = 0; i < std::size(kClumps); ++i) {
      Shape(
          world, at, "Scrub", PrimitiveType::Sphere,
          {.position = bush + kClumps[i], .scale = Vec3(kClumpSizes[i], kClumpSizes[i] * kClumpSquash, kClumpSizes[i])},
          scrub);
    }
  }
  const auto dune = Textured(pal::kDune, Surface::Sand, {6, 3}, "Dune");
  for (const Mound& mound : kDunes) {
    Ground(Shape(world, at, "Dune", PrimitiveType::Sphere, {.position = mound.at, .scale = mound.size}, dune));
    platform::GameObject& core = world.CreateGameObject("DuneCore", &at);
    core.transform().SetLocalPosition(mound.at);
    core.AddComponent<platform::BoxCollider>().SetSize(mound.size * kDuneCoreShare);
    core.AddComponent<EnvObjectHit>().type = ClashObjectType::Sand;
  }
  clash::AddSpawnPairs(world, root, SceneNames::RoundModeDesert, kPairs);
}

}  // namespace content
