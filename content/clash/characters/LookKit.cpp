/*
 * Builds a character's visible body out of primitive shapes parented to the rig's bones, so that
 * the shapes move as the bones do. AddFigure dresses the whole body through AddShape and hands the
 * head to AddFace; both take their materials from a style, apart from the eye glint. A look can
 * hang further shapes on the same bones or on an empty group. No state is kept here between calls.
 */
#include "content/clash/characters/LookKit.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "content/Palette.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/runtime/World.h"

namespace content::clash {

using platform::PrimitiveType;
using platform::Vec3;

// Turns a bone's name into its row in kRigBones and follows the pointer there. A misspelt name
// throws; the pointers start null and are not tested, so the array must be filled before the first
// lookup.
platform::Transform& ModelBones::operator[](std::string_view name) const {
  const int index = BoneIndex(name);
  if (index < 0) throw std::invalid_argument("no bone " + std::string(name));
  return *bone[static_cast<std::size_t>(index)];
}

std::shared_ptr<platform::Material> LookMaterial(std::string_view name, const platform::Color& colour) {
  auto material = std::make_shared<platform::Material>(std::string(name));
  material->SetColor(colour);
  return material;
}

std::shared_ptr<platform::Material> GlowMaterial(std::string_view name, const platform::Color& colour) {
  auto material = LookMaterial(name, colour);
  material->SetColor(platform::Material::kEmissionColor, colour);
  material->EnableKeyword(platform::Material::kEmissionKeyword);
  return material;
}

platform::GameObject& AddShape(platform::World& world, platform::Transform& parent, const Shape& shape,
                               const std::shared_ptr<platform::Material>& material) {
  // Position, turn and size are set relative to the parent, so a shape placed in bone space
  // follows that bone.
  platform::GameObject& object = world.CreateGameObject("Look", &parent);
  object.transform().SetLocalPosition(shape.position);
  object.transform().SetLocalRotation(platform::math::Euler(shape.euler));
  object.transform().SetLocalScale(shape.scale);
  auto& renderer = object.AddComponent<platform::MeshRenderer>();
  renderer.SetPrimitive(shape.primitive);
  renderer.SetSharedMaterial(material);
  return object;
}

platform::GameObject& AddGroup(platform::World& world, platform::Transform& parent, std::string_view name,
                               const Vec3& position, const Vec3& euler) {
  platform::GameObject& group = world.CreateGameObject(std::string(name), &parent);
  group.transform().SetLocalPosition(position);
  group.transform().SetLocalRotation(platform::math::Euler(euler));
  return group;
}

void AddFace(platform::World& world, platform::Transform& head, float headCentre, float headRadius,
             const FaceStyle& style) {
  const auto glint = LookMaterial("EyeGlint", palette::fighters::kEyeGlint);
  // Points on the sphere's front, by how far up and across they sit (fractions of the radius).
  const auto onFace = [&](float across, float up, float out = 0) {
    // Depth from the sphere's equation. For an eye, across 0.36 and up 0.08 give sqrt(1 - 0.1296 -
    // 0.0064) = 0.93; less the 0.12 it is sunk, times a radius of 0.2, that is z = 0.162. The max
    // keeps a point beyond the rim at depth 0 instead of a NaN.
    const float depth = std::sqrt(std::max(0.0f, 1 - across * across - up * up));
    return Vec3(across * headRadius, headCentre + up * headRadius, (depth + out) * headRadius);
  };
  for (float side : {-1.0f, 1.0f}) {
    // The eye grows with the head: 0.075 at radius 0.2, 0.15 at 0.4. The mouth below only moves
    // with the radius; its size is fixed.
    const float eye = 0.075f * headRadius / 0.2f;
    AddShape(world, head,
             {PrimitiveType::Sphere, onFace(0.36f * side, 0.08f, -0.12f), Vec3(eye, eye * 1.25f, eye * 0.7f)},
             style.eyes);
    // Sunk less than the eye (0.05 against 0.12), so that the small glint shows through the eye's
    // front.
    AddShape(world, head, {PrimitiveType::Sphere, onFace(0.33f * side, 0.15f, -0.05f), Vec3(eye * 0.35f)}, glint);
    AddShape(world, head,
             {PrimitiveType::Box,
              onFace(0.36f * side, 0.36f, -0.06f),
              Vec3(eye * 1.5f, eye * 0.35f, eye * 0.5f),
              {0, 0, -style.browTilt * side}},
             style.brows);
  }
  AddShape(world, head, {PrimitiveType::Capsule, onFace(0, -0.32f, -0.08f), Vec3(0.022f, 0.03f, 0.02f), {0, 0, 90}},
           style.mouth);
}

void AddFigure(const ModelBones& bones, const FigureStyle& style) {
  platform::World& world = bones.world;
  const auto& skin = style.skin;
  // Trunk: hips in the bottoms, a waist and a rounded chest in the top.
  AddShape(world, bones[bones::kHips], {PrimitiveType::Sphere, {0, -0.01f, 0}, {0.42f, 0.26f, 0.3f}}, style.bottoms);
  // The belt has to be wider than the 0.38 waist to show around it.
  AddShape(world, bones[bones::kHips], {PrimitiveType::Cylinder, {0, 0.09f, 0}, {0.41f, 0.025f, 0.29f}}, style.belt);
  AddShape(world, bones[bones::kSpine], {PrimitiveType::Capsule, {0, 0.07f, 0}, {0.38f, 0.1f, 0.26f}}, style.top);
  // chestWidth changes only what is seen: the chest's collider keeps its 0.38 width from the rig
  // table.
  AddShape(world, bones[bones::kSpine1],
           {PrimitiveType::Capsule, {0, 0.16f, 0}, {0.46f * style.chestWidth, 0.2f, 0.3f}}, style.top);
  // Neck and head.
  AddShape(world, bones[bones::kHead], {PrimitiveType::Cylinder, {0, 0.02f, 0}, {0.12f, 0.05f, 0.12f}}, skin);
  AddShape(world, bones[bones::kHead], {PrimitiveType::Sphere, {0, kHeadCentre, 0}, Vec3(2 * kHeadRadius)}, skin);
  if (style.humanEars) {
    for (float side : {-1.0f, 1.0f}) {
      AddShape(world, bones[bones::kHead],
               {PrimitiveType::Sphere, {side * kHeadRadius * 0.97f, kHeadCentre, -0.01f}, {0.06f, 0.09f, 0.05f}}, skin);
    }
  }
  AddShape(world, bones[bones::kHead],
           {PrimitiveType::Sphere, {0, kHeadCentre - 0.03f, kHeadRadius * 0.97f}, {0.055f, 0.05f, 0.05f}}, skin);
  AddFace(world, bones[bones::kHead], kHeadCentre, kHeadRadius, style.face);
  // Arms: shoulder balls and sleeves in the top, bare forearms and round hands.
  for (std::string_view upper : {bones::kUpperArmL, bones::kUpperArmR}) {
    AddShape(world, bones[upper], {PrimitiveType::Sphere, {0, -0.01f, 0}, Vec3(0.18f)}, style.top);
    AddShape(world, bones[upper], {PrimitiveType::Capsule, {0, -0.13f, 0}, {0.15f, 0.14f, 0.15f}}, style.sleeves);
  }
  for (std::string_view lower : {bones::kLowerArmL, bones::kLowerArmR}) {
    AddShape(world, bones[lower], {PrimitiveType::Capsule, {0, -0.14f, 0}, {0.125f, 0.14f, 0.125f}}, style.forearms);
    // The hand is skin even under long sleeves. It sits 0.3 down the forearm like the weapon
    // holders, so a held weapon meets it.
    AddShape(world, bones[lower], {PrimitiveType::Sphere, {0, -0.3f, 0.01f}, {0.15f, 0.16f, 0.15f}}, skin);
  }
  // Legs in the bottoms, chunky shoes.
  for (std::string_view upper : {bones::kUpperLegL, bones::kUpperLegR}) {
    AddShape(world, bones[upper], {PrimitiveType::Capsule, {0, -0.2f, 0}, {0.21f, 0.23f, 0.21f}}, style.bottoms);
  }
  for (std::string_view lower : {bones::kLowerLegL, bones::kLowerLegR}) {
    AddShape(world, bones[lower], {PrimitiveType::Capsule, {0, -0.19f, 0}, {0.175f, 0.22f, 0.175f}}, style.shins);
    // The quarter turn about X lays the capsule along Z, so its 0.15 sets the shoe's length.
    AddShape(world, bones[lower], {PrimitiveType::Capsule, {0, -0.41f, 0.05f}, {0.18f, 0.15f, 0.14f}, {90, 0, 0}},
             style.shoes);
    // At rest the knee is 0.95 - 0.04 - 0.43 = 0.48 above the ground, and the sole's underside is
    // 0.465 + 0.015 = 0.48 below the knee, so the feet just touch. If a leg offset in the rig
    // changes, this must follow.
    AddShape(world, bones[lower], {PrimitiveType::Box, {0, -0.465f, 0.05f}, {0.18f, 0.03f, 0.29f}}, style.soles);
  }
}

}  // namespace content::clash
