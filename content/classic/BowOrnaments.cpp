/*
 * Decorates an already built bow with primitive shapes, hung from the transforms and drawn with
 * the materials that a BowFrame lends. AddBowFeature is the way in and hands the frame to one
 * builder, which places its shapes in the local space of the bow root, a segment pivot or a tip,
 * so they follow whatever that parent does. Places along a limb are shares of the segment length,
 * while parts on the grip and tips use fixed sizes. The builders keep no state and do not read
 * each other's shapes, so features can be added in any order.
 */
#include "content/classic/BowOrnaments.h"

#include <string>

#include "content/classic/SceneryKit.h"
#include "platform/object/Transform.h"

namespace content {
namespace {

using platform::PrimitiveType;
using platform::Vec3;

// The order must match the limb index of BowFrame's segments and tips. Multiplying a y offset or a
// turn about x by the sign mirrors it across the grip.
constexpr float kSides[] = {1.0f, -1.0f};  // the upper limb, then the lower

// Cord wound round the grip.
void Wraps(platform::World& world, const BowFrame& f) {
  for (float y : {-0.06f, -0.035f, -0.01f, 0.015f, 0.04f}) {
    Shape(world, *f.bow, "Wrap", PrimitiveType::Torus, {.position = {0, y, -0.01f}, .scale = Vec3(0.085f)}, f.accent);
  }
}

// A fan of feathers along each outer segment, sweeping out towards the tip.
void Feathers(platform::World& world, const BowFrame& f) {
  for (int limb = 0; limb < 2; ++limb) {
    const float side = kSides[limb];
    for (int i = 0; i < 4; ++i) {
      // From the first feather to the last, the place moves from 0.2 to 0.86 of the segment, the
      // length shrinks from 0.26 to 0.17 and the tilt grows from 30 to 54 degrees.
      const float along = 0.2f + 0.22f * static_cast<float>(i);
      const float length = 0.26f - 0.03f * static_cast<float>(i);
      Shape(world, *f.segments[limb][1], "Feather", PrimitiveType::Sphere,
            {.position = {0, side * along * f.segment, f.thickness * 0.5f + length * 0.35f},
             .scale = {0.015f, 0.07f, length},
             .euler = {side * (-30.0f - 8.0f * static_cast<float>(i)), 0, 0}},
            i % 2 ? f.trim : f.accent);
    }
  }
}

// Four jointed legs a side, spreading from the riser.
void Legs(platform::World& world, const BowFrame& f) {
  constexpr float kFemur = 0.12f;
  constexpr float kTibia = 0.14f;
  for (float across : {1.0f, -1.0f}) {
    for (int i = 0; i < 4; ++i) {
      // Gives 45, 75, 105 and 135 degrees, so two legs rise above the horizontal and two drop
      // below it.
      const float spread = 45.0f + 30.0f * static_cast<float>(i);  // from straight up
      platform::GameObject& hip = world.CreateGameObject("Leg", f.bow);
      hip.transform().SetLocalEulerAngles({0, 0, -across * spread});
      // A box is placed by its centre, so half the length puts its near end on the hip pivot.
      Shape(world, hip.transform(), "Femur", PrimitiveType::Box,
            {.position = {0, kFemur * 0.5f, 0.01f}, .scale = {0.015f, kFemur, 0.015f}}, f.limb);
      // The knee is a child of the hip, so it inherits the leg's spread and its position is simply
      // the far end of the femur.
      platform::GameObject& knee = world.CreateGameObject("Knee", &hip.transform());
      knee.transform().SetLocalPosition({0, kFemur, 0.01f});
      // The 55 degrees run against the hip's turn, which has the opposite sign, and fold the shin
      // back upwards; the 25 degrees lean it towards the target.
      knee.transform().SetLocalEulerAngles({25, 0, across * 55});
      Shape(world, knee.transform(), "Tibia", PrimitiveType::Box,
            {.position = {0, kTibia * 0.5f, 0}, .scale = {0.011f, kTibia, 0.011f}}, f.limb);
    }
  }
}

// The red mark on the archer's side of the riser.
void Hourglass(platform::World& world, const BowFrame& f) {
  // Here the signs mean the halves of the mark, not limbs. The upper cone is turned over so that
  // the two points meet at the middle.
  for (float side : kSides) {
    Shape(world, *f.bow, "Hourglass", PrimitiveType::Cone,
          {.position = {0, side * 0.022f, -0.034f},
           .scale = {0.05f, 0.04f, 0.012f},
           .euler = {0, 0, side > 0 ? 180.0f : 0}},
          f.accent);
  }
}

// Riveted plates over every segment and a spike past each tip.
void Armour(platform::World& world, const BowFrame& f) {
  for (int limb = 0; limb < 2; ++limb) {
    const float side = kSides[limb];
    for (platform::Transform* segment : f.segments[limb]) {
      const float middle = side * f.segment * 0.5f;
      Shape(world, *segment, "Plate", PrimitiveType::Box,
            {.position = {0, middle, 0.006f}, .scale = {f.thickness * 2.1f, f.segment * 0.7f, f.thickness * 1.4f}},
            f.trim);
      // Rivets sit at a quarter and three quarters of the segment, inside the plate's span of 0.15
      // to 0.85. With a segment of 0.3 they are at 0.075 and 0.225 from the pivot.
      for (float at : {-0.25f, 0.25f}) {
        Shape(world, *segment, "Rivet", PrimitiveType::Sphere,
              {.position = {0, middle + side * at * f.segment, f.thickness * 0.72f}, .scale = Vec3(0.016f)}, f.accent);
      }
    }
    Shape(world, *f.tips[limb], "Spike", PrimitiveType::Cone,
          {.position = {0, side * 0.05f, 0}, .scale = {0.04f, 0.09f, 0.04f}, .euler = {side > 0 ? 0.0f : 180.0f, 0, 0}},
          f.trim);
  }
}

// A keen fin along each limb's front and a point past each tip.
void Blade(platform::World& world, const BowFrame& f) {
  for (int limb = 0; limb < 2; ++limb) {
    const float side = kSides[limb];
    for (platform::Transform* segment : f.segments[limb]) {
      // The turn changes sign with the limb, so on both limbs the fin's outer end leans 4 degrees
      // forward.
      Shape(world, *segment, "Fin", PrimitiveType::Box,
            {.position = {0, side * f.segment * 0.5f, f.thickness * 0.9f},
             .scale = {0.006f, f.segment * 0.9f, f.thickness * 1.2f},
             .euler = {side * 4.0f, 0, 0}},
            f.accent);
    }
    Shape(
        world, *f.tips[limb], "Point", PrimitiveType::Cone,
        {.position = {0, side * 0.07f, 0}, .scale = {0.03f, 0.14f, 0.012f}, .euler = {side > 0 ? 0.0f : 180.0f, 0, 0}},
        f.accent);
  }
}

// A hooked blade curling forward from each tip.
void Scythe(platform::World& world, const BowFrame& f) {
  for (int limb = 0; limb < 2; ++limb) {
    const float side = kSides[limb];
    for (int i = 0; i < 4; ++i) {
      // The pieces sit at 30, 62, 94 and 126 degrees on a circle of radius 0.17 that starts at the
      // tip and is centred in front of it. Height peaks near 94 degrees, then falls from 0.17 to
      // 0.14 while the reach forward grows to 0.27, which makes the hook.
      const float turn = 30.0f + 32.0f * static_cast<float>(i);
      const float r = 0.17f;
      const float a = platform::math::kDeg2Rad * turn;
      Shape(world, *f.tips[limb], "ScytheBlade", PrimitiveType::Box,
            {.position = {0, side * r * std::sin(a), r * (1 - std::cos(a))},
             .scale = {0.012f, 0.11f - 0.015f * static_cast<float>(i), 0.05f - 0.008f * static_cast<float>(i)},
             .euler = {side * (-turn + 90.0f), 0, 0}},
            f.trim);
    }
  }
}

// Zigzags of light down the limbs.
void Bolts(platform::World& world, const BowFrame& f) {
  for (int limb = 0; limb < 2; ++limb) {
    const float side = kSides[limb];
    for (platform::Transform* segment : f.segments[limb]) {
      for (int i = 0; i < 3; ++i) {
        // Centres lie at 0.2, 0.5 and 0.8 of the segment. The bars are 0.34 long and tilt
        // alternately, which makes the zigzag.
        Shape(world, *segment, "Bolt", PrimitiveType::Box,
              {.position = {0, side * f.segment * (0.2f + 0.3f * static_cast<float>(i)), f.thickness * 0.55f},
               .scale = {f.thickness * 1.7f, f.segment * 0.34f, 0.008f},
               .euler = {0, 0, i % 2 ? 35.0f : -35.0f}},
              f.accent);
      }
    }
  }
}

// A round emblem of two halves on both faces of the riser, in a ring.
void Emblem(platform::World& world, const BowFrame& f) {
  const auto picture = Sprite(platform::Color::White(), Surface::TaiChi, "Emblem");
  for (float face : {1.0f, -1.0f}) {
    // The two quads turn opposite ways about y, one for each side of the riser, and share one
    // material.
    Shape(world, *f.bow, "Emblem", PrimitiveType::Quad,
          {.position = {face * 0.032f, 0, 0}, .scale = {0.13f, 0.13f, 1}, .euler = {0, face * -90.0f, 0}}, picture);
  }
  // A torus lies flat around y, as the wraps use it; the quarter turn about z stands it up in the
  // plane of the pictures.
  Shape(world, *f.bow, "EmblemRing", PrimitiveType::Torus,
        {.position = {0, 0, 0}, .scale = Vec3(0.17f), .euler = {0, 0, 90}}, f.accent);
}

// Three rings interlocked at the riser, each tip crowned by three beads.
void Rings(platform::World& world, const BowFrame& f) {
  for (int i = 0; i < 3; ++i) {
    // Angles of 90, 210 and 330 degrees put the centres about 0.095 apart, less than the ring size
    // of 0.15, so the rings cross.
    const float a = platform::math::kDeg2Rad * (90.0f + 120.0f * static_cast<float>(i));
    Shape(world, *f.bow, "Ring", PrimitiveType::Torus,
          {.position = {0, 0.055f * std::sin(a), 0.055f * std::cos(a) + 0.07f},
           .scale = Vec3(0.15f),
           .euler = {0, 0, 90}},
          f.trim);
  }
  for (int limb = 0; limb < 2; ++limb) {
    for (float z : {-0.025f, 0.0f, 0.025f}) {
      Shape(world, *f.tips[limb], "Bead", PrimitiveType::Sphere,
            {.position = {0, kSides[limb] * 0.035f, z}, .scale = Vec3(0.022f)}, f.accent);
    }
  }
}

// A curved fang at each tip, biting forward.
void Fangs(platform::World& world, const BowFrame& f) {
  for (int limb = 0; limb < 2; ++limb) {
    const float side = kSides[limb];
    Shape(world, *f.tips[limb], "Fang", PrimitiveType::Cone,
          {.position = {0, -side * 0.03f, 0.08f}, .scale = {0.05f, 0.18f, 0.05f}, .euler = {side * 120.0f, 0, 0}},
          f.accent);
    // The root hangs on the outer segment rather than the tip and grows with the limb's thickness,
    // while the fang keeps a fixed size.
    Shape(world, *f.segments[limb][1], "FangRoot", PrimitiveType::Sphere,
          {.position = {0, side * f.segment * 0.92f, f.thickness * 0.5f}, .scale = Vec3(f.thickness * 1.3f)}, f.trim);
  }
}

// Rows of scales down each limb's front.
void Scales(platform::World& world, const BowFrame& f) {
  for (int limb = 0; limb < 2; ++limb) {
    const float side = kSides[limb];
    for (platform::Transform* segment : f.segments[limb]) {
      // Scales alternate sides of the centre line and are wide enough to cross it. Steps of 0.19
      // from 0.12 to 0.88, each scale 0.18 long, keep the row within the segment.
      for (int i = 0; i < 5; ++i) {
        Shape(world, *segment, "Scale", PrimitiveType::Sphere,
              {.position = {(i % 2 ? 0.4f : -0.4f) * f.thickness,
                            side * f.segment * (0.12f + 0.19f * static_cast<float>(i)), f.thickness * 0.45f},
               .scale = {f.thickness * 1.3f, f.segment * 0.18f, f.thickness * 0.5f}},
              f.accent);
      }
    }
  }
}

}  // namespace

// The frame's bow, segments and tips must all be set, since builders dereference them directly.
// Each call adds new shapes, so repeating a feature doubles it. A new enumerator needs a case
// here, or it draws nothing.
void AddBowFeature(platform::World& world, BowFeature feature, const BowFrame& frame) {
  switch (feature) {
    case BowFeature::Wraps: Wraps(world, frame); return;
    case BowFeature::Feathers: Feathers(world, frame); return;
    case BowFeature::Legs: Legs(world, frame); return;
    case BowFeature::Hourglass: Hourglass(world, frame); return;
    case BowFeature::Armour: Armour(world, frame); return;
    case BowFeature::Blade: Blade(world, frame); return;
    case BowFeature::Scythe: Scythe(world, frame); return;
    case BowFeature::Bolts: Bolts(world, frame); return;
    case BowFeature::Emblem: Emblem(world, frame); return;
    case BowFeature::Rings: Rings(world, frame); return;
    case BowFeature::Fangs: Fangs(world, frame); return;
    case BowFeature::Scales: Scales(world, frame); return;
  }
}

}  // namespace content
