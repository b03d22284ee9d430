/*
 * Paints the weapon pictures and the badges behind them, with kDrawings pairing each sprite id
 * with the function that draws it. A thin function per weapon hands its colours and options to
 * Bow, Spear or Axe, which builds upright parts, turns them about the middle and lays them down
 * with Bold or Detail. Later fills cover earlier ones, so the order of calls decides what lies in
 * front. The emblems keep their upright layout and set a badge over a ring of rays.
 */
#include "content/icons/WeaponIcons.h"

#include <array>
#include <cmath>
#include <vector>

#include "content/icons/IconStyle.h"

namespace content::icons {
namespace {

using platform::Color;
using platform::Vec2;
using platform::VectorCanvas;
using Shape = platform::VectorShape;

// Weapons are drawn upright (bows with the arrow along +x) and turned to lie across the card,
// pointing to the upper right.
constexpr float kLean = 45;
// The arrow starts out along +x and a spear along -y, a quarter turn apart, so bows need the
// opposite sign to end up pointing the same way.
constexpr float kBowLean = -45;

const Color kWood = Color::Hex(0x9a6a3c);
const Color kSteel = Color::Hex(0xdde3e8);
const Color kString = Color::Hex(0xf4ebd0);
const Color kGold = Color::Hex(0xffc83a);

// All parts of one weapon have to go through the same turn, or they come apart. Turning the shape
// before it reaches Bold also keeps the light above the card, since Bold takes its gradient and
// crescent from the vertical extent of the shape it is given.
Shape Leaned(const Shape& shape, float degrees = kLean) { return shape.Turned(degrees, kMiddle); }

// --- bows: limbs bent to the right of an upright string, an arrow nocked along +x (turned: up) --

struct BowLook {
  // The looks below are filled by position, so the field order matters: swapping two of the flags
  // would still compile.
  Color limbs;
  Color trim;
  float reach;   // half the span, tip to grip
  bool recurve;  // tips curling forward
  bool bolt;     // a lightning bolt across the grip
  bool jewel;    // a jewel set in the grip
};

void Bow(VectorCanvas& canvas, const BowLook& look) {
  // The 50 degrees are half of the arc from 40 to 140, so these numbers change together. They put
  // the tips at x = 56 and `reach` above and below y = 50, whatever the reach. For a reach of 34
  // the radius is about 44.4, the tips are (56, 16) and (56, 84), and the grip sits near x = 72.
  const float radius = look.reach / std::sin(glm::radians(50.0f));
  const Vec2 centre{50 - radius * std::cos(glm::radians(50.0f)) + 6, 50};
  const std::vector<Vec2> limbs = Arc(centre, radius, 40, 140, 20);
  const auto Turn = [](const Shape& shape) { return Leaned(shape, kBowLean); };
  const Vec2 top = limbs.front(), bottom = limbs.back();
  // The arrow sits on the string, its head beyond the belly.
  const float nock = top.x - 2, arrowTip = 94;
  // The arrow goes down first, so the limbs, string and grip cross over its shaft. The shaft runs
  // from x = 54 to 82 and the head begins at 80, which leaves no gap between them.
  Bold(canvas, Turn(Shape::Stroke({{nock, 50}, {arrowTip - 12, 50}}, 4.5f)), kWood);
  Bold(canvas, Turn(Shape::Polygon({{arrowTip, 50}, {arrowTip - 14, 42}, {arrowTip - 14, 58}})), kSteel);
  for (const float side : {-1.0f, 1.0f}) {
    Bold(canvas, Turn(Shape::Polygon({{nock, 50}, {nock + 12, 50}, {nock - 4, 50 + side * 9}})), look.trim);
  }
  Shape bow = Shape::Stroke(limbs, 8);
  if (look.recurve) {
    // The curled tips join the limbs before Bold is called, so one outline runs round the whole
    // bow; separate calls would draw dark rims across the joints.
    bow = bow | Shape::Stroke({top, top + Vec2(7, -4), top + Vec2(12, 2)}, 6) |
          Shape::Stroke({bottom, bottom + Vec2(7, 4), bottom + Vec2(12, -2)}, 6);
  }
  Bold(canvas, Turn(bow), look.limbs);
  Detail(canvas, Turn(Shape::Stroke({top, bottom}, 2)), kString);
  const Vec2 grip{centre.x + radius, 50};
  Bold(canvas, Turn(Shape::Box(grip, {5.5f, 9}, 3)), look.trim);
  // Drawn after the string, so the caps cover its two ends.
  for (const Vec2 tip : {top, bottom}) Detail(canvas, Turn(Shape::Circle(tip, 3.5f)), look.trim);
  if (look.bolt) {
    // The bolt's x follows the grip, which moves with the reach, while its y values are fixed.
    const Shape bolt = Shape::Polygon({{grip.x + 2, 24},
                                       {grip.x - 8, 46},
                                       {grip.x, 46},
                                       {grip.x - 4, 70},
                                       {grip.x + 10, 42},
                                       {grip.x + 2, 42},
                                       {grip.x + 8, 24}});
    Bold(canvas, Turn(bolt), look.trim);
  }
  if (look.jewel) Detail(canvas, Turn(Shape::Circle(grip, 3.5f)), Color::Hex(0xe53935));
}

void HunterBow(VectorCanvas& canvas, const Color& color) {
  Bow(canvas, {color, Color::Hex(0xe8d9b0), 34, false, false, false});
}
void ViperBow(VectorCanvas& canvas, const Color& color) {
  Bow(canvas, {color, Color::Hex(0xc6ff5e), 32, true, false, false});
}
void RoyalLongbow(VectorCanvas& canvas, const Color& color) { Bow(canvas, {color, kGold, 40, false, false, true}); }
void ThunderBow(VectorCanvas& canvas, const Color& color) {
  Bow(canvas, {color, Color::Hex(0xffe14a), 36, true, true, false});
}

// --- spears: an upright shaft with its head at the top (turned: to the upper right) -------------

enum class SpearHead { Leaf, Crystal, Broad };

void Spear(VectorCanvas& canvas, const Color& head, const Color& shaft, SpearHead kind) {
  Bold(canvas, Leaned(Shape::Stroke({{50, 94}, {50, 34}}, 6)), shaft);
  // Broad is what remains after the two tests, so a new SpearHead value would get this outline
  // until it has a branch of its own.
  const Shape point =
      kind == SpearHead::Leaf ? Shape::Polygon({{50, 4}, {60, 22}, {56, 34}, {44, 34}, {40, 22}})
      : kind == SpearHead::Crystal
          ? Shape::Polygon({{50, 2}, {61, 18}, {54, 36}, {46, 36}, {39, 18}})
          : Shape::Polygon({{50, 2}, {64, 20}, {60, 30}, {54, 26}, {54, 36}, {46, 36}, {46, 26}, {40, 30}, {36, 20}});
  Bold(canvas, Leaned(point), head);
  // The pale facet covers only the right side of the upright head, from its axis outwards, which
  // makes the blade look ridged.
  Detail(canvas, Leaned(Shape::Polygon({{50, 6}, {55, 20}, {50, 32}})), Tint(head, 0.4f));
  // The collar spans y 34.5 to 41.5 and hides the joint where the shaft runs into the head.
  Bold(canvas, Leaned(Shape::Box({50, 38}, {6.5f, 3.5f}, 1.5f)), Shade(head, 0.2f));
  Bold(canvas, Leaned(Shape::Circle({50, 93}, 4)), Shade(head, 0.2f));
  if (kind == SpearHead::Crystal) {
    for (const float side : {-1.0f, 1.0f}) {
      Bold(canvas, Leaned(Shape::Polygon({{50 + side * 9, 44}, {50 + side * 15, 38}, {50 + side * 13, 48}})), head);
    }
  }
  if (kind == SpearHead::Broad) {
    // The cloth starts at y = 42, just under the collar, and hangs over the shaft in a fixed red
    // that ignores the weapon's colour.
    Bold(canvas, Leaned(Shape::Polygon({{47, 42}, {53, 42}, {58, 60}, {50, 56}, {42, 60}})), Color::Hex(0xd32f2f));
  }
}

void BronzeSpear(VectorCanvas& canvas, const Color& color) { Spear(canvas, color, kWood, SpearHead::Leaf); }
void FrostSpear(VectorCanvas& canvas, const Color& color) {
  Spear(canvas, color, Color::Hex(0xdfe8f2), SpearHead::Crystal);
}
void GoldenSpear(VectorCanvas& canvas, const Color& color) {
  Spear(canvas, color, Color::Hex(0x6b2f1e), SpearHead::Broad);
}

// --- axes: an upright handle, the blade to the left of its top (turned: head up and right) ------

enum class AxeHead { Single, Flaming, Double };

Shape Blade(float side) {
  // Bearded blade: narrow at the eye, flaring to a curved edge.
  const float x = 50 - side * 5;
  // `side` mirrors the blade about x = 50. With 1 it runs from x = 45 out to 20 on the left, with
  // -1 from 55 out to 80 on the right.
  return Shape::Polygon({{x, 28},
                         {x - side * 12, 24},
                         {x - side * 22, 23},
                         {x - side * 25, 35},
                         {x - side * 22, 50},
                         {x - side * 12, 46},
                         {x, 41}});
}

Shape Edge(float side) {
  const float x = 50 - side * 5;
  // Follows the curve of Blade's outer edge, stopping two units short of its corners; a change to
  // the outer points there has to be repeated here.
  return Shape::Stroke({{x - side * 22, 25}, {x - side * 24.5f, 35}, {x - side * 22, 48}}, 3);
}

void Axe(VectorCanvas& canvas, const Color& head, const Color& handle, AxeHead kind) {
  Bold(canvas, Leaned(Shape::Stroke({{50, 90}, {50, 22}}, 7)), handle);
  if (kind == AxeHead::Flaming) {
    const Shape flame =
        Shape::Polygon({{24, 22}, {32, 32}, {20, 36}, {34, 44}, {18, 52}, {32, 54}, {28, 62}, {40, 54}});
    // The flame lies under the blade, so only the tongues that reach past the steel stay visible.
    Bold(canvas, Leaned(flame), Color::Hex(0xffb35a));
  }
  Bold(canvas, Leaned(Blade(1)), head);
  Detail(canvas, Leaned(Edge(1)), Tint(head, 0.55f));
  if (kind == AxeHead::Double) {
    Bold(canvas, Leaned(Blade(-1)), head);
    Detail(canvas, Leaned(Edge(-1)), Tint(head, 0.55f));
  }
  // The socket covers x 43 to 57 and so hides the blades' inner edges at 45 and 55, for one blade
  // or two.
  Bold(canvas, Leaned(Shape::Box({50, 34}, {7, 10}, 2)), Shade(head, 0.25f));
  for (const float y : {72.0f, 80.0f}) Detail(canvas, Leaned(Shape::Box({50, y}, {4, 1.5f})), Shade(handle, 0.45f));
}

void WoodcutterAxe(VectorCanvas& canvas, const Color& color) { Axe(canvas, color, kWood, AxeHead::Single); }
void EmberAxe(VectorCanvas& canvas, const Color& color) { Axe(canvas, color, Color::Hex(0x3a2418), AxeHead::Flaming); }
void BattleAxe(VectorCanvas& canvas, const Color& color) { Axe(canvas, color, Color::Hex(0x4a5058), AxeHead::Double); }

// --- the emblems behind the pictures: a lit badge with rays, one shape per weapon type ---------

void Rays(VectorCanvas& canvas, const Color& color, int count) {
  // A tiny disc gives the union something to start from; the badge drawn afterwards hides it.
  Shape rays = Shape::Circle(kMiddle, 1);
  const float step = 360.0f / static_cast<float>(count);
  for (int ray = 0; ray < count; ++ray) {
    rays = rays | Shape::Polygon({{44, 50}, {56, 50}, {50, 5}}).Turned(step * static_cast<float>(ray), kMiddle);
  }
  // The rays overlap around the middle. Joined into one shape and filled once, they keep an even
  // 0.8 alpha there instead of building up.
  Detail(canvas, rays, Tint(color, 0.3f).WithAlpha(0.8f));
}

void BowEmblem(VectorCanvas& canvas, const Color& color) {
  Rays(canvas, color, 12);
  Bold(canvas, Shape::Circle(kMiddle, 30), color);
  Detail(canvas, Shape::Circle(kMiddle, 22), Shade(color, 0.18f));
}

void SpearEmblem(VectorCanvas& canvas, const Color& color) {
  Rays(canvas, color, 8);
  Bold(canvas, Shape::Box(kMiddle, {22, 22}, 6).Turned(45, kMiddle), color);
  Detail(canvas, Shape::Box(kMiddle, {15, 15}, 4).Turned(45, kMiddle), Shade(color, 0.18f));
}

void AxeEmblem(VectorCanvas& canvas, const Color& color) {
  Rays(canvas, color, 16);
  // The inner panel is the same shield shrunk by 8, so it keeps following the outline if these
  // points are moved.
  const Shape shield = Shape::Polygon({{24, 26}, {50, 18}, {76, 26}, {72, 58}, {50, 80}, {28, 58}}).Grown(2);
  Bold(canvas, shield, color);
  Detail(canvas, shield.Grown(-8), Shade(color, 0.18f));
}

// An entry's id has to match its sprite id exactly, since the text is the only link between a
// sprite and its function.
constexpr std::array kDrawings{
    IconDrawing{"weapon_bow_0", HunterBow},     IconDrawing{"weapon_bow_1", ViperBow},
    IconDrawing{"weapon_bow_2", RoyalLongbow},  IconDrawing{"weapon_bow_3", ThunderBow},
    IconDrawing{"weapon_spear_0", BronzeSpear}, IconDrawing{"weapon_spear_1", FrostSpear},
    IconDrawing{"weapon_spear_2", GoldenSpear}, IconDrawing{"weapon_axe_0", WoodcutterAxe},
    IconDrawing{"weapon_axe_1", EmberAxe},      IconDrawing{"weapon_axe_2", BattleAxe},
    IconDrawing{"weapon_card_bow", BowEmblem},  IconDrawing{"weapon_card_spear", SpearEmblem},
    IconDrawing{"weapon_card_axe", AxeEmblem},
};

}  // namespace

// The table has static storage, so the returned span stays valid for the whole run.
std::span<const IconDrawing> WeaponIconDrawings() { return kDrawings; }

}  // namespace content::icons
