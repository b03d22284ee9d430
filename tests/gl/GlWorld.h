// A world drawn by the OpenGL renderer into a hidden 540 x 960 window on SDL's offscreen driver
// (Mesa's software rasteriser without a display), with helpers to build primitives and read
// back the picture. Tests skip when no GL 3.3 context can be made.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/input/InstallInput.h"
#include "engine/render/InstallRendering.h"
#include "engine/render/gl/InstallGlRenderer.h"
#include "engine/render/gl/Screenshot.h"
#include "engine/ui/InstallUi.h"
#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/runtime/World.h"
#include "support/Pictures.h"

namespace gltest {

using namespace platform;
using testsupport::ColourDistance;
using testsupport::PixelOf;

// The context, the Screen and the captured shot all take this one size, so a screen position and a
// pixel of the shot share the same range.
constexpr int kWidth = 540;
constexpr int kHeight = 960;

class GlTest : public ::testing::Test {
 protected:
  // GTEST_SKIP returns from this function only. After a skip world_ and renderer_ are still null,
  // so a derived SetUp must call this one first and return if IsSkipped() before it touches
  // world().
  void SetUp() override {
    std::string error;
    context_ = testsupport::OffscreenGlContext(kWidth, kHeight, error);
    if (!context_) GTEST_SKIP() << "no OpenGL 3.3 context: " << error;
    world_ = std::make_unique<World>();
    world_->Provide(std::make_unique<Screen>(kWidth, kHeight));
    engine::InstallRenderingCommon(*world_);
    renderer_ = &engine::InstallGlRenderer(*world_, *context_);
    engine::InstallScriptedInput(*world_);
    engine::InstallUi(*world_);
  }
  // Runs after a skipped SetUp too; both pointers are null then and reset() does nothing.
  void TearDown() override {
    world_.reset();  // its renderer's GL objects go before the context
    context_.reset();
  }

  World& world() { return *world_; }
  engine::GlRenderer& renderer() { return *renderer_; }
  RenderSettings& settings() { return world_->Get<RenderSettings>(); }

  // Time advances by a fixed step, not by the clock: Frames(60) is one second of world time
  // however long it takes to draw. A count of zero or less runs nothing.
  void Frames(int count = 1) {
    for (int i = 0; i < count; ++i) world_->RunFrame(1.0f / 60.0f);
  }
  // Runs no frame itself, so call Frames() after a change to the world and before the shot.
  engine::Screenshot Shoot() { return engine::Screenshot::Capture(kWidth, kHeight); }

  Camera& AddCamera(const Vec3& position, const Vec3& lookAt, float depth = 0) {
    GameObject& object = world_->CreateGameObject("Camera");
    object.SetTag(Camera::kMainCameraTag);
    // The position goes first because LookAt turns the object from where it stands.
    object.transform().SetPosition(position);
    object.transform().LookAt(lookAt);
    Camera& camera = object.AddComponent<Camera>();
    camera.depth = depth;
    return camera;
  }

  // Sets only rotation, colour and intensity; the light's other fields keep their defaults.
  Light& AddSun(const Vec3& eulerDegrees, const Color& color = Color::White(), float intensity = 1.0f) {
    GameObject& object = world_->CreateGameObject("Sun");
    object.transform().SetRotation(math::Euler(eulerDegrees));
    Light& light = object.AddComponent<Light>();
    light.color = color;
    light.intensity = intensity;
    return light;
  }

  // Makes a new material on each call; to give several meshes the same one, keep the pointer and
  // pass it to each AddMesh.
  static std::shared_ptr<Material> Lit(const Color& color) {
    auto material = std::make_shared<Material>("Lit");
    material->SetColor(color);
    return material;
  }

  MeshRenderer& AddMesh(PrimitiveType type, const Vec3& position, const std::shared_ptr<Material>& material,
                        const Vec3& scale = {1, 1, 1}, const Vec3& euler = {0, 0, 0}) {
    GameObject& object = world_->CreateGameObject("Mesh");
    object.transform().SetPosition(position);
    object.transform().SetRotation(math::Euler(euler));
    object.transform().SetLocalScale(scale);
    MeshRenderer& renderer = object.AddComponent<MeshRenderer>();
    renderer.SetPrimitive(type);
    renderer.SetSharedMaterial(material);
    return renderer;
  }

 private:
  // Declared before world_ because members are destroyed in reverse order, which keeps the context
  // alive until the world is gone.
  std::unique_ptr<engine::GlContext> context_;
  std::unique_ptr<World> world_;
  // Not owned here; it must not be used once TearDown has reset the world.
  engine::GlRenderer* renderer_ = nullptr;
};

}  // namespace gltest
