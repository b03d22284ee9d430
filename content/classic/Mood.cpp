/*
 * Gives a scene its light and its backdrop. ApplyMood copies the mood into the world's shared
 * render settings and adds the sun light, while DressSky hangs flat sprites for the sun and
 * clouds. The two do not depend on each other's results, so the visible disc lines up with the
 * light only if the caller's data agree.
 */
#include "content/classic/Mood.h"

#include "content/classic/SceneryKit.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/runtime/World.h"

namespace content {

namespace {

constexpr float kSunDiameter = 5;
constexpr float kHaloDiameter = 18;

}  // namespace

platform::Light& ApplyMood(platform::World& world, platform::Transform& parent, const Mood& mood) {
  // A world without render settings skips this block and still gets its sun.
  if (auto* settings = world.TryGet<platform::RenderSettings>()) {
    settings->skyTop = mood.top;
    settings->skyHorizon = mood.horizon;
    settings->skyBottom = mood.bottom;
    settings->ambientLight = mood.ambient;
    settings->fog = true;
    settings->fogColor = mood.fog;
    settings->fogStartDistance = mood.fogStart;
    settings->fogEndDistance = mood.fogEnd;
  }
  platform::GameObject& sunObject = world.CreateGameObject("Sun", &parent);
  sunObject.transform().SetLocalEulerAngles(mood.sunEuler);
  auto& light = sunObject.AddComponent<platform::Light>();
  light.color = mood.sun;
  light.intensity = mood.sunIntensity;
  light.castShadows = true;
  return light;
}

void DressSky(platform::World& world, platform::Transform& parent, const SkyDressing& sky) {
  // One material serves all the clouds; the halo and the disc have their own.
  const auto cloud = Sprite(sky.cloud, Surface::Cloud, "Cloud");
  // Quads keep the parent's orientation, since no angles are given. Shadows are turned off so that
  // the backdrop does not darken the scene.
  const auto soft = [&](const char* name, const platform::Vec3& at, const platform::Vec2& size,
                        std::shared_ptr<platform::Material> material) {
    Shape(world, parent, name, platform::PrimitiveType::Quad, {.position = at, .scale = {size.x, size.y, 1}},
          std::move(material))
        .GetComponent<platform::MeshRenderer>()
        ->castShadows = false;
  };
  soft("SunHalo", sky.sun, {kHaloDiameter, kHaloDiameter}, Sprite(sky.halo, Surface::Smoke, "SunHalo"));
  soft("Sun", sky.sun, {kSunDiameter, kSunDiameter}, Sprite(sky.disc, Surface::Smoke, "SunDisc"));
  for (const SkyCloud& c : sky.clouds) soft("Cloud", c.at, c.size, cloud);
}

}  // namespace content
