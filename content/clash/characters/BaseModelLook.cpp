/*
 * Dresses the shared base model and gives it five interchangeable looks. DressBaseModel builds one
 * figure, then walks kBaseLooks: for each row it builds a hair group under the head bone, paints a
 * shirt texture through BodyTexture and Pattern, and lists both in the handler. The looks share
 * the figure and its shirt material; only the hair object and the texture differ. All five are
 * made up front with their hair hidden, so a look has to be chosen through the handler afterwards
 * before any hair appears.
 */
#include "content/clash/characters/BaseModelLook.h"

#include <functional>
#include <string>

#include "clash/character/CharacterVariationHandler.h"
#include "content/Palette.h"
#include "content/clash/characters/LookKit.h"
#include "platform/object/GameObject.h"
#include "platform/render/Material.h"

namespace content::clash {

using platform::Color;
using platform::PrimitiveType;
using platform::Vec3;
namespace colours = palette::fighters;

namespace {

// The repeating patterns below have a period of 4 or 8 texels. 16 is a multiple of both, so they
// carry on unbroken where one tile meets the next; a size that 8 does not divide would show a
// seam.
constexpr int kTextureSize = 16;

// A shirt pattern: the colour of each texel of a 16 x 16 tile that repeats around the body
// (u runs around a part, v up it).
std::shared_ptr<const platform::Texture> Pattern(std::string name, const std::function<Color(int, int)>& texel) {
  auto texture = std::make_shared<platform::Texture>();
  texture->name = std::move(name);
  texture->width = kTextureSize;
  texture->height = kTextureSize;
  texture->linearFiltering = false;
  // Four bytes to a texel, row after row with x running fastest: texel (3, 2) starts at byte (2 *
  // 16 + 3) * 4 = 140.
  texture->pixels.reserve(kTextureSize * kTextureSize * 4);
  for (int y = 0; y < kTextureSize; ++y) {
    for (int x = 0; x < kTextureSize; ++x) {
      const Color c = texel(x, y);
      // The cast drops the fraction, so 0.5 * 255 = 127.5 is stored as 127. Channels must stay
      // within 0 to 1, because converting a float that does not fit the byte is undefined.
      for (float channel : {c.r, c.g, c.b, c.a}) texture->pixels.push_back(static_cast<std::uint8_t>(channel * 255));
    }
  }
  return texture;
}

std::shared_ptr<const platform::Texture> BodyTexture(CharacterType type) {
  switch (type) {
    case CharacterType::Default_2:  // hoops
      // Integer division groups the rows by four: rows 0-3 and 8-11 are red, rows 4-7 and 12-15
      // take the pattern colour.
      return Pattern("Shirt_Hoops",
                     [](int, int y) { return (y / 4) % 2 ? colours::kShirtPattern : colours::kShirtRed; });
    case CharacterType::Default_3:  // plaid
      return Pattern("Shirt_Plaid", [](int x, int y) {
        // Stripes three texels wide in every eight. Where two cross, the dark green is used whole;
        // a single stripe is only 35% of the way to it, which gives the woven look.
        const bool stripeX = x % 8 < 3;
        const bool stripeY = y % 8 < 3;
        if (stripeX && stripeY) return colours::kShirtGreenDark;
        return stripeX || stripeY ? platform::Lerp(colours::kShirtGreen, colours::kShirtGreenDark, 0.35f)
                                  : colours::kShirtGreen;
      });
    case CharacterType::Default_4:  // pinstripes
      return Pattern("Shirt_Stripes",
                     [](int x, int) { return x % 4 == 0 ? colours::kShirtOrange : colours::kShirtYellow; });
    case CharacterType::Defalut_5:  // polka dots
      return Pattern("Shirt_Dots", [](int x, int y) {
        // Each 8 x 8 cell has its dot centred on texel (3, 3). A diagonal neighbour gives 1 + 1 =
        // 2 and is inside, two texels along gives 4 and is outside, so a dot is a 3 x 3 block and
        // a tile holds four.
        const int dx = x % 8 - 3;
        const int dy = y % 8 - 3;
        return dx * dx + dy * dy <= 3 ? colours::kShirtPattern : colours::kShirtPurple;
      });
    // Also the fallback: a type without a case of its own gets this shirt.
    default:  // a plain tee with a band across the chest
      return Pattern("Shirt_Band",
                     [](int, int y) { return y >= 9 && y <= 11 ? colours::kShirtPattern : colours::kShirtBlue; });
  }
}

// The hairs sit under the head bone; each is a group shown only for its look.
platform::GameObject& SpikyHair(platform::World& world, platform::Transform& head) {
  platform::GameObject& hair = AddGroup(world, head, "Hair.Spiky");
  const auto brown = LookMaterial("HairBrown", colours::kHairBrown);
  AddShape(world, hair.transform(), {PrimitiveType::Sphere, {0, 0.26f, -0.035f}, {0.43f, 0.36f, 0.42f}}, brown);
  const Vec3 spikes[] = {{0, 0.44f, 0.06f},      {-0.1f, 0.41f, 0.02f}, {0.1f, 0.41f, 0.02f},
                         {-0.05f, 0.42f, -0.1f}, {0.06f, 0.42f, -0.1f}, {0, 0.36f, -0.2f}};
  for (const Vec3& at : spikes) {
    // Each spike points away from a centre inside the head. The unit direction is scaled to at
    // most 55 degrees: the rear spike at (0, 0.36, -0.2) has lean.z of about -0.75 and so pitches
    // about -41 degrees, backwards. The roll takes the opposite sign of lean.x because a positive
    // turn about Z tips the cone towards -X.
    const Vec3 lean = glm::normalize(at - Vec3(0, 0.2f, -0.02f));
    const Vec3 euler(lean.z * 55, 0, -lean.x * 55);
    AddShape(world, hair.transform(), {PrimitiveType::Cone, at, {0.12f, 0.16f, 0.12f}, euler}, brown);
  }
  // A fringe flick over the brow.
  AddShape(world, hair.transform(), {PrimitiveType::Cone, {0.07f, 0.34f, 0.16f}, {0.1f, 0.12f, 0.08f}, {110, 0, 20}},
           brown);
  return hair;
}

platform::GameObject& Mohawk(platform::World& world, platform::Transform& head) {
  platform::GameObject& hair = AddGroup(world, head, "Hair.Mohawk");
  const auto red = LookMaterial("HairRed", colours::kHairRed);
  const auto stubble = LookMaterial("HairStubble", colours::kHairBrown);
  AddShape(world, hair.transform(), {PrimitiveType::Sphere, {0, 0.24f, -0.03f}, {0.415f, 0.34f, 0.41f}}, stubble);
  // Five cones on an arc about (0, 0.2, -0.02), at -50, -22, 6, 34 and 62 degrees. Z grows with
  // the angle, from about -0.18 to 0.17, while the height shrinks from 0.36 to 0.2. The angle is
  // also the cone's pitch, so each one stands out from the arc.
  for (int i = 0; i < 5; ++i) {
    const float angle = -50.0f + 28.0f * i;  // from the brow over to the nape
    const float radians = angle * platform::math::kDeg2Rad;
    const Vec3 at(0, 0.2f + 0.2f * std::cos(radians), 0.2f * std::sin(radians) * 1.05f - 0.02f);
    AddShape(world, hair.transform(), {PrimitiveType::Cone, at, {0.1f, 0.36f - 0.04f * i, 0.2f}, {angle, 0, 0}}, red);
  }
  return hair;
}

platform::GameObject& Afro(platform::World& world, platform::Transform& head) {
  platform::GameObject& hair = AddGroup(world, head, "Hair.Afro");
  const auto black = LookMaterial("HairBlack", colours::kHairBlack);
  AddShape(world, hair.transform(), {PrimitiveType::Sphere, {0, 0.33f, -0.07f}, {0.6f, 0.52f, 0.56f}}, black);
  for (float side : {-1.0f, 1.0f}) {
    AddShape(world, hair.transform(), {PrimitiveType::Sphere, {side * 0.2f, 0.2f, -0.08f}, Vec3(0.26f)}, black);
  }
  return hair;
}

platform::GameObject& Ponytail(platform::World& world, platform::Transform& head) {
  platform::GameObject& hair = AddGroup(world, head, "Hair.Ponytail");
  const auto blonde = LookMaterial("HairBlonde", colours::kHairBlonde);
  const auto band = LookMaterial("HairBand", colours::kShirtRed);
  AddShape(world, hair.transform(), {PrimitiveType::Sphere, {0, 0.26f, -0.03f}, {0.43f, 0.37f, 0.42f}}, blonde);
  AddShape(world, hair.transform(), {PrimitiveType::Sphere, {0, 0.32f, 0.09f}, {0.3f, 0.14f, 0.2f}, {-20, 0, 0}},
           blonde);
  AddShape(world, hair.transform(), {PrimitiveType::Torus, {0, 0.32f, -0.21f}, {0.2f, 0.2f, 0.2f}, {70, 0, 0}}, band);
  AddShape(world, hair.transform(), {PrimitiveType::Capsule, {0, 0.2f, -0.3f}, {0.12f, 0.14f, 0.12f}, {-25, 0, 0}},
           blonde);
  // A pitch of 165 degrees turns the cone almost upside down, so the tail ends in a point.
  AddShape(world, hair.transform(), {PrimitiveType::Cone, {0, 0.02f, -0.36f}, {0.1f, 0.14f, 0.1f}, {165, 0, 0}},
           blonde);
  return hair;
}

platform::GameObject& Beanie(platform::World& world, platform::Transform& head) {
  platform::GameObject& hair = AddGroup(world, head, "Hair.Beanie");
  const auto knit = LookMaterial("Beanie", colours::kBeanie);
  const auto cuff = LookMaterial("BeanieCuff", colours::kBeanieCuff);
  const auto pompom = LookMaterial("BeaniePompom", colours::kShirtPattern);
  AddShape(world, hair.transform(), {PrimitiveType::Sphere, {0, 0.28f, -0.02f}, {0.45f, 0.42f, 0.45f}}, knit);
  AddShape(world, hair.transform(), {PrimitiveType::Cylinder, {0, 0.29f, -0.02f}, {0.46f, 0.045f, 0.46f}, {-8, 0, 0}},
           cuff);
  AddShape(world, hair.transform(), {PrimitiveType::Sphere, {0, 0.52f, -0.04f}, Vec3(0.14f)}, pompom);
  return hair;
}

// Pairs a base type with the function that builds its hair. A new look needs a row here and,
// unless the band shirt will do, a case in BodyTexture.
struct BaseLook {
  CharacterType type;
  platform::GameObject& (*hair)(platform::World&, platform::Transform&);
};
constexpr BaseLook kBaseLooks[] = {
    {CharacterType::Defalut, SpikyHair},  {CharacterType::Default_2, Mohawk}, {CharacterType::Default_3, Afro},
    {CharacterType::Default_4, Ponytail}, {CharacterType::Defalut_5, Beanie},
};

}  // namespace

// Expects the bones to be built already. Entries are appended without clearing the list, so a
// second call on the same handler would list each look twice and add a second figure.
void DressBaseModel(const ModelBones& bones, CharacterVariationHandler& handler) {
  platform::World& world = bones.world;
  // Every variation retextures this one material: the shirt.
  handler.material = LookMaterial("BaseBody", Color::White());
  const auto skin = LookMaterial("Skin", colours::kSkinLight);
  const auto jeans = LookMaterial("Jeans", colours::kJeans);
  // The top and the sleeves are given handler.material itself, which is why it must be set before
  // this call: a texture put on it later shows on both.
  AddFigure(bones, {
                       .skin = skin,
                       .top = handler.material,
                       .sleeves = handler.material,
                       .forearms = skin,
                       .bottoms = jeans,
                       .shins = jeans,
                       .shoes = LookMaterial("Shoe", colours::kShoe),
                       .soles = LookMaterial("Sole", colours::kSole),
                       .belt = LookMaterial("Belt", colours::kBelt),
                       .face = {.eyes = LookMaterial("Eyes", colours::kInk),
                                .brows = LookMaterial("Brows", colours::kHairBrown),
                                .mouth = LookMaterial("Mouth", colours::kMouth)},
                   });
  platform::Transform& head = bones[bones::kHead];
  for (const BaseLook& look : kBaseLooks) {
    platform::GameObject& hair = look.hair(world, head);
    hair.SetActive(false);
    handler.characterVariationData.push_back({look.type, BodyTexture(look.type), hair});
  }
}

}  // namespace content::clash
