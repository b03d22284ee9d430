#include "content/classic/ArrowModels.h"

#include <memory>

#include "content/JsonField.h"
#include "content/SoundBankClip.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/runtime/World.h"

namespace content {

using platform::GameObject;
using platform::PrimitiveType;
using platform::Vec3;

namespace {

std::shared_ptr<platform::Material> Paint(platform::Color color, platform::Color emission) {
  auto material = std::make_shared<platform::Material>("ArrowSkin");
  material->SetColor(color);
  if (emission.r + emission.g + emission.b > 0) {
    material->SetColor(platform::Material::kEmissionColor, emission);
    material->EnableKeyword(platform::Material::kEmissionKeyword);
  }
  return material;
}

void Part(platform::World& world, const char* name, platform::Transform& parent, PrimitiveType shape,
          const Vec3& position, const platform::Quat& rotation, const Vec3& scale,
          const std::shared_ptr<platform::Material>& material) {
  GameObject& part = world.CreateGameObject(name, &parent);
  part.transform().SetLocalPosition(position);
  part.transform().SetLocalRotation(rotation);
  part.transform().SetLocalScale(scale);
  auto& renderer = part.AddComponent<platform::MeshRenderer>();
  renderer.SetPrimitive(shape);
  renderer.SetSharedMaterial(material);
}

PrimitiveType HeadShape(const std::string& shape) {
  if (shape == "box") return PrimitiveType::Box;
  if (shape == "sphere") return PrimitiveType::Sphere;
  if (shape == "torus") return PrimitiveType::Torus;
  return PrimitiveType::Cone;
}

// The arrow's tip is at +Z, level with its origin; the shaft runs back from there.
GameObject& BuildArrowSkin(platform::World& world, const ArrowLook& look, platform::Transform& parent) {
  GameObject& skin = world.CreateGameObject(std::string("ArrowSkin_").append(NameOf(look.type)), &parent);
  const platform::Quat alongZ = platform::math::Euler(90, 0, 0);
  const float half = look.length * 0.5f;
  Part(world, "Shaft", skin.transform(), PrimitiveType::Cylinder, {0, 0, -half}, alongZ, {0.02f, half, 0.02f},
       Paint(look.shaft, {0, 0, 0, 1}));
  Part(world, "Head", skin.transform(), HeadShape(look.headShape), {0, 0, 0}, alongZ, {0.05f, 0.1f, 0.05f},
       Paint(look.head, look.emission));
  const auto vane = Paint(look.fletch, look.emission);
  for (int i = 0; i < 3; ++i) {
    const platform::Quat around = platform::math::AngleAxis(120.0f * i, platform::math::Forward());
    Part(world, "Fletching", skin.transform(), PrimitiveType::Box, around * Vec3(0, 0.022f, -look.length + 0.08f),
         around, {0.003f, 0.032f, 0.11f}, vane);
  }
  return skin;
}

}  // namespace

ArrowData LoadArrowData(const std::filesystem::path& file) {
  const JsonField root = JsonField::Load(file);
  ArrowData data;
  for (const JsonField& entry : root.Field("arrows").Array(1)) {
    ArrowLook look;
    look.type = entry.Field("type").Enum<ArrowType>("ArrowType");
    look.shaft = entry.Field("shaft").Color();
    look.head = entry.Field("head").Color();
    look.fletch = entry.Field("fletch").Color();
    look.emission = entry.Field("emission").Color();
    look.length = entry.Field("length").Float();
    look.headShape = entry.Field("head_shape").String();
    data.arrows.push_back(look);
  }
  const JsonField sounds = root.Field("sounds");
  data.shootSound = SoundBankClip(sounds.Field("shoot"));
  data.hitSound = SoundBankClip(sounds.Field("hit"));
  data.fruitSound = SoundBankClip(sounds.Field("fruit"));
  data.missSound = SoundBankClip(sounds.Field("miss"));
  return data;
}

std::vector<ObjectTemplate> ArrowSkinTemplates(const ArrowData& data) {
  std::vector<ObjectTemplate> templates(EnumNames<ArrowType>::table.size());
  for (const ArrowLook& look : data.arrows) {
    templates[static_cast<std::size_t>(look.type)] = [look](platform::World& world, platform::Transform& parent) -> GameObject& {
      return BuildArrowSkin(world, look, parent);
    };
  }
  return templates;
}

}  // namespace content
