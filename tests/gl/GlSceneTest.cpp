// A stylised outdoor scene drawn by the OpenGL renderer: a lit ground with primitives, the sky
// gradient, distance fog, shadows, a trajectory line and a particle puff. The picture is checked
// at known pixels and written out as a PNG to look at.
#include <cmath>

#include "GlWorld.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "support/Pictures.h"

namespace {

using namespace gltest;

class GlScene : public GlTest {
 protected:
  void SetUp() override {
    GlTest::SetUp();
    if (IsSkipped()) return;
    RenderSettings& look = settings();
    look.skyTop = Color::Hex(0x4a90d9);
    look.skyHorizon = Color::Hex(0xcfe6f5);
    look.skyBottom = Color::Hex(0x8fb07a);
    look.ambientLight = Color::Hex(0x7d8599);
    look.fog = true;
    look.fogMode = FogMode::Linear;
    look.fogColor = Color::Hex(0xcfe6f5);
    look.fogStartDistance = 25;
    look.fogEndDistance = 90;

    camera = &AddCamera({0, 4.5f, -9}, {0, 1.2f, 4});
    camera->fieldOfView = 55;
    sun = &AddSun({48, -35, 0}, Color::Hex(0xfff1d6), 0.95f);
    sun->castShadows = true;

    AddMesh(PrimitiveType::Plane, {0, 0, 30}, Lit(Color::Hex(0x7cc36b)), {12, 1, 12});
    redBox = &AddMesh(PrimitiveType::Box, {0, 0.75f, 2}, Lit(Color::Hex(0xe0483e)), {1.5f, 1.5f, 1.5f}, {0, 20, 0});
    AddMesh(PrimitiveType::Sphere, {-2.6f, 0.9f, 3.5f}, Lit(Color::Hex(0xf6c343)), {1.8f, 1.8f, 1.8f});
    cylinder = &AddMesh(PrimitiveType::Cylinder, {2.8f, 1.0f, 4}, Lit(Color::Hex(0x4aa3df)), {1.2f, 1.0f, 1.2f});
    AddMesh(PrimitiveType::Capsule, {1.4f, 1.0f, 7}, Lit(Color::Hex(0xb07ad8)), {0.9f, 1.0f, 0.9f});
    AddMesh(PrimitiveType::Torus, {-1.2f, 0.2f, 0.2f}, Lit(Color::Hex(0xff8c5a)), {1.4f, 1.4f, 1.4f});
    AddMesh(PrimitiveType::Cone, {-3.5f, 0.6f, 8}, Lit(Color::Hex(0x3fa66a)), {1.6f, 1.2f, 1.6f});
    auto trunk = Lit(Color::Hex(0x8a5a3c));
    auto leaves = Lit(Color::Hex(0x4f9e4a));
    for (int i = 0; i < 8; ++i) {
      const float x = (i % 2 ? 1.0f : -1.0f) * (6.0f + static_cast<float>(i % 3));
      const float z = 6.0f + static_cast<float>(i) * 9.0f;
      AddMesh(PrimitiveType::Cylinder, {x, 1.0f, z}, trunk, {0.35f, 1.0f, 0.35f});
      AddMesh(PrimitiveType::Cone, {x, 3.2f, z}, leaves, {2.2f, 2.8f, 2.2f});
    }
    farBox = &AddMesh(PrimitiveType::Box, {0, 2.5f, 70}, Lit(Color::Hex(0xe0483e)), {5, 5, 5});
    Material glow("Glow");
    glow.SetColor(Color::Hex(0x2a2a2a));
    glow.SetColor(Material::kEmissionColor, Color::Hex(0xffe9a0));
    glow.EnableKeyword(Material::kEmissionKeyword);
    AddMesh(PrimitiveType::Sphere, {3.6f, 2.8f, 9}, std::make_shared<Material>(glow), {0.7f, 0.7f, 0.7f});

    GameObject& arc = world().CreateGameObject("Arc");
    LineRenderer& line = arc.AddComponent<LineRenderer>();
    line.SetPositionCount(24);
    for (int i = 0; i < 24; ++i) line.SetPosition(i, ArcPoint(static_cast<float>(i) / 23.0f));
    line.startWidth = 0.12f;
    line.endWidth = 0.04f;
    line.startColor = Color::White().WithAlpha(0.95f);
    line.endColor = Color::White().WithAlpha(0.2f);

    puff = &world().CreateGameObject("Puff");
    puff->transform().SetPosition({2.8f, 2.2f, 4});
    puff->transform().SetRotation(math::Euler(-90, 0, 0));
    ParticleSystem& particles = puff->AddComponent<ParticleSystem>();
    particles.startColor = Color::Hex(0xfff4c2).WithAlpha(0.8f);
    particles.startSize = ParticleRange(0.25f, 0.5f);
    particles.startSpeed = ParticleRange(0.6f, 1.2f);
    particles.startLifetime = ParticleRange(1.0f, 2.0f);
    particles.emission.rateOverTime = 30;
    particles.shape.radius = 0.3f;
  }

