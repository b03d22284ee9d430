// The demo's lit stage: sky and fog, the sun, the ground, the row of primitives and the cameras.
#include <array>
#include <memory>
#include <string_view>

#include "content/Palette.h"
#include "content/demo/DemoParts.h"
#include "content/demo/DemoScene.h"
#include "platform/animation/Animation.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraDirector.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/VirtualCamera.h"
#include "platform/runtime/World.h"
#include "platform/tween/Tweens.h"

namespace content {

using platform::Color;
using platform::PrimitiveType;
using platform::Quat;
using platform::Vec3;
namespace math = platform::math;

namespace {

// The row stands 3 m behind the ragdoll, which is built at the origin.
constexpr float kRowZ = 3.0f;
constexpr float kRowSpacing = 0.95f;
constexpr float kPulseSeconds = 1.6f;
constexpr float kTurnSeconds = 8.0f;

// Height goes with scale: the 0.7 box has its centre at 0.35, so it rests on the ground at y = 0.
// A new size needs a new height.
struct PrimitiveSpec {
  PrimitiveType type;
  std::string_view name;
  unsigned colour;
  Vec3 scale;
  float height;  // of the centre above the ground
};

// Sizes bring every shape to about 0.7 m (the meshes' unit sizes are in Mesh.h).
constexpr std::array<PrimitiveSpec, 8> kPrimitives{{
    {PrimitiveType::Box, "Box", 0xff6b6b, {0.7f, 0.7f, 0.7f}, 0.35f},
    {PrimitiveType::Sphere, "Sphere", 0xffb703, {0.7f, 0.7f, 0.7f}, 0.35f},
    {PrimitiveType::Cylinder, "Cylinder", 0x2ec4b6, {0.6f, 0.35f, 0.6f}, 0.35f},
    {PrimitiveType::Capsule, "Capsule", 0x4cc9f0, {0.45f, 0.35f, 0.45f}, 0.35f},
    {PrimitiveType::Plane, "Plane", 0x9d8df1, {0.07f, 1.0f, 0.07f}, 0.4f},
    {PrimitiveType::Cone, "Cone", 0x80ed99, {0.7f, 0.7f, 0.7f}, 0.35f},
    {PrimitiveType::Torus, "Torus", 0xf72585, {0.8f, 0.8f, 0.8f}, 0.45f},
    {PrimitiveType::Quad, "Quad", 0xffd166, {0.7f, 0.7f, 0.7f}, 0.4f},
}};

// Flat shapes (the plane faces up, the torus lies flat) are stood up to face the camera.
Quat FacingCamera(PrimitiveType type) {
  const bool flat = type == PrimitiveType::Plane || type == PrimitiveType::Torus;
  // Turns the shape's up side towards -Z, where the cameras stand. The other shapes keep their
  // built orientation.
  return flat ? math::FromToRotation(math::Up(), -math::Forward()) : math::Identity();
}

std::shared_ptr<platform::Material> Coloured(std::string name, Color colour) {
  auto material = std::make_shared<platform::Material>(std::move(name));
  material->SetColor(colour);
  return material;
}

// Scales the three channels and holds alpha at 1, so a pulse dims the glow without making it
// transparent.
Color Scaled(Color colour, float amount) { return {colour.r * amount, colour.g * amount, colour.b * amount, 1}; }

void PulseEmission(platform::World& world, platform::MeshRenderer& renderer, Color glow) {
  std::shared_ptr<platform::Material> material = renderer.material();
  // Switches emission on for this material; the tween below only changes its colour.
  material->EnableKeyword(platform::Material::kEmissionKeyword);
  // A flash ease of two segments runs 0 -> 1 -> 0 in every pass, so the loop has no jump.
  world.Get<platform::Tweens>()
      .Value(&renderer, 0.0f, 1.0f, kPulseSeconds,
             [material, glow](float v) { material->SetColor(platform::Material::kEmissionColor, Scaled(glow, v)); })
      .SetEase(platform::Ease::InOutFlash, 2)
      .SetLoops(-1);
}

// Call it after the object's rotation is set, since the keys are built on the pose found here.
void TurnForever(platform::GameObject& object) {
  const Quat rest = object.transform().localRotation();
  auto clip = std::make_shared<platform::AnimationClip>("Turn", platform::WrapMode::Loop);
  for (int quarter = 0; quarter <= 4; ++quarter) {
    // Keys fall at 0, 2, 4, 6 and 8 s, a quarter turn apart. Rotations blend along the shortest
    // way, so a single pair of keys at 0 and 360 degrees would not move at all. The last key is
    // the same orientation as the first, so the loop closes without a jump. Multiplying on the
    // left of `rest` turns the stood-up torus about the vertical, not about its own tilted axis.
    clip->Rotation("", kTurnSeconds * quarter / 4, math::AngleAxis(90.0f * quarter, math::Up()) * rest);
  }
  object.AddComponent<platform::Animation>().AddClip(std::move(clip));
}

void Ground(platform::World& world) {
  platform::GameObject& ground = world.CreateGameObject("Ground");
  // Scaled by 3, the ground is 30 m on a side.
  ground.transform().SetLocalScale({3, 1, 3});  // the plane mesh is 10 m square
  auto& renderer = ground.AddComponent<platform::MeshRenderer>();
  renderer.SetPrimitive(PrimitiveType::Plane);
  renderer.SetSharedMaterial(Coloured("Ground", palette::demo::kGround));
  // A thick slab below the surface, so fast bones cannot tunnel through in one step.
  auto& slab = ground.AddComponent<platform::BoxCollider>();
  // The size is in local units, so the object's scale widens the slab to 30 by 30 m while its
  // height stays 2. With the centre at -1 its top lies at y = 0, level with the visible plane.
  slab.SetSize({10, 2, 10});
  slab.SetCenter({0, -1, 0});
}

}  // namespace

void BuildDemoLighting(platform::World& world) {
  auto& settings = world.Get<platform::RenderSettings>();
  settings.skyTop = palette::demo::kSkyTop;
  settings.skyHorizon = palette::demo::kSkyHorizon;
  settings.skyBottom = palette::demo::kSkyBottom;
  settings.ambientLight = palette::demo::kAmbient;
  settings.fog = true;
  settings.fogMode = platform::FogMode::Linear;
  // Distant ground fades into the sky's own horizon colour, so no edge shows. The horizon must be
  // set before this copy.
  settings.fogColor = settings.skyHorizon;
  // Fog grows evenly from none at 18 m to full at 60 m, so it is half strength at 39 m. The
  // ragdoll, about 11 m from the stage camera, stays clear of it.
  settings.fogStartDistance = 18;
  settings.fogEndDistance = 60;

  platform::GameObject& sun = world.CreateGameObject("Sun");
  // Shines down, to the right and away from the cameras, so the sides they see are lit.
  sun.transform().SetRotation(math::LookRotation({0.4f, -1.0f, 0.6f}));
  auto& light = sun.AddComponent<platform::Light>();
  light.color = palette::demo::kSun;
  light.intensity = 1.1f;
  light.castShadows = true;
  Ground(world);
}

void BuildPrimitiveRow(platform::World& world) {
  platform::GameObject& row = world.CreateGameObject("Primitives");
  // Centres the row on x = 0: eight shapes have seven gaps, so the first is at -0.95 * 7 / 2 =
  // -3.325 and the last at +3.325. The leading minus applies to the float spacing, so the unsigned
  // size is not negated.
  const float firstX = -kRowSpacing * (kPrimitives.size() - 1) / 2;
  for (std::size_t i = 0; i < kPrimitives.size(); ++i) {
    const PrimitiveSpec& spec = kPrimitives[i];
    platform::GameObject& shape = world.CreateGameObject(std::string(spec.name), &row.transform());
    shape.transform().SetPosition({firstX + kRowSpacing * i, spec.height, kRowZ});
    // Must come before TurnForever, which takes this rotation as its starting pose.
    shape.transform().SetLocalRotation(FacingCamera(spec.type));
    shape.transform().SetLocalScale(spec.scale);
    auto& renderer = shape.AddComponent<platform::MeshRenderer>();
    renderer.SetPrimitive(spec.type);
    // Each shape has a material of its own, so the sphere's pulse leaves its neighbours alone.
    renderer.SetSharedMaterial(Coloured(std::string(spec.name), Color::Hex(spec.colour)));
    if (spec.type == PrimitiveType::Sphere) PulseEmission(world, renderer, Color::Hex(spec.colour));
    if (spec.type == PrimitiveType::Torus) TurnForever(shape);
  }
}

platform::VirtualCamera& BuildDemoCameras(platform::World& world) {
  // Both views aim low, so the stage sits in the upper half of the portrait screen, above the
  // canvas's control panel.
  const Vec3 stagePosition{0, 6.0f, -9.0f};
  // LookRotation takes a direction, hence the target minus the position. Here it is (0, -8, 10),
  // about 39 degrees below level.
  const Quat stageRotation = math::LookRotation(Vec3(0, -2.0f, 1.0f) - stagePosition);
  const Vec3 closePosition{2.6f, 4.0f, -5.0f};
  const Quat closeRotation = math::LookRotation(Vec3(0.35f, -1.54f, 0.32f) - closePosition);

  platform::GameObject& main = world.CreateGameObject("Main Camera");
  main.SetTag(platform::Camera::kMainCameraTag);
  // Starts on the same pose as the stage view, so the first frame needs no move to reach it.
  main.transform().SetPositionAndRotation(stagePosition, stageRotation);
  main.AddComponent<platform::Camera>().clearFlags = platform::CameraClearFlags::Skybox;

  platform::GameObject& stage = world.CreateGameObject(std::string(demo_names::kStageView));
  stage.transform().SetPositionAndRotation(stagePosition, stageRotation);
  stage.AddComponent<platform::VirtualCamera>().priority = 10;

  platform::GameObject& close = world.CreateGameObject(std::string(demo_names::kCloseUpView));
  close.transform().SetPositionAndRotation(closePosition, closeRotation);
  auto& closeUp = close.AddComponent<platform::VirtualCamera>();
  // Outranks the stage view's 10, so enabling or disabling this one camera is enough to switch
  // views. The stage view stays enabled as the one to fall back to.
  closeUp.priority = 20;
  closeUp.fieldOfView = 50;
  closeUp.SetEnabled(false);

  // Switching glides between the two views over 1.2 s instead of cutting.
  world.Get<platform::CameraDirector>().blendTime = 1.2f;
  return closeUp;
}

}  // namespace content
