/*
 * Builds the four dedicated characters out of primitive shapes. DressDedicatedModel picks a
 * dresser by type; each one makes its materials, has AddFigure lay the common body over the bones,
 * and then hangs its own extras on the head, chest, hips or limbs. Extras are placed in the space
 * of the bone they hang from, so they follow it through animation and ragdoll alike. Paired parts
 * come from loops over -1 and 1, where the sign flips sideways offsets and the turns about Y and
 * Z, while sizes stay positive.
 */
#include "content/clash/characters/DedicatedLooks.h"

#include "content/Palette.h"
#include "content/clash/characters/LookKit.h"
#include "platform/object/GameObject.h"
#include "platform/render/Material.h"

namespace content::clash {

using platform::PrimitiveType;
using platform::Transform;
using platform::Vec3;
namespace colours = palette::fighters;

namespace {

// A pink top, a flared denim skirt, white socks and lilac hair in two buns with tails.
void DressYoGirl(const ModelBones& bones) {
  platform::World& world = bones.world;
  const auto skin = LookMaterial("Skin", colours::kSkinTan);
  const auto top = LookMaterial("GirlTop", colours::kGirlTop);
  const auto skirt = LookMaterial("GirlSkirt", colours::kGirlSkirt);
  const auto hair = LookMaterial("GirlHair", colours::kGirlHair);
  const auto socks = LookMaterial("GirlSocks", colours::kGirlSocks);
  // The legs are bare down to the shins, since bottoms uses the skin and the skirt is added
  // separately below. Shoes share the top's material and soles that of the socks.
  AddFigure(bones, {.skin = skin,
                    .top = top,
                    .sleeves = skin,
                    .forearms = skin,
                    .bottoms = skin,
                    .shins = socks,
                    .shoes = top,
                    .soles = socks,
                    .belt = LookMaterial("GirlBand", colours::kGirlBand),
                    .face = {.eyes = LookMaterial("Eyes", colours::kInk),
                             .brows = hair,
                             .mouth = LookMaterial("Mouth", colours::kMouth),
                             .browTilt = -8},
                    .chestWidth = 0.88f});
  Transform& hips = bones[bones::kHips];
  // The skirt hangs from the hips alone, so it turns with the pelvis and does not bend with the
  // legs. The flat cylinder near its lower edge forms the hem.
  AddShape(world, hips, {PrimitiveType::Cone, {0, -0.03f, 0}, {0.66f, 0.42f, 0.52f}}, skirt);
  AddShape(world, hips, {PrimitiveType::Cylinder, {0, -0.2f, 0}, {0.64f, 0.03f, 0.5f}}, skirt);
  Transform& head = bones[bones::kHead];
  AddShape(world, head, {PrimitiveType::Sphere, {0, 0.26f, -0.03f}, {0.44f, 0.37f, 0.43f}}, hair);
  // Tipped and set forward of the main hair sphere, this flat one reads as a fringe.
  AddShape(world, head, {PrimitiveType::Sphere, {0.0f, 0.33f, 0.1f}, {0.36f, 0.13f, 0.2f}, {-25, 0, 0}}, hair);
  // A big bow on one side of the crown.
  const auto band = LookMaterial("GirlBand", colours::kGirlBand);
  // The bow is centred on x = -0.1, so its loops land at -0.17 and -0.03, rolled 25 degrees in
  // opposite directions. The small sphere after the loop is the knot, set slightly further forward
  // to cover the join.
  for (float loop : {-1.0f, 1.0f}) {
    AddShape(world, head,
             {PrimitiveType::Sphere, {-0.1f + loop * 0.07f, 0.43f, 0.1f}, {0.12f, 0.08f, 0.05f}, {0, 0, loop * 25}},
             band);
  }
  AddShape(world, head, {PrimitiveType::Sphere, {-0.1f, 0.43f, 0.11f}, Vec3(0.05f)}, band);
  // Bun, tail and tip step outwards as they go down: x is 0.19, 0.27 and 0.31 while y falls from
  // 0.42 to 0.2 and 0.02. The tail's roll of side * 12 leans its upper end in towards the bun.
  for (float side : {-1.0f, 1.0f}) {
    AddShape(world, head, {PrimitiveType::Sphere, {side * 0.19f, 0.42f, -0.05f}, Vec3(0.2f)}, hair);
    AddShape(world, head,
             {PrimitiveType::Capsule, {side * 0.27f, 0.2f, -0.08f}, {0.12f, 0.17f, 0.12f}, {0, 0, side * 12}}, hair);
    AddShape(world, head, {PrimitiveType::Sphere, {side * 0.31f, 0.02f, -0.08f}, Vec3(0.11f)}, hair);
    // Blush on the cheeks.
    AddShape(world, head, {PrimitiveType::Sphere, {side * 0.1f, 0.13f, 0.165f}, {0.06f, 0.03f, 0.02f}},
             LookMaterial("Blush", colours::kRabbitPink));
  }
}

// A white fur suit, long ears with pink insides, a muzzle with buck teeth, a round tail.
void DressRabbit(const ModelBones& bones) {
  platform::World& world = bones.world;
  const auto fur = LookMaterial("Fur", colours::kFur);
  const auto shade = LookMaterial("FurShade", colours::kFurShade);
  const auto pink = LookMaterial("RabbitPink", colours::kRabbitPink);
  const auto scarf = LookMaterial("RabbitScarf", colours::kRabbitScarf);
  // Fur covers everything but the feet, face details and extras. The human ears are switched off
  // because the long ones are built below.
  AddFigure(bones, {.skin = fur,
                    .top = fur,
                    .sleeves = fur,
                    .forearms = fur,
                    .bottoms = fur,
                    .shins = fur,
                    .shoes = shade,
                    .soles = pink,
                    .belt = fur,
                    .face = {.eyes = LookMaterial("Eyes", colours::kInk), .brows = shade, .mouth = pink},
                    .chestWidth = 1.08f,
                    .humanEars = false});
  Transform& head = bones[bones::kHead];
  for (float side : {-1.0f, 1.0f}) {
    // A group per ear lets both capsules share one tilt. The pink one is smaller and sits 0.025
    // further forward, so it shows on the front and the fur frames it.
    platform::GameObject& ear = AddGroup(world, head, "Ear", {side * 0.09f, 0.36f, -0.03f}, {-8, 0, side * 14});
    AddShape(world, ear.transform(), {PrimitiveType::Capsule, {0, 0.2f, 0}, {0.11f, 0.2f, 0.07f}}, fur);
    AddShape(world, ear.transform(), {PrimitiveType::Capsule, {0, 0.2f, 0.025f}, {0.065f, 0.16f, 0.04f}}, pink);
    // Puffed cheeks either side of the muzzle.
    AddShape(world, head, {PrimitiveType::Sphere, {side * 0.055f, 0.1f, 0.16f}, {0.1f, 0.08f, 0.08f}}, fur);
  }
  // The nose, placed above the cheeks and further out than they are so that it is not buried in
  // them.
  AddShape(world, head, {PrimitiveType::Sphere, {0, 0.155f, 0.2f}, {0.06f, 0.045f, 0.04f}}, pink);
  // Two teeth 0.028 wide on centres 0.032 apart, which leaves a slit of 0.004 between them.
  for (float side : {-1.0f, 1.0f}) {
    AddShape(world, head, {PrimitiveType::Box, {side * 0.016f, 0.055f, 0.19f}, {0.028f, 0.045f, 0.015f}},
             LookMaterial("Tooth", colours::kTooth));
  }
  // The belly patch and scarf belong to the chest bone, so they stay with the torso when the head
  // turns; the tail goes on the hips.
  Transform& chest = bones[bones::kSpine1];
  AddShape(world, chest, {PrimitiveType::Sphere, {0, 0.1f, 0.1f}, {0.3f, 0.34f, 0.14f}}, shade);
  // The torus rings the neck, and the box after it is the loose end, tilted and hung to one side.
  AddShape(world, chest, {PrimitiveType::Torus, {0, 0.36f, 0}, {0.38f, 0.5f, 0.34f}}, scarf);
  AddShape(world, chest, {PrimitiveType::Box, {0.08f, 0.22f, 0.17f}, {0.07f, 0.2f, 0.03f}, {8, 0, 10}}, scarf);
  AddShape(world, bones[bones::kHips], {PrimitiveType::Sphere, {0, 0.02f, -0.2f}, Vec3(0.17f)}, fur);
}

// Red skin, curled horns, ember eyes, a dark vest, small bat wings and a pointed tail.
void DressDeamon(const ModelBones& bones) {
  platform::World& world = bones.world;
  const auto skin = LookMaterial("DemonSkin", colours::kDemonSkin);
  const auto dark = LookMaterial("DemonDark", colours::kDemonDark);
  const auto horn = LookMaterial("DemonHorn", colours::kDemonHorn);
  const auto wing = LookMaterial("DemonWing", colours::kDemonWing);
  // The eyes are the one part made with GlowMaterial. The steep browTilt of 28, against 10 for the
  // knight and -8 for the girl, sets the expression.
  AddFigure(
      bones,
      {.skin = skin,
       .top = dark,
       .sleeves = skin,
       .forearms = skin,
       .bottoms = dark,
       .shins = dark,
       .shoes = horn,
       .soles = horn,
       .belt = LookMaterial("DemonGold", colours::kArmourGold),
       .face = {.eyes = GlowMaterial("EmberEyes", colours::kDemonEyes), .brows = horn, .mouth = dark, .browTilt = 28},
       .chestWidth = 1.05f,
       .humanEars = false});
  Transform& head = bones[bones::kHead];
  for (float side : {-1.0f, 1.0f}) {
    // The horn's curl comes from two cones: the group tips both outwards and back, and the upper
    // cone adds a further turn of -10 and -side * 30 in the same directions. Moving or turning the
    // group keeps the bend intact.
    platform::GameObject& hornRoot = AddGroup(world, head, "Horn", {side * 0.12f, 0.34f, 0.02f}, {-15, 0, -side * 35});
    AddShape(world, hornRoot.transform(), {PrimitiveType::Cone, {0, 0.07f, 0}, {0.1f, 0.16f, 0.1f}}, horn);
    AddShape(world, hornRoot.transform(),
             {PrimitiveType::Cone, {side * 0.035f, 0.17f, -0.02f}, {0.06f, 0.12f, 0.06f}, {-10, 0, -side * 30}}, horn);
    // Pointed ears.
    AddShape(world, head,
             {PrimitiveType::Cone, {side * 0.21f, 0.22f, -0.01f}, {0.07f, 0.14f, 0.05f}, {0, 0, -side * 70}}, skin);
    // Bat wings spread behind the shoulders, their tips showing past the arms.
    platform::GameObject& wingRoot =
        AddGroup(world, bones[bones::kSpine1], "Wing", {side * 0.1f, 0.26f, -0.16f}, {0, -side * 25, side * 25});
    // The wing is a spar along the top, two thin overlapping panels below it and a claw at the
    // outer end. All are placed in the group's space, whose roll of side * 25 raises the outer end
    // on either side.
    AddShape(world, wingRoot.transform(), {PrimitiveType::Box, {side * 0.24f, 0.03f, 0}, {0.48f, 0.05f, 0.03f}}, horn);
    AddShape(world, wingRoot.transform(),
             {PrimitiveType::Box, {side * 0.27f, -0.13f, 0}, {0.42f, 0.26f, 0.015f}, {0, 0, side * 8}}, wing);
    AddShape(world, wingRoot.transform(),
             {PrimitiveType::Box, {side * 0.12f, -0.2f, 0}, {0.22f, 0.3f, 0.015f}, {0, 0, -side * 18}}, wing);
    AddShape(world, wingRoot.transform(),
             {PrimitiveType::Cone, {side * 0.5f, 0.05f, 0}, {0.05f, 0.1f, 0.05f}, {0, 0, -side * 60}}, horn);
  }
  // The tail: three links from the small of the back, curling up to a spade.
  Transform* link = &AddGroup(world, bones[bones::kHips], "Tail", {0, -0.02f, -0.14f}, {-120, 0, 0}).transform();
  // Each link is a child of the one before, so the pitches add up: the capsules lie at -120, -80
  // and -45 degrees, turning from back and down to back and up. The 0.2 step puts each new link at
  // the far end of the last capsule.
  for (int i = 0; i < 3; ++i) {
    AddShape(world, *link, {PrimitiveType::Capsule, {0, 0.1f, 0}, {0.04f, 0.11f, 0.04f}}, skin);
    link = &AddGroup(world, *link, "TailLink", {0, 0.2f, 0}, {i == 0 ? 40.0f : 35.0f, 0, 0}).transform();
  }
  // After the loop, link is the last, empty group at -45 + 35 = -10 degrees, almost upright. The
  // box turned by 45 degrees makes a diamond there.
  AddShape(world, *link, {PrimitiveType::Box, {0, 0.05f, 0}, {0.1f, 0.1f, 0.02f}, {0, 0, 45}}, dark);
}

// A knight: silver plate with gold trim, round pauldrons, an open helm with a plume, a cape.
void DressPremium(const ModelBones& bones) {
  platform::World& world = bones.world;
  const auto armour = LookMaterial("Armour", colours::kArmour);
  const auto armourDark = LookMaterial("ArmourDark", colours::kArmourDark);
  const auto gold = LookMaterial("ArmourGold", colours::kArmourGold);
  const auto cape = LookMaterial("Cape", colours::kCape);
  const auto plume = LookMaterial("Plume", colours::kPlume);
  // Plate and darker mail alternate along the limbs, so that neighbouring parts stay distinct. The
  // chest is the widest of the four at 1.12.
  AddFigure(bones, {.skin = LookMaterial("Skin", colours::kSkinDeep),
                    .top = armour,
                    .sleeves = armourDark,
                    .forearms = armour,
                    .bottoms = armourDark,
                    .shins = armour,
                    .shoes = armourDark,
                    .soles = gold,
                    .belt = gold,
                    .face = {.eyes = LookMaterial("Eyes", colours::kInk),
                             .brows = LookMaterial("Brows", colours::kHairBlack),
                             .mouth = LookMaterial("Mouth", colours::kMouth),
                             .browTilt = 10},
                    .chestWidth = 1.12f});
  Transform& chest = bones[bones::kSpine1];
  AddShape(world, chest, {PrimitiveType::Box, {0, 0.2f, 0.15f}, {0.09f, 0.09f, 0.02f}, {0, 0, 45}}, gold);
  // The cape is one stiff panel on the chest bone. Its pitch of 10 degrees moves the lower edge
  // back by about 0.475 * sin(10) = 0.08, away from the legs.
  AddShape(world, chest, {PrimitiveType::Box, {0, -0.08f, -0.17f}, {0.5f, 0.95f, 0.025f}, {10, 0, 0}}, cape);
  AddShape(world, chest, {PrimitiveType::Cylinder, {0, 0.36f, -0.02f}, {0.36f, 0.03f, 0.3f}}, gold);
  // Pauldrons hang from the upper arms, not the chest, so they rise with the arm; the gold ring
  // marks their lower rim.
  for (std::string_view arm : {bones::kUpperArmL, bones::kUpperArmR}) {
    AddShape(world, bones[arm], {PrimitiveType::Sphere, {0, 0.02f, 0}, {0.25f, 0.2f, 0.25f}}, armour);
    AddShape(world, bones[arm], {PrimitiveType::Torus, {0, -0.04f, 0}, {0.25f, 0.2f, 0.25f}}, gold);
  }
  // Knee guards sit at the lower leg's origin, where the knee bends, and 0.05 forward to cover the
  // front of it.
  for (std::string_view leg : {bones::kLowerLegL, bones::kLowerLegR}) {
    AddShape(world, bones[leg], {PrimitiveType::Sphere, {0, 0, 0.05f}, {0.15f, 0.13f, 0.1f}}, gold);
  }
  Transform& head = bones[bones::kHead];
  // The gold cylinder is a little wider than the helm, 0.47 against 0.46, so that it stands out as
  // a band instead of vanishing inside.
  AddShape(world, head, {PrimitiveType::Sphere, {0, 0.25f, -0.02f}, {0.46f, 0.4f, 0.46f}}, armour);
  AddShape(world, head, {PrimitiveType::Cylinder, {0, 0.29f, -0.02f}, {0.47f, 0.03f, 0.47f}, {-6, 0, 0}}, gold);
  // Cheek plates low on either side leave the face open.
  for (float side : {-1.0f, 1.0f}) {
    AddShape(world, head, {PrimitiveType::Sphere, {side * 0.16f, 0.12f, 0.02f}, {0.1f, 0.2f, 0.2f}}, armour);
  }
  // The plume arcs from the crown to the nape.
  for (int i = 0; i < 4; ++i) {
    // The angles are -20, 12, 44 and 76 degrees about a centre over the head bone. Z runs from
    // about -0.12 to 0.17 as the spheres shrink from 0.13 to 0.085 in width and height; their
    // depth stays 0.16, so they overlap into one crest.
    const float angle = (-20.0f + 32.0f * i) * platform::math::kDeg2Rad;
    AddShape(world, head,
             {PrimitiveType::Sphere,
              {0, 0.26f + 0.24f * std::cos(angle), 0.22f * std::sin(angle) - 0.04f},
              Vec3(0.13f - 0.015f * i, 0.13f - 0.015f * i, 0.16f)},
             plume);
  }
}

}  // namespace

// A type outside these four adds no shapes at all and leaves bare bones, with no error. A new
// dedicated character therefore needs a case here as well as a place in the list in
// BuildCharacterSet.
void DressDedicatedModel(const ModelBones& bones, CharacterType type) {
  switch (type) {
    case CharacterType::YoGirl: DressYoGirl(bones); return;
    case CharacterType::Rabbit: DressRabbit(bones); return;
    case CharacterType::Deamon: DressDeamon(bones); return;
    case CharacterType::Premium: DressPremium(bones); return;
    default: return;
  }
}

}  // namespace content::clash