  // The trajectory arc at t in 0..1.
  static Vec3 ArcPoint(float t) { return {-1.5f + 3.0f * t, 1.2f + 2.6f * std::sin(t * math::kPi), -2 + 10 * t}; }

  // Where the sun's light through `point` reaches the ground.
  Vec3 ShadowOnGround(const Vec3& point) const {
    const Vec3 light = sun->transform().forward();
    return point + light * (-point.y / light.y);
  }

  Camera* camera = nullptr;
  Light* sun = nullptr;
  MeshRenderer* redBox = nullptr;
  MeshRenderer* farBox = nullptr;
  MeshRenderer* cylinder = nullptr;
  GameObject* puff = nullptr;
};

TEST_F(GlScene, DrawsSkyLitPrimitivesAndFogAndWritesAScreenshot) {
  Frames(30);
  const engine::Screenshot shot = Shoot();
  const std::string path = testsupport::SavePicture(shot, "gl_scene.png");
  std::printf("screenshot: %s\n", path.c_str());

  // The top row shows the sky gradient along that pixel's view direction.
  const Vec3 up = camera->ScreenPointToRay({270, 955, 0}).direction;
  EXPECT_LT(ColourDistance(shot.Average(270, 955, 2), settings().SkyColor(up)), 0.03f);

  const Vec2 box = PixelOf(*camera, redBox->transform().position());
  const Color red = shot.Average(static_cast<int>(box.x), static_cast<int>(box.y), 3);
  EXPECT_GT(red.r, red.g + 0.25f);
  EXPECT_GT(red.r, red.b + 0.25f);

  // The far box has the near one's material but is mostly lost in the fog.
  const Vec2 far = PixelOf(*camera, farBox->transform().position());
  const Color faded = shot.Average(static_cast<int>(far.x), static_cast<int>(far.y), 2);
  EXPECT_LT(ColourDistance(faded, settings().fogColor), ColourDistance(red, settings().fogColor) * 0.5f);

  // The open lawn just in front of the blue cylinder shows its green, lit; beside the cylinder,
  // where it blocks the sun, the same lawn is darker.
  const Vec3 inFront = cylinder->transform().position() * Vec3(1, 0, 1) - Vec3(0, 0, 1.4f);
  const Color lawn = testsupport::AverageOver(shot, testsupport::Around(PixelOf(*camera, inFront), 3));
  EXPECT_GT(lawn.g, lawn.r + 0.15f);
  EXPECT_GT(lawn.g, lawn.b + 0.15f);
  const Vec2 shade = PixelOf(*camera, ShadowOnGround(cylinder->transform().position() + Vec3(0, 0.5f, 0)));
  const Color shaded = testsupport::AverageOver(shot, testsupport::Around(shade, 2));
  EXPECT_LT(shaded.g, lawn.g * 0.8f);

  // The white arc stands out from what lies behind it, a few pixels off its line.
  const Vec2 onArc = PixelOf(*camera, ArcPoint(0.3f));
  const Color arc = testsupport::AverageOver(shot, testsupport::Around(onArc, 1));
  const Color behind = testsupport::AverageOver(shot, testsupport::Around(onArc - Vec2(0, 12), 1));
  EXPECT_GT(arc.r + arc.g + arc.b, behind.r + behind.g + behind.b + 0.3f);

  const engine::GlFrameStats& stats = renderer().lastFrame();
  EXPECT_EQ(stats.cameras, 1);
  EXPECT_GT(stats.particles, 0);
  EXPECT_EQ(stats.ribbons, 1);
  std::printf("draw calls %d, instances %d, casters %d, triangles %lld\n", stats.drawCalls, stats.meshInstances,
              stats.shadowCasters, static_cast<long long>(stats.triangles));

  // The puff's particles rise over their emitter: without them the picture there is different.
  const Vec3 overEmitter = puff->transform().position() + Vec3(0, 0.6f, 0);
  const platform::Rect rising = testsupport::Around(PixelOf(*camera, overEmitter), 15);
  const Color withPuff = testsupport::AverageOver(shot, rising);
  puff->SetActive(false);
  Frames(1);
  EXPECT_GT(ColourDistance(withPuff, testsupport::AverageOver(Shoot(), rising)), 0.03f);
}

}  // namespace
