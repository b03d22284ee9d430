// What the character looks are assembled from: the engine's primitive shapes placed on the rig's
// bones, each with a lit colour. A look adds no colliders: the ragdoll bodies are the rig's.
#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "content/clash/characters/HumanoidRig.h"
#include "platform/math/Math.h"
#include "platform/render/Mesh.h"

namespace platform {
class GameObject;
class Material;
class Transform;
class World;
}  // namespace platform

namespace content::clash {

// The bones of one model being dressed, by index in kRigBones.
struct ModelBones {
  platform::World& world;
  std::array<platform::Transform*, kRigBones.size()> bone{};

  platform::Transform& operator[](std::string_view name) const;
};

// One shape: where it sits on its bone, its size (the primitive's unit size scaled) and turn.
struct Shape {
  platform::PrimitiveType primitive;
  platform::Vec3 position;
  platform::Vec3 scale;
  platform::Vec3 euler{0, 0, 0};
};

std::shared_ptr<platform::Material> LookMaterial(std::string_view name, const platform::Color& colour);
// A material that glows with its own colour (eyes, embers).
std::shared_ptr<platform::Material> GlowMaterial(std::string_view name, const platform::Color& colour);

// Adds the shape under `parent`; returns its object.
platform::GameObject& AddShape(platform::World& world, platform::Transform& parent, const Shape& shape,
                               const std::shared_ptr<platform::Material>& material);
// An empty group under `parent` for several shapes that show and hide together.
platform::GameObject& AddGroup(platform::World& world, platform::Transform& parent, std::string_view name,
                               const platform::Vec3& position = {0, 0, 0}, const platform::Vec3& euler = {0, 0, 0});

// Two eyes with white glints, brows and a mouth on the head bone's face (+Z), the head sphere of
// `headRadius` centred `headCentre` above the bone.
struct FaceStyle {
  std::shared_ptr<platform::Material> eyes;
  std::shared_ptr<platform::Material> brows;
  std::shared_ptr<platform::Material> mouth;
  float browTilt = 0;  // degrees: positive frowns
};
void AddFace(platform::World& world, platform::Transform& head, float headCentre, float headRadius,
             const FaceStyle& style);

// The head sphere every look shares, on the head bone.
inline constexpr float kHeadCentre = 0.2f;
inline constexpr float kHeadRadius = 0.2f;

// The body every look starts from, by the material of each part.
struct FigureStyle {
  std::shared_ptr<platform::Material> skin;
  std::shared_ptr<platform::Material> top;       // chest, waist and shoulders
  std::shared_ptr<platform::Material> sleeves;   // upper arms
  std::shared_ptr<platform::Material> forearms;  // skin, or long sleeves
  std::shared_ptr<platform::Material> bottoms;   // hips and thighs
  std::shared_ptr<platform::Material> shins;
  std::shared_ptr<platform::Material> shoes;
  std::shared_ptr<platform::Material> soles;
  std::shared_ptr<platform::Material> belt;
  FaceStyle face;
  float chestWidth = 1;
  bool humanEars = true;
};
void AddFigure(const ModelBones& bones, const FigureStyle& style);

}  // namespace content::clash
