/*
 * Loads the arrow looks and sounds from JSON and turns each look into a template that builds the
 * arrow's skin. LoadArrowData fills an ArrowData, and ArrowSkinTemplates then wraps each look in a
 * closure around BuildArrowSkin, so objects appear only when a template is called.
 */
#include "content/classic/ArrowModels.h"

#include <memory>

#include "content/JsonField.h"
#include "content/LookList.h"
#include "content/SoundBankClip.h"
#include "content/classic/SceneryKit.h"
#include "platform/runtime/World.h"

namespace content {

using platform::GameObject;
using platform::PrimitiveType;
using platform::Vec3;

namespace {

// A name that matches none of these gives a cone, so "cone" needs no test of its own.
PrimitiveType HeadShape(const std::string& shape) {
  if (shape == "box") return PrimitiveType::Box;
  if (shape == "sphere") return PrimitiveType::Sphere;
  if (shape == "torus") return PrimitiveType::Torus;
  return PrimitiveType::Cone;
}

// The arrow's tip is at +Z, level with its origin; the shaft runs back from there.
GameObject& BuildArrowSkin(platform::World& world, const ArrowLook& look, platform::Transform& parent) {
  GameObject& skin = world.CreateGameObject(std::string("ArrowSkin_").append(NameOf(look.type)), &parent);
  const Vec3 alongZ{90, 0, 0};
  // Serves as both the shaft's centre and its Y scale, since a cylinder is two units tall: a
  // length of 0.9 is centred at -0.45 and runs from -0.9 to 0.
  const float half = look.length * 0.5f;
  Shape(world, skin.transform(), "Shaft", PrimitiveType::Cylinder, {{0, 0, -half}, {0.02f, half, 0.02f}, alongZ},
        Paint(look.shaft, "ArrowSkin"));
  Shape(world, skin.transform(), "Head", HeadShape(look.headShape), {{0, 0, 0}, {0.05f, 0.1f, 0.05f}, alongZ},
        PaintOrGlow(look.head, look.emission, "ArrowSkin"));
  const auto vane = PaintOrGlow(look.fletch, look.emission, "ArrowSkin");
  for (int i = 0; i < 3; ++i) {
    const Vec3 around{0, 0, 120.0f * i};
    // Places each vane 0.08 ahead of the tail, at z = -0.82 for a length of 0.9, then around the
    // shaft in steps of 120 degrees.
    const Vec3 position = platform::math::Euler(around) * Vec3(0, 0.022f, -look.length + 0.08f);
    Shape(world, skin.transform(), "Fletching", PrimitiveType::Box, {position, {0.003f, 0.032f, 0.11f}, around}, vane);
  }
  return skin;
}

}  // namespace

ArrowData LoadArrowData(const std::filesystem::path& file, platform::AudioClipLibrary& clips) {
  const JsonField root = JsonField::Load(file);
  ArrowData data;
  data.arrows = ReadLookList<ArrowLook>(root.Field("arrows"), "ArrowType", [](const JsonField& entry, ArrowLook& look) {
    look.shaft = entry.Field("shaft").Color();
    look.head = entry.Field("head").Color();
    look.fletch = entry.Field("fletch").Color();
    look.emission = entry.Field("emission").Color();
    look.length = entry.Field("length").PositiveFloat();
    // Not checked against the known shapes here; HeadShape settles what an unknown name becomes.
    look.headShape = entry.Field("head_shape").String();
  });
  const JsonField sounds = root.Field("sounds");
  data.shootSound = SoundBankClip(sounds.Field("shoot"), clips);
  data.hitSound = SoundBankClip(sounds.Field("hit"), clips);
  data.fruitSound = SoundBankClip(sounds.Field("fruit"), clips);
  data.missSound = SoundBankClip(sounds.Field("miss"), clips);
  return data;
}

std::vector<ObjectTemplate> ArrowSkinTemplates(const ArrowData& data) {
  // One slot for each ArrowType, filled by the enum's value and not by file order, so the values
  // must run from 0 without gaps. A type with no look would keep a default template.
  std::vector<ObjectTemplate> templates(EnumNames<ArrowType>::table.size());
  for (const ArrowLook& look : data.arrows) {
    // The look is copied into the closure, so the templates outlive the ArrowData they were made
    // from.
    templates[static_cast<std::size_t>(look.type)] = [look](platform::World& world,
                                                            platform::Transform& parent) -> GameObject& {
      return BuildArrowSkin(world, look, parent);
    };
  }
  return templates;
}

}  // namespace content
