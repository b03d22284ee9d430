// What the renderer does beyond the look: front faces only (the winding survives the mirrored
// view), instancing that keeps a crowd of meshes to a draw per shape, transparent surfaces
// blended back to front, camera viewports stacked by depth, shadows drawn only by the renderers
// that cast them and reach what the camera sees, and coarser shapes where they cover few pixels.
#include <vector>

#include "GlWorld.h"
#include "engine/render/PrimitiveMeshes.h"

namespace {

using namespace gltest;

class GlDraw : public GlTest {
 protected:
  Camera& SolidCamera(const Vec3& position, const Vec3& lookAt, const Color& background = Color::Black()) {
    Camera& camera = AddCamera(position, lookAt);
    camera.clearFlags = CameraClearFlags::SolidColor;
    camera.backgroundColor = background;
    return camera;
  }
};

TEST_F(GlDraw, ShowsTheOutsideOfClosedShapesLitFromTheFront) {
  settings().ambientLight = Color::Black();
  Camera& camera = SolidCamera({0, 0, -6}, {0, 0, 0});
  AddSun({0, 0, 0});  // shining along +Z, as the camera looks
  const PrimitiveType shapes[] = {PrimitiveType::Sphere, PrimitiveType::Box, PrimitiveType::Cylinder,
                                  PrimitiveType::Capsule};
  for (PrimitiveType shape : shapes) {
    MeshRenderer& mesh = AddMesh(shape, {0, 0, 0}, Lit(Color::White()));
    Frames(1);
    const Vec2 center = PixelOf(camera, {0, 0, 0});
    // Inside-out, the far wall would show with its normals turned away from the light: dark.
    EXPECT_GT(Shoot().Average(static_cast<int>(center.x), static_cast<int>(center.y), 2).r, 0.8f)
        << static_cast<int>(shape);
    world().Destroy(mesh.gameObject());
    Frames(1);
  }
}

TEST_F(GlDraw, InstancesMeshesThatShareAShapeIntoOneDraw) {
  const Camera& camera = SolidCamera({0, 12, -14}, {0, 0, 5});
  AddSun({50, 30, 0});
  auto material = Lit(Color::Hex(0x88cc66));
  std::vector<Vec3> places;
  for (int i = 0; i < 100; ++i) {
    places.emplace_back(static_cast<float>(i % 10) - 4.5f, 0, static_cast<float>(i / 10));
    AddMesh(i % 2 ? PrimitiveType::Box : PrimitiveType::Sphere, places.back(), material, {0.6f, 0.6f, 0.6f});
  }
  Frames(1);
  const engine::GlFrameStats& stats = renderer().lastFrame();
  EXPECT_EQ(stats.meshInstances, 100);
  // One per shape in the depth pass and again in the shaded pass; a solid clear draws nothing.
  EXPECT_EQ(stats.drawCalls, 4);
  // Every instance of the batch is drawn at its own place, not only the first of each shape.
  const engine::Screenshot shot = Shoot();
  int drawn = 0;
  for (const Vec3& at : places) {
    const Vec2 pixel = PixelOf(camera, at);
    const Color seen = shot.Pixel(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    if (seen.g > 0.2f && seen.g > seen.b) ++drawn;
  }
  EXPECT_EQ(drawn, 100);
}

// A far shape covers a few pixels: it is drawn with its coarse twin, still where it stands.
TEST_F(GlDraw, DrawsShapesThatCoverFewPixelsWithTheirCoarseTwin) {
  const Camera& camera = SolidCamera({0, 0, 0}, {0, 0, 1});
  AddSun({30, 20, 0});
  const engine::PrimitiveDetail full;
  const engine::PrimitiveDetail coarse{.segments = full.segments / 2, .rings = full.rings / 2, .planeCells = 1};
  struct Case {
    float distance;
    const engine::PrimitiveDetail& detail;
  };
  for (const Case& c : {Case{3, full}, Case{20, full}, Case{80, coarse}}) {
    MeshRenderer& sphere = AddMesh(PrimitiveType::Sphere, {0, 0, c.distance}, Lit(Color::White()));
    Frames(1);
    const auto triangles = engine::BuildPrimitive(PrimitiveType::Sphere, c.detail).indices.size() / 3;
    EXPECT_EQ(renderer().lastFrame().triangles, static_cast<std::int64_t>(triangles)) << c.distance;
    const Vec2 centre = PixelOf(camera, {0, 0, c.distance});
    EXPECT_GT(Shoot().Pixel(static_cast<int>(centre.x), static_cast<int>(centre.y)).r, 0.3f) << c.distance;
    world().Destroy(sphere.gameObject());
    Frames(1);
  }
}

TEST_F(GlDraw, BlendsTransparentSurfacesBackToFront) {
  Camera& camera = SolidCamera({0, 0, -5}, {0, 0, 0}, Color::White());
  auto glass = [](const Color& color) {
    auto material = std::make_shared<Material>("Glass", MaterialShading::Unlit);
    material->SetColor(color);
    material->SetTransparent(true);
    return material;
  };
  // Listed near first, so only sorting puts the far one underneath.
  AddMesh(PrimitiveType::Quad, {0, 0, 0}, glass({1, 0, 0, 0.6f}), {3, 3, 1});
  AddMesh(PrimitiveType::Quad, {0, 0, 2}, glass({0, 0, 1, 0.6f}), {6, 6, 1});
  Frames(1);
  const Vec2 center = PixelOf(camera, {0, 0, 0});
  const Color seen = Shoot().Pixel(static_cast<int>(center.x), static_cast<int>(center.y));
  // White, then 60% blue, then 60% red over it.
  EXPECT_NEAR(seen.r, 0.6f + 0.4f * 0.4f, 0.02f);
  EXPECT_NEAR(seen.b, 0.4f * 1.0f, 0.02f);
}

TEST_F(GlDraw, CamerasDrawIntoTheirRectanglesInDepthOrder) {
  Camera& overlay = SolidCamera({0, 0, -5}, {0, 0, 0}, Color::Hex(0x0000ff));
  overlay.depth = 1;
  overlay.rect = {0.5f, 0, 0.5f, 0.5f};
  SolidCamera({0, 0, -5}, {0, 0, 0}, Color::Hex(0xff0000));
  Frames(1);
  const engine::Screenshot shot = Shoot();
  EXPECT_LT(ColourDistance(shot.Pixel(100, 800), Color::Hex(0xff0000)), 0.01f);
  EXPECT_LT(ColourDistance(shot.Pixel(400, 200), Color::Hex(0x0000ff)), 0.01f);
  EXPECT_LT(ColourDistance(shot.Pixel(100, 200), Color::Hex(0xff0000)), 0.01f);
  EXPECT_EQ(renderer().lastFrame().cameras, 2);
}

TEST_F(GlDraw, OnlyCastersThatReachTheViewThrowShadows) {
  settings().ambientLight = Color::Hex(0x404040);
  const Camera& camera = SolidCamera({0, 6, -6}, {0, 0, 2});
  AddSun({90, 0, 0}).castShadows = true;  // straight down: a shadow lies right under its caster
  MeshRenderer& ground = AddMesh(PrimitiveType::Plane, {0, 0, 10}, Lit(Color::White()), {4, 1, 4});
  ground.castShadows = false;
  MeshRenderer& roof = AddMesh(PrimitiveType::Box, {0, 3, 2}, Lit(Color::White()), {2, 0.2f, 2});
  AddMesh(PrimitiveType::Box, {60, 1, 2}, Lit(Color::White()));  // its shadow falls far out of view
  const Vec2 under = PixelOf(camera, {0, 0, 2});
  const Vec2 open = PixelOf(camera, {0, 0, 5});
  const auto shaded = [&] {
    const engine::Screenshot shot = Shoot();
    using testsupport::AverageOver, testsupport::Around;
    return AverageOver(shot, Around(under, 3)).r < AverageOver(shot, Around(open, 3)).r * 0.8f;
  };
  Frames(1);
  EXPECT_TRUE(shaded());
  EXPECT_EQ(renderer().lastFrame().shadowCasters, 1);  // the roof: not the ground, not the far box
  roof.castShadows = false;
  Frames(1);
  EXPECT_FALSE(shaded());
  EXPECT_EQ(renderer().lastFrame().shadowCasters, 0);
}

}  // namespace
