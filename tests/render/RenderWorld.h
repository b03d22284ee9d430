// A headless world with the rendering systems installed and a 540 x 960 screen, for the render
// tests.
#pragma once

#include <memory>

#include "engine/render/InstallRendering.h"
#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "platform/runtime/World.h"

namespace render_test {

// Seconds per frame: 50 frames make one second.
constexpr float kFrame = 0.02f;

// Members initialise in declaration order, and that order matters: the screen is provided before
// rendering is installed, and the registry can be fetched only after the installation.
struct RenderWorld {
  platform::World world;
  platform::Screen& screen = world.Provide(std::make_unique<platform::Screen>(540, 960));
  engine::NullRenderer& renderer = engine::InstallRenderingHeadless(world);
  engine::RenderRegistry& registry = world.Get<engine::RenderRegistry>();

  // Runs whole world frames one after another, so time advances by count * seconds; a count of 0
  // does nothing.
  void Frames(int count, float seconds = kFrame) {
    for (int i = 0; i < count; ++i) world.RunFrame(seconds);
  }

  // Places the object before adding the camera, so the component starts out at its final pose.
  platform::Camera& AddCamera(const std::string& name, const platform::Vec3& position = {0, 0, 0},
                              const platform::Quat& rotation = platform::math::Identity()) {
    platform::GameObject& object = world.CreateGameObject(name);
    object.transform().SetPositionAndRotation(position, rotation);
    return object.AddComponent<platform::Camera>();
  }
};

}  // namespace render_test
