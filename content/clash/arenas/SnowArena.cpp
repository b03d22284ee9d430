// RoundModeSnow: a mountain pass in deep snow. A frozen lake lies in a hollow between the
// duellists, rock ledges capped with snow rise on two sides, pines crowd the slopes of the pass, a
// log cabin shelters at its edge and snow-capped peaks close the valley beyond.
#include "clash/match/EnvironmentHandlerRoundMode.h"
#include "content/Palette.h"
#include "content/clash/arenas/ArenaKit.h"
#include "content/clash/arenas/Arenas.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/runtime/World.h"

namespace content {

namespace {

using clash::Boulder;
using clash::Rect;
using platform::PrimitiveType;
using platform::Transform;
using platform::Vec3;
namespace pal = palette::arena_snow;

// --- spawn pairs: the archers' feet --------------------------------------------------------------
// Flat snow; across the frozen lake; the player up on the near ledge; the opponent on the far one.
constexpr clash::SpawnPair kPairs[] = {{.player = {-10, 0, -7}, .opponent = {-8.5f, 0, 5.5f}},
                                       {.player = {5, 0, -8}, .opponent = {3, 0, 10}},
                                       {.player = {-4, 2.4f, -13}, .opponent = {-1, 0, 6.5f}},
                                       {.player = {14, 0, -1.5f}, .opponent = {10, 2, 13}}};

// --- light ---------------------------------------------------------------------------------------
constexpr Vec3 kSunEuler{34, -30, 0};  // a low morning sun from behind the player's right
constexpr float kSunIntensity = 1.15f;
// The peaks' centres stand roughly 89 to 125 units from the origin, between the fog's start and
// end, so they are hazed without vanishing. Moving either the peaks or the fog range needs a look
// at the other.
constexpr float kFogStart = 45;
constexpr float kFogEnd = 230;
constexpr SkyCloud kClouds[] = {{.at = {-34, 30, 95}, .size = {30, 7}}, {.at = {30, 34, 100}, .size = {34, 8}}};
constexpr Vec3 kSunAt{20, 30, 90};

// --- ground and the frozen lake ------------------------------------------------------------------
constexpr Rect kGround{.min = {-80, -80}, .max = {80, 80}};
constexpr float kSnowTile = 5;
// The second component of a Rect is z here, so the lake is 15 by 6.5. The same rectangle cuts the
// hole in the ground and sizes the ice, which keeps the two edges together.
constexpr Rect kLake{.min = {-3, -3}, .max = {12, 3.5f}};
constexpr float kIceTop = -0.8f;
constexpr float kIceDepth = 1;
struct Crack {
  Vec3 at;
  float length;
  float yaw;
};
// Each y is 0 because the height of the ice is added when the crack is placed. The ends should
// stay inside the lake: the second crack, 6 long at -50 degrees, already reaches z = -2.93 against
// the rim at -3.
constexpr Crack kCracks[] = {{.at = {1, 0, 0.5f}, .length = 5, .yaw = 30},
                             {.at = {7, 0, -1}, .length = 6, .yaw = -50},
                             {.at = {9.5f, 0, 2}, .length = 3, .yaw = 80}};
constexpr Vec3 kCrackSize{0.06f, 0.01f, 1};  // z from the length
// Snow heaped along the lake's rim, clear of the lobs across it, and ice slabs pushed up on it.
constexpr Vec3 kRimDrifts[] = {{-3.2f, -0.3f, -1},   {-2.6f, -0.3f, 3.4f}, {9, -0.3f, -3.3f},
                               {12.3f, -0.3f, 0.5f}, {8.5f, -0.3f, 3.8f},  {0, -0.3f, -3.3f}};
// Centred at y = -0.3 and 1.2 high, a heap runs from -0.9 to 0.3. It therefore starts below the
// ice at -0.8 and ends above the snow at 0, covering the step between them.
constexpr Vec3 kRimDriftSize{3.5f, 1.2f, 1.6f};
constexpr Vec3 kIceBlocks[] = {{10.8f, -0.55f, -2.2f}, {11.2f, -0.5f, 2.6f}, {-2.2f, -0.55f, 2.6f}};
// Before tilting, a block centred at -0.55 spans -0.85 to -0.25, so its foot is sunk a little into
// the ice and does not hover over it.
constexpr Vec3 kIceBlockSize{1.3f, 0.6f, 0.9f};

// --- the ledges: rock with snow on top ----------------------------------------------------------
struct Ledge {
  Rect rect;
  float top;
};
// Two spawn pairs stand on these ledges, the player at y = 2.4 and the opponent at y = 2. Changing
// a `top` or moving a rectangle means changing the matching feet in kPairs as well.
constexpr Ledge kLedges[] = {{.rect = {.min = {-7.5f, -16.5f}, .max = {-0.5f, -10.5f}}, .top = 2.4f},
                             {.rect = {.min = {6, 11}, .max = {15, 18}}, .top = 2}};
constexpr float kCapDepth = 0.3f;
constexpr float kCapOverhang = 0.2f;
constexpr float kRockTile = 2;
// `at` is the centre and `size` the full extent, so a rock's top is at.y + size.y / 2 before it is
// tilted.
struct Rock {
  Vec3 at;
  Vec3 size;
};
// Each centre is lower than half the rock's height, which buries the underside: the first spans
// -0.6 to 1.2. The x of a rock also sets its yaw, so sliding one sideways turns it too.
constexpr Rock kRocks[] = {{.at = {-8, 0.3f, -12}, .size = {2.2f, 1.8f, 2}},
                           {.at = {-0.2f, 0.4f, -16}, .size = {2, 2, 2.2f}},
                           {.at = {5.6f, 0.3f, 14}, .size = {2, 1.6f, 2.4f}},
                           {.at = {15.4f, 0.4f, 12}, .size = {2.4f, 2, 2}},
                           {.at = {-14, 0.2f, 0}, .size = {1.6f, 1.1f, 1.4f}},
                           {.at = {18, 0.2f, 5}, .size = {1.8f, 1.2f, 1.5f}},
                           {.at = {-5, 0.15f, 14}, .size = {1.2f, 0.8f, 1.1f}},
                           {.at = {16, 0.15f, -9}, .size = {1.4f, 0.9f, 1.2f}},
                           // heaped against the ledges' fronts, their tops under the ledges' tops
                           {.at = {-6.5f, 0.9f, -10.4f}, .size = {2.4f, 2.2f, 1.8f}},
                           {.at = {-3.2f, 0.7f, -10.3f}, .size = {2.8f, 1.8f, 1.6f}},
                           {.at = {-1, 1, -10.8f}, .size = {2, 2.4f, 2}},
                           {.at = {7.5f, 0.8f, 10.8f}, .size = {2.6f, 2, 1.8f}},
                           {.at = {11.5f, 0.6f, 10.7f}, .size = {3, 1.6f, 1.6f}},
                           {.at = {14.6f, 0.8f, 11.3f}, .size = {2, 2, 2}}};
constexpr float kRockCapShare = 0.35f;  // of the rock's height: the snow resting on it

// --- pines ---------------------------------------------------------------------------------------
struct Pine {
  Vec3 at;
  float height;
};
constexpr Pine kPines[] = {
    {.at = {-15, 0, 8}, .height = 6},      {.at = {-18, 0, 14}, .height = 8},   {.at = {-21, 0, 4}, .height = 7},
    {.at = {-20, 0, -3}, .height = 6.5f},  {.at = {-23, 0, -14}, .height = 8},  {.at = {-13, 0, -19}, .height = 5.5f},
    {.at = {19, 0, 9}, .height = 7},       {.at = {22, 0, 18}, .height = 9},    {.at = {23.5f, 0, -4}, .height = 6},
    {.at = {24, 0, -15}, .height = 8.5f},  {.at = {17, 0, -17}, .height = 5},   {.at = {-8, 0, 22}, .height = 7.5f},
    {.at = {0, 0, 26}, .height = 9},       {.at = {10, 0, 25}, .height = 8},    {.at = {-14, 0, 28}, .height = 9.5f},
    {.at = {18, 0, 30}, .height = 10},     {.at = {6, 0, -22}, .height = 6.5f}, {.at = {-4, 0, -24}, .height = 7},
    {.at = {-6.5f, 0, 14.5f}, .height = 4}};
// The tier formulas in PineTree are tuned to this count. Three tiers reach 0.99 of the pine's
// height, while a fourth would end at 1.17 of it.
constexpr int kPineTiers = 3;
constexpr float kPineWidthShare = 0.55f;  // of the height: the lowest tier's width
constexpr float kTrunkShare = 0.08f;

// --- the cabin at the edge of the pass -----------------------------------------------------------
constexpr Vec3 kCabinAt{-14, 0, 19};
constexpr float kCabinYaw = 28;
constexpr Vec3 kCabinSize{5, 2.6f, 4};
constexpr float kRoofPitch = 34;
constexpr float kRoofOverhang = 0.5f;
constexpr float kRoofDepth = 0.25f;
constexpr Vec3 kDoorSize{1, 1.8f, 0.06f};
constexpr Vec3 kWindowSize{0.9f, 0.7f, 0.06f};
// Relative to the cabin, the chimney runs from 2.9 to 4.7. Its foot is above the eaves at 2.6 but
// under the slope of the roof, so the open gap beneath it stays hidden.
constexpr Vec3 kChimney{1.4f, 3.8f, 0.8f};
constexpr Vec3 kChimneySize{0.6f, 1.8f, 0.6f};

// --- snowfall -----------------------------------------------------------------------------------
constexpr Vec3 kSnowfallAt{0, 9, 4};
// The disc covers all the spawn points. The farthest, on the near ledge at (-4, -13), is about
// 17.5 from its centre, so there is little room to shrink it.
constexpr float kSnowfallRadius = 18;
constexpr float kFlakeSpread = 8;  // degrees off straight down at the disc's rim
constexpr int kFlakes = 700;
constexpr float kFlakeLife = 9;
constexpr float kFlakeGravity = 0.02f;  // of the engine's gravity: flakes drift rather than fall

// --- the peaks beyond ----------------------------------------------------------------------------
struct Peak {
  Vec3 foot;
  float width;
  float height;
};
constexpr Peak kPeaks[] = {
    {.foot = {-55, -2, 105}, .width = 80, .height = 48}, {.foot = {5, -2, 125}, .width = 95, .height = 62},
    {.foot = {60, -2, 100}, .width = 75, .height = 44},  {.foot = {-85, -2, 40}, .width = 70, .height = 40},
    {.foot = {85, -2, 30}, .width = 70, .height = 38},   {.foot = {-40, -2, -80}, .width = 80, .height = 42},
    {.foot = {40, -2, -85}, .width = 80, .height = 46}};
constexpr float kSnowlineShare = 0.45f;  // of the peak's height: its white top
// The pass's walls: long snowy slopes either side of the play space.
constexpr Rock kSlopes[] = {{.at = {-38, -2, 10}, .size = {26, 14, 70}}, {.at = {40, -2, 10}, .size = {26, 13, 70}}};

// Light snow drifting down over the play space from a disc above it.
void Snowfall(platform::World& world, Transform& parent) {
  platform::GameObject& sky = world.CreateGameObject("Snowfall", &parent);
  sky.transform().SetLocalPosition(kSnowfallAt);
  sky.transform().SetLocalEulerAngles({90, 0, 0});  // the emitter's forward points down
  auto& flakes = sky.AddComponent<platform::ParticleSystem>();
  flakes.SetMaxParticles(kFlakes);
  flakes.shape = {.type = platform::ParticleShapeType::Cone, .radius = kSnowfallRadius, .angle = kFlakeSpread};
  flakes.startLifetime = {kFlakeLife * 0.7f, kFlakeLife};
  flakes.startSpeed = {0.8f, 1.4f};
  flakes.startSize = {0.12f, 0.22f};
  flakes.gravityModifier = kFlakeGravity;
  // Flakes already in the air keep their own paths in world space, whatever the emitter's
  // transform does afterwards.
  flakes.simulationSpace = platform::ParticleSimulationSpace::World;
  // About 78 flakes a second, each living 9 seconds at most, gives no more than 700 alive at once.
  // The rate thus stays within SetMaxParticles and the fall does not stall in bursts.
  flakes.emission.rateOverTime = static_cast<float>(kFlakes) / kFlakeLife;
  flakes.startColor = pal::kSnowflake;
  flakes.material = Sprite(pal::kSnowflake, Surface::Smoke, "Snowflake");
}

// `at` is the centre of the flattened sphere, not the surface it rests on, so callers work out the
// offset from the stone's own centre.
void SnowCap(platform::World& world, Transform& parent, const Vec3& at, const Vec3& size,
             const std::shared_ptr<platform::Material>& snow) {
  Shape(world, parent, "SnowCap", PrimitiveType::Sphere, {.position = at, .scale = size}, snow);
}

// Every measure is a share of the pine's height, so one number scales the whole tree. The
// materials come from the caller and are shared by all the pines.
void PineTree(platform::World& world, Transform& parent, const Pine& pine,
              const std::shared_ptr<platform::Material>& needles, const std::shared_ptr<platform::Material>& snow,
              const std::shared_ptr<platform::Material>& bark) {
  const float trunk = pine.height * kTrunkShare;
  Solid(world, parent, "PineTrunk", PrimitiveType::Cylinder,
        {.position = pine.at + Vec3(0, pine.height * 0.15f, 0), .scale = {trunk, pine.height * 0.15f, trunk}}, bark);
  for (int tier = 0; tier < kPineTiers; ++tier) {
    const float t = static_cast<float>(tier);
    // For a pine 10 high the tiers are 5.5, 4.125 and 2.75 wide, with bases at 1.8, 4.2 and 6.6
    // and tips at 6.3, 8.1 and 9.9. Each base lies below the tip of the tier under it, so no gap
    // shows.
    const float width = pine.height * kPineWidthShare * (1 - 0.25f * t);
    const float height = pine.height * (0.45f - 0.06f * t);
    const float base = pine.height * (0.18f + 0.24f * t);
    const Vec3 centre = pine.at + Vec3(0, base + height * 0.5f, 0);
    // Only the lowest tier goes through Solid. The reference needs both functions to have exactly
    // the same signature, and a call through it must pass every argument, as default ones do not
    // apply.
    auto& place = tier == 0 ? Solid : Shape;
    place(world, parent, "PineTier", PrimitiveType::Cone, {.position = centre, .scale = {width, height, width}},
          needles);
    // Snow settles on the upper half of each tier.
    const float cap = height * 0.45f;
    // A cone cut 45% down from its tip is 45% of its full width. The snow is 47% wide and raised
    // by 0.02, which keeps it just outside the needles so that the surfaces don't flicker through
    // each other.
    Shape(
        world, parent, "PineSnow", PrimitiveType::Cone,
        {.position = centre + Vec3(0, (height - cap) * 0.5f + 0.02f, 0), .scale = {width * 0.47f, cap, width * 0.47f}},
        snow);
  }
}

// The parts are placed in the cabin's own space, with the floor at y = 0, so kCabinAt and
// kCabinYaw move and turn the whole building together.
void Cabin(platform::World& world, Transform& parent, const std::shared_ptr<platform::Material>& snow) {
  platform::GameObject& cabin = world.CreateGameObject("Cabin", &parent);
  cabin.transform().SetLocalPosition(kCabinAt);
  cabin.transform().SetLocalEulerAngles({0, kCabinYaw, 0});
  Transform& at = cabin.transform();
  const auto logs = Textured(pal::kTrunk, Surface::Wood, {1, 4}, "Logs");
  Solid(world, at, "CabinWalls", PrimitiveType::Box, {.position = {0, kCabinSize.y * 0.5f, 0}, .scale = kCabinSize},
        logs);
  clash::GableRoof(world, at,
                   {.eaves = {0, kCabinSize.y, 0},
                    .width = kCabinSize.x,
                    .depth = kCabinSize.z,
                    .pitch = kRoofPitch,
                    .overhang = kRoofOverhang,
                    .thickness = kRoofDepth},
                   snow);
  const float halfDepth = kCabinSize.z * 0.5f;
  const auto dark = Paint(pal::kRockDark, "CabinDoor");
  // The door is centred on the front wall's face at z = -2. Half of its 0.06 thickness stands out,
  // so it is not coplanar with the logs; the window works the same way.
  Shape(world, at, "CabinDoor", PrimitiveType::Box,
        {.position = {-1, kDoorSize.y * 0.5f, -halfDepth}, .scale = kDoorSize}, dark);
  Shape(world, at, "CabinWindow", PrimitiveType::Box, {.position = {1.1f, 1.5f, -halfDepth}, .scale = kWindowSize},
        Glow(pal::kWindow, pal::kWindowGlow, "CabinWindow"));
  Solid(world, at, "Chimney", PrimitiveType::Box, {.position = kChimney, .scale = kChimneySize},
        Textured(pal::kRock, Surface::Sand, {1, 2}, "ChimneyStone"));
}

}  // namespace

// ArenaRoot must come first, since the scenery below hangs from the root it returns. Materials are
// made once ahead of the loops that share them, and the spawn pairs are added to the same root at
// the end.
void BuildRoundModeSnow(platform::World& world, platform::Scene& scene) {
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
  // Snow takes the sand's ripples as wind-blown crust.
  clash::GroundAround(world, at, kGround, kLake, 0, pal::kSnow, Surface::Sand, kSnowTile, ClashObjectType::Sand);
  const Vec3 lakeSize{kLake.max.x - kLake.min.x, kIceDepth, kLake.max.y - kLake.min.y};
  // The slab is drawn as ice but carries the Water type, just as the snow carries Sand. Code that
  // asks for the object type sees those and not the look.
  clash::Slab(world, at, "Ice", kLake, kIceTop, kIceDepth,
              clash::TiledOver(pal::kIce, Surface::BrushedMetal, lakeSize, 3, "Ice"), ClashObjectType::Water);
  const auto crack = Paint(pal::kIceCrack, "IceCrack");
  for (const Crack& line : kCracks) {
    // The strip is 0.01 high and its centre is raised by 0.005, so its underside rests on the ice
    // and its upper face is clear of it.
    Ground(Shape(world, at, "IceCrack", PrimitiveType::Box,
                 {.position = line.at + Vec3(0, kIceTop + 0.005f, 0),
                  .scale = {kCrackSize.x, kCrackSize.y, line.length},
                  .euler = {0, line.yaw, 0}},
                 crack));
  }
  const auto snow = Textured(pal::kSnow, Surface::Sand, {2, 2}, "Snow");
  const auto drift = Textured(pal::kSnowShade, Surface::Sand, {2, 1}, "SnowDrift");
  for (const Vec3& heap : kRimDrifts) {
    Shape(world, at, "SnowDrift", PrimitiveType::Sphere, {.position = heap, .scale = kRimDriftSize}, drift);
  }
  auto ice = Glass(pal::kIceBlock);
  for (const Vec3& block : kIceBlocks) {
    // The yaw comes from the block's x, so the slabs lie at different angles and yet are the same
    // in every build: x = 10.8 gives 162 degrees and x = -2.2 gives -33.
    Solid(world, at, "IceBlock", PrimitiveType::Box,
          {.position = block, .scale = kIceBlockSize, .euler = {8, block.x * 15, 14}}, ice);
  }

  const auto rock = Textured(pal::kRock, Surface::Sand, {1, 1}, "Rock");
  for (const Ledge& ledge : kLedges) {
    // The rock's height leaves out the snow. The first ledge is 2.4 - 0.3 = 2.1 high, and a slab
    // with its top at 2.1 and that same depth reaches exactly down to the ground at 0.
    const Vec3 size{ledge.rect.max.x - ledge.rect.min.x, ledge.top - kCapDepth, ledge.rect.max.y - ledge.rect.min.y};
    // Shadows are switched on through the object that Slab returns. The renderer is used without a
    // null test, so this relies on the slab having one.
    clash::Slab(world, at, "Ledge", ledge.rect, ledge.top - kCapDepth, size.y,
                clash::TiledOver(pal::kRock, Surface::Sand, {size.x, 1, size.z}, kRockTile, "LedgeRock"),
                ClashObjectType::Sand)
        .GetComponent<platform::MeshRenderer>()
        ->castShadows = true;
    // The overhang is added on all four sides, so the first ledge's 7 by 6 rock gets a cap of 7.4
    // by 6.4.
    const Rect cap{.min = ledge.rect.min - platform::Vec2(kCapOverhang),
                   .max = ledge.rect.max + platform::Vec2(kCapOverhang)};
    // The thin cap throws no shadow of its own: the rock under it draws the ledge's.
    clash::Slab(world, at, "LedgeSnow", cap, ledge.top, kCapDepth,
                clash::TiledOver(pal::kSnow, Surface::Sand, size, kSnowTile, "LedgeSnow"), ClashObjectType::Sand);
  }
  for (const Rock& stone : kRocks) {
    Boulder(world, at, {.position = stone.at, .scale = stone.size, .euler = {0, stone.at.x * 17, 6}}, rock);
    // The offset brings the cap's top level with the stone's. For a stone 2 high the cap is 0.7
    // high and its centre sits 0.65 above the stone's, which ends at 1.0, the stone's half height.
    SnowCap(world, at, stone.at + Vec3(0, stone.size.y * (0.5f - kRockCapShare * 0.5f), 0),
            {stone.size.x * 0.85f, stone.size.y * kRockCapShare, stone.size.z * 0.85f}, snow);
  }

  const auto needles = Textured(pal::kPine, Surface::Grass, {4, 2}, "Needles");
  const auto bark = Textured(pal::kTrunk, Surface::Wood, {1, 2}, "Bark");
  for (const Pine& pine : kPines) PineTree(world, at, pine, needles, snow, bark);
  Cabin(world, at, snow);

  const auto mountain = Textured(pal::kMountain, Surface::Sand, {3, 2}, "Mountain");
  const auto summit = Textured(pal::kSnow, Surface::Sand, {3, 2}, "Summit");
  for (const Peak& peak : kPeaks) {
    Ground(
        Shape(world, at, "Peak", PrimitiveType::Cone,
              {.position = peak.foot + Vec3(0, peak.height * 0.5f, 0), .scale = {peak.width, peak.height, peak.width}},
              mountain));
    const float cap = peak.height * kSnowlineShare;
    // Width and height shrink by the same share, so the white top has the same steepness as the
    // mountain and follows its sides.
    const float capWidth = peak.width * kSnowlineShare;
    // The tip is lifted by 0.05 and the width grown by 2% to hold the snow just outside the rock.
    // The peak 62 high and 95 wide gets a cap 27.9 high and about 43.6 wide.
    Ground(Shape(world, at, "PeakSnow", PrimitiveType::Cone,
                 {.position = peak.foot + Vec3(0, peak.height - cap * 0.5f + 0.05f, 0),
                  .scale = {capWidth * 1.02f, cap, capWidth * 1.02f}},
                 summit));
  }
  for (const Rock& slope : kSlopes) {
    // The slopes reuse the boulder shape at a great size, without yaw, tilt or cap. Their inner
    // sides come to x = -25 and x = 27, just outside the outermost pines at -23 and 24.
    Ground(Boulder(world, at, {.position = slope.at, .scale = slope.size}, snow));
  }
  Snowfall(world, at);
  clash::AddSpawnPairs(world, root, SceneNames::RoundModeSnow, kPairs);
}

}  // namespace content
