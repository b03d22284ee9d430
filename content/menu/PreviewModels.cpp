/*
 * Turns catalogue items into small 3D models under a parent that the caller supplies. Characters,
 * and arrows without a classic skin, are assembled here from coloured primitives; bows and the
 * other arrows come from classic mode's builders and are only posed and adjusted here. The item's
 * name picks the classic look: its suffix is cut off and the rest is parsed as an enum value. Bow
 * and arrow roots carry their own local height and turn, so a caller that overwrites the root's
 * position or rotation loses them.
 */
#include "content/menu/PreviewModels.h"

#include <cmath>

#include "content/Palette.h"
#include "content/classic/SceneryKit.h"
#include "core/ArrowType.h"
#include "core/BowType.h"

namespace content {

namespace {

using platform::Color;
using platform::PrimitiveType;
using platform::Transform;
using platform::Vec3;

namespace pal = palette::preview;

constexpr float kStringRodWidth = 0.012f;  // metres; the game's line is 0.008

void BuildHat(platform::World& world, Transform& head, const CatalogueItem& item) {
  const Color hat = item.accent;
  if (item.hat == "hood") {
    // Shifted towards positive z so that a sphere wider than the head still leaves the eyes
    // uncovered.
    Primitive(world, head, PrimitiveType::Sphere, {0, 0.1f, 0.14f}, {1.12f, 1.08f, 1.0f}, hat);
    Primitive(world, head, PrimitiveType::Cone, {0, 0.62f, -0.12f}, {0.5f, 0.45f, 0.5f}, hat, {-20, 0, 0});
  } else if (item.hat == "cap") {
    Primitive(world, head, PrimitiveType::Sphere, {0, 0.26f, 0.04f}, {1.04f, 0.62f, 1.04f}, hat);
    Primitive(world, head, PrimitiveType::Box, {0, 0.2f, -0.5f}, {0.7f, 0.06f, 0.45f}, hat);
  } else if (item.hat == "ponytail") {
    Primitive(world, head, PrimitiveType::Sphere, {0, 0.15f, 0.14f}, {1.06f, 0.95f, 0.96f}, hat);
    Primitive(world, head, PrimitiveType::Capsule, {0, -0.1f, 0.6f}, {0.28f, 0.35f, 0.28f}, hat, {30, 0, 0});
  } else if (item.hat == "bandana") {
    Primitive(world, head, PrimitiveType::Torus, {0, 0.18f, 0}, {1.1f, 1.3f, 1.1f}, hat);
  } else if (item.hat == "helmet") {
    Primitive(world, head, PrimitiveType::Sphere, {0, 0.16f, 0.12f}, {1.12f, 1.0f, 1.02f}, hat);
    Primitive(world, head, PrimitiveType::Box, {0, 0.62f, 0}, {0.12f, 0.3f, 0.9f}, item.color);
  } else if (item.hat == "ears") {
    Primitive(world, head, PrimitiveType::Capsule, {-0.22f, 0.75f, 0}, {0.2f, 0.4f, 0.12f}, item.color, {0, 0, 12});
    Primitive(world, head, PrimitiveType::Capsule, {0.22f, 0.75f, 0}, {0.2f, 0.4f, 0.12f}, item.color, {0, 0, -12});
    // The inner ears are smaller and sit 0.04 further forward, which lets the accent colour show
    // in front of the outer capsules.
    Primitive(world, head, PrimitiveType::Capsule, {-0.22f, 0.75f, -0.04f}, {0.1f, 0.3f, 0.06f}, hat, {0, 0, 12});
    Primitive(world, head, PrimitiveType::Capsule, {0.22f, 0.75f, -0.04f}, {0.1f, 0.3f, 0.06f}, hat, {0, 0, -12});
  } else if (item.hat == "horns") {
    Primitive(world, head, PrimitiveType::Cone, {-0.3f, 0.5f, 0}, {0.18f, 0.45f, 0.18f}, hat, {0, 0, 25});
    Primitive(world, head, PrimitiveType::Cone, {0.3f, 0.5f, 0}, {0.18f, 0.45f, 0.18f}, hat, {0, 0, -25});
  } else if (item.hat == "crown") {
    Primitive(world, head, PrimitiveType::Cylinder, {0, 0.5f, 0}, {0.7f, 0.1f, 0.7f}, hat);
    for (int i = 0; i < 5; ++i) {
      // Five points stand 72 degrees apart on a circle of radius 0.3; the first is at the back, at
      // z 0.3, and the second at about x 0.285, z 0.093.
      const float a = i * 2 * platform::math::kPi / 5;
      Primitive(world, head, PrimitiveType::Cone, {0.3f * std::sin(a), 0.7f, 0.3f * std::cos(a)}, {0.14f, 0.22f, 0.14f},
                hat);
    }
  }
}

}  // namespace

platform::GameObject& Primitive(platform::World& world, Transform& parent, PrimitiveType type, const Vec3& position,
                                const Vec3& scale, const Color& color, const Vec3& euler) {
  return Shape(world, parent, "Part", type, {position, scale, euler}, Paint(color, "Preview"));
}

// The figure's root keeps an unscaled local frame, so the body parts' numbers are direct offsets
// from the feet upwards. The hat is built last because it hangs from the head.
platform::GameObject& BuildCharacterFigure(platform::World& world, Transform& parent, const CatalogueItem& item) {
  platform::GameObject& figure = world.CreateGameObject(std::string(NameOf(item.item)), &parent);
  Transform& root = figure.transform();
  Primitive(world, root, PrimitiveType::Capsule, {0, 0.55f, 0}, {0.52f, 0.34f, 0.42f}, item.color);
  Primitive(world, root, PrimitiveType::Box, {0, 0.5f, 0}, {0.54f, 0.08f, 0.44f}, pal::kDark);
  Primitive(world, root, PrimitiveType::Capsule, {-0.36f, 0.62f, 0}, {0.16f, 0.24f, 0.16f}, item.color, {0, 0, 18});
  Primitive(world, root, PrimitiveType::Capsule, {0.36f, 0.62f, 0}, {0.16f, 0.24f, 0.16f}, item.color, {0, 0, -18});
  Primitive(world, root, PrimitiveType::Capsule, {-0.13f, 0.14f, 0}, {0.18f, 0.16f, 0.18f}, pal::kDark);
  Primitive(world, root, PrimitiveType::Capsule, {0.13f, 0.14f, 0}, {0.18f, 0.16f, 0.18f}, pal::kDark);
  Primitive(world, root, PrimitiveType::Cylinder, {0.12f, 0.7f, 0.26f}, {0.14f, 0.26f, 0.14f},
            palette::backdrop::kTrunk, {0, 0, -25});
  // Eyes and hat are children of this scaled sphere and inherit its 0.42, so an eye at z -0.47
  // lies about 0.2 in front of the head's centre.
  platform::GameObject& head =
      Primitive(world, root, PrimitiveType::Sphere, {0, 1.08f, 0}, {0.42f, 0.42f, 0.42f}, pal::kSkin);
  Primitive(world, head.transform(), PrimitiveType::Sphere, {-0.17f, 0.02f, -0.47f}, {0.13f, 0.16f, 0.1f}, pal::kDark);
  Primitive(world, head.transform(), PrimitiveType::Sphere, {0.17f, 0.02f, -0.47f}, {0.13f, 0.16f, 0.1f}, pal::kDark);
  BuildHat(world, head.transform(), item);
  return figure;
}

namespace {

// Walks the whole subtree depth first and appends to `tips` without clearing it; `node` itself is
// not tested.
void CollectTips(Transform& node, std::vector<Transform*>& tips) {
  for (int i = 0; i < node.childCount(); ++i) {
    Transform& child = node.GetChild(i);
    if (child.gameObject().name() == "Tip") tips.push_back(&child);
    CollectTips(child, tips);
  }
}

// A preview's string is a thin rod from tip to tip rather than the game's line: the line follows
// the nock from the frames a bow is shown in, which a preview that is never picked has none of,
// and a card's picture is drawn from meshes. The rod is a little thicker than the line, so that it
// still reads in a card's small picture.
void BraceWithRod(platform::World& world, platform::GameObject& bow, const Transform& upper, const Transform& lower,
                  const Color& color) {
  if (Transform* line = bow.transform().Find("String")) line->gameObject().SetActive(false);
  // The tips' world positions are brought into the bow's space because the rod is the bow's child;
  // this keeps it fitted however the parents are placed or turned.
  const Vec3 top = bow.transform().InverseTransformPoint(upper.position());
  const Vec3 bottom = bow.transform().InverseTransformPoint(lower.position());
  const float length = glm::length(top - bottom);
  // Tips at the same point give no direction, and the division by `length` below would fail. The
  // line is already hidden by then, so such a bow shows no string.
  if (length <= 0) return;
  // The cylinder mesh is two units tall at scale 1, hence half the length: tips 1.2 apart give a y
  // scale of 0.6.
  platform::GameObject& rod =
      Shape(world, bow.transform(), "StringRod", PrimitiveType::Cylinder,
            {(top + bottom) * 0.5f, {kStringRodWidth, length * 0.5f, kStringRodWidth}}, Paint(color, "PreviewString"));
  // The cylinder stands along its own y axis, so it is turned from up to the unit vector between
  // the tips.
  rod.transform().SetLocalRotation(platform::math::FromToRotation(platform::math::Up(), (top - bottom) / length));
}

}  // namespace

platform::GameObject& BuildBowPreview(platform::World& world, Transform& parent, const CatalogueItem& item,
                                      const BowData& bows) {
  platform::GameObject& holder = world.CreateGameObject(std::string(NameOf(item.item)), &parent);
  holder.transform().SetLocalPosition({0, 0.8f, 0});
  holder.transform().SetLocalEulerAngles({0, 90, 0});  // the limbs' sweep shows side on
  // Cuts the last three characters, so a nine-character name is looked up by its first six. A
  // remainder that is no BowType leaves `type` empty.
  const auto type = TryParseEnum<BowType>(NameOf(item.item).substr(0, NameOf(item.item).size() - 3));
  // The first look stands in when nothing matches, so `bows.bows` must not be empty. With
  // duplicate types the last match wins, as the loop does not stop early.
  const BowLook* look = &bows.bows.front();
  for (const BowLook& candidate : bows.bows) {
    if (type && candidate.type == *type) look = &candidate;
  }
  // The model builder needs the nock as an argument, but its resting place is known only from the
  // finished model's tips, so it is created first and moved afterwards.
  platform::GameObject& nock = world.CreateGameObject("Nock", &holder.transform());
  platform::GameObject& bow = BuildBowModel(world, *look, holder.transform(), nock, bows.pullSound);
  bow.SetActive(true);
  std::vector<Transform*> tips;
  CollectTips(bow.transform(), tips);
  // Without exactly two tips there is no span to brace: the nock stays at the holder's origin and
  // the model keeps its own string.
  if (tips.size() == 2) {
    const Vec3 middle = (tips[0]->position() + tips[1]->position()) * 0.5f;
    nock.transform().SetLocalPosition(holder.transform().InverseTransformPoint(middle));
    BraceWithRod(world, bow, *tips[0], *tips[1], look->string);
  }
  return holder;
}

// `skins` is indexed by the ArrowType value, so it needs a slot for each type that a name can
// parse to; an empty slot, or a name that does not parse, falls through to the primitive arrow.
platform::GameObject& BuildArrowPreview(platform::World& world, Transform& parent, const CatalogueItem& item,
                                        const std::vector<ObjectTemplate>& skins) {
  const std::string_view name = NameOf(item.item);
  const auto type = TryParseEnum<ArrowType>(name.substr(0, name.size() - 5));
  if (type && skins[static_cast<std::size_t>(*type)]) {
    platform::GameObject& holder = world.CreateGameObject(std::string(name), &parent);
    holder.transform().SetLocalPosition({0, 0.75f, 0});
    holder.transform().SetLocalEulerAngles({0, 90, 0});
    // The tilt has its own object between holder and skin, so that it combines with the holder's
    // quarter turn without overwriting any rotation the skin was built with.
    platform::GameObject& arrow = world.CreateGameObject("Tilt", &holder.transform());
    arrow.transform().SetLocalEulerAngles({-40, 0, 0});
    platform::GameObject& skin = skins[static_cast<std::size_t>(*type)](world, arrow.transform());
    skin.SetActive(true);
    skin.transform().SetLocalScale({1.5f, 1.5f, 1.5f});
    return holder;
  }
  return BuildArrowModel(world, parent, item);
}

// An arrow that classic mode has no skin for, in the catalogue's colours.
platform::GameObject& BuildArrowModel(platform::World& world, Transform& parent, const CatalogueItem& item) {
  platform::GameObject& arrow = world.CreateGameObject(std::string(NameOf(item.item)), &parent);
  Transform& root = arrow.transform();
  root.SetLocalPosition({0, 0.7f, 0});
  root.SetLocalEulerAngles({0, 0, 40});
  Primitive(world, root, PrimitiveType::Cylinder, {0, 0, 0}, {0.035f, 0.62f, 0.035f}, item.color);
  Primitive(world, root, PrimitiveType::Cone, {0, 0.7f, 0}, {0.11f, 0.18f, 0.11f}, pal::kArrowHead);
  // Each box is centred on the shaft and sticks out on both sides, so three boxes at 0, 60 and 120
  // degrees read as six vanes.
  for (int i = 0; i < 3; ++i) {
    Primitive(world, root, PrimitiveType::Box, {0, -0.52f, 0}, {0.16f, 0.2f, 0.01f}, item.accent, {0, i * 60.0f, 0});
  }
  return arrow;
}

}  // namespace content
