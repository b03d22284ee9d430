/*
 * Checks that a camera's mappings between world, viewport and screen agree with each other, with
 * its rays and with its matrices. The parameterised tests run the same checks over several poses,
 * an orthographic camera and a camera on half the screen. The plain tests pin known points to
 * fixed pixels, because a round trip alone would also pass if both directions shared the same
 * error. The z of a screen or viewport point is the distance ahead of the camera in world units.
 */
#include <gtest/gtest.h>

#include "RenderWorld.h"

namespace {

using namespace platform;
using render_test::RenderWorld;

void ExpectNear(const Vec3& actual, const Vec3& expected, float tolerance) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

struct CameraCase {
  const char* name;
  Vec3 position;
  Vec3 euler;
  bool orthographic;
  Rect rect;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name instead
// of its raw bytes.
void PrintTo(const CameraCase& c, std::ostream* out) { *out << c.name; }

const CameraCase kCases[] = {
    {"at origin", {0, 0, 0}, {0, 0, 0}, false, {0, 0, 1, 1}},
    {"turned and raised", {3, 2, -7}, {20, -35, 10}, false, {0, 0, 1, 1}},
    {"right half of the screen", {-1, 4, 2}, {-10, 90, 0}, false, {0.5f, 0, 0.5f, 1}},
    {"orthographic", {2, 5, -3}, {45, 30, 0}, true, {0, 0, 1, 1}},
};

class CameraProjection : public ::testing::TestWithParam<CameraCase> {
 protected:
  RenderWorld scene;
  Camera& camera = scene.AddCamera("cam");
  void SetUp() override {
    const CameraCase& c = GetParam();
    camera.transform().SetPositionAndRotation(c.position, math::Euler(c.euler));
    camera.orthographic = c.orthographic;
    camera.rect = c.rect;
  }
};

TEST_P(CameraProjection, ScreenAndWorldPointsRoundTrip) {
  const Rect pixels = camera.pixelRect();
  // The points lie near two opposite corners and in the centre of the camera's own pixels, at
  // different depths. On the 540 x 960 screen the half-width case covers x from 270 to 540, so
  // offsets are taken from the rectangle and not from zero.
  for (const Vec3 screen :
       {Vec3(pixels.x + 10, 20, 5), Vec3(pixels.center(), 40), Vec3(pixels.xMax() - 1, pixels.yMax() - 3, 0.5f)}) {
    const Vec3 world = camera.ScreenToWorldPoint(screen);
    ExpectNear(camera.WorldToScreenPoint(world), screen, 1e-2f);
  }
  const Vec3 world(1.5f, -0.5f, 9.0f);
  const Vec3 screen = camera.WorldToScreenPoint(world);
  // This fixed point may lie behind a camera, depending on the case, and the way back is checked
  // only for points in front.
  if (screen.z > 0) ExpectNear(camera.ScreenToWorldPoint(screen), world, 1e-3f);
}

TEST_P(CameraProjection, RayThroughCentreIsForwardAndHitsThePointsItProjects) {
  const Vec2 centre = camera.pixelRect().center();
  const Ray centreRay = camera.ScreenPointToRay(Vec3(centre, 0));
  ExpectNear(centreRay.direction, camera.transform().forward(), 1e-5f);
  // Rays begin on the near plane, not at the camera's position.
  ExpectNear(centreRay.origin, camera.transform().position() + camera.transform().forward() * camera.nearClipPlane,
             1e-4f);

  const Vec3 screen(centre.x + 100, centre.y - 250, 0);
  const Ray ray = camera.ScreenPointToRay(screen);
  // Distance along the ray must not matter: a point 12 units out has to project back to the pixel
  // the ray was made from.
  const Vec3 onRay = ray.GetPoint(12.0f);
  const Vec3 projected = camera.WorldToScreenPoint(onRay);
  EXPECT_NEAR(projected.x, screen.x, 1e-2f);
  EXPECT_NEAR(projected.y, screen.y, 1e-2f);
}

TEST_P(CameraProjection, MatricesAgreeWithThePointMappings) {
  // What the GL renderer draws must land where WorldToViewportPoint says.
  const Mat4 viewProjection = camera.projectionMatrix() * camera.worldToCameraMatrix();
  // A viewport point runs from 0 to 1 and clip space from -1 to 1, so (0.3, 0.8) has to arrive at
  // (-0.4, 0.6).
  const Vec3 world = camera.ViewportToWorldPoint({0.3f, 0.8f, 7.0f});
  const Vec4 clip = viewProjection * Vec4(world, 1);
  // The division below needs a positive w, so the test ends here if the point is not in front of
  // the camera.
  ASSERT_GT(clip.w, 0);
  const Vec3 ndc = Vec3(clip) / clip.w;
  EXPECT_NEAR(ndc.x, 0.3f * 2 - 1, 1e-4f);
  EXPECT_NEAR(ndc.y, 0.8f * 2 - 1, 1e-4f);
  EXPECT_GT(ndc.z, -1);
  EXPECT_LT(ndc.z, 1);
  // OpenGL's depth range starts at -1, which is where the near plane has to land.
  const Vec4 nearClip = viewProjection * Vec4(camera.ViewportToWorldPoint({0.5f, 0.5f, camera.nearClipPlane}), 1);
  EXPECT_NEAR(nearClip.z / nearClip.w, -1, 1e-4f);
  // Camera space looks down -Z: a point ahead has negative z there.
  EXPECT_LT((camera.worldToCameraMatrix() * Vec4(world, 1)).z, 0);
}

// Test names may not contain spaces, so "at origin" becomes "at_origin". The cast is needed
// because std::isalnum is undefined for negative char values.
INSTANTIATE_TEST_SUITE_P(Cameras, CameraProjection, ::testing::ValuesIn(kCases), [](const auto& test) {
  std::string name = test.param.name;
  for (char& ch : name) ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
  return name;
});

TEST(Camera, KnownPointsOfAPerspectiveView) {
  RenderWorld scene;
  Camera& camera = scene.AddCamera("cam");  // at the origin looking along +Z; 540 x 960
  ExpectNear(camera.WorldToScreenPoint({0, 0, 10}), {270, 480, 10}, 1e-3f);
  // The top edge of a 60 degree view is tan(30) up per unit ahead.
  const float top = 10 * std::tan(30 * math::kDeg2Rad);
  ExpectNear(camera.WorldToScreenPoint({0, top, 10}), {270, 960, 10}, 1e-2f);
  // The half width is the half height times the aspect ratio: 5.77 * 540 / 960 = 3.25 at 10 units
  // ahead.
  ExpectNear(camera.WorldToScreenPoint({top * 540.0f / 960.0f, 0, 10}), {540, 480, 10}, 1e-2f);
  // +X is to the right of the screen, +Y up.
  EXPECT_GT(camera.WorldToScreenPoint({1, 0, 10}).x, 270);
  EXPECT_GT(camera.WorldToScreenPoint({0, 1, 10}).y, 480);
  ExpectNear(camera.ViewportToWorldPoint({0.5f, 0.5f, 4}), {0, 0, 4}, 1e-5f);
  // In a perspective view the lines of sight meet in the camera, so depth 0 gives its position.
  ExpectNear(camera.ScreenToWorldPoint({270, 480, 0}), {0, 0, 0}, 1e-5f);

  // The camera is not touched here; its aspect and pixel mapping must follow the screen by
  // themselves.
  scene.screen.Resize(1000, 500);
  EXPECT_FLOAT_EQ(camera.aspect(), 2.0f);
  ExpectNear(camera.WorldToScreenPoint({0, 0, 3}), {500, 250, 3}, 1e-3f);
}

TEST(Camera, OrthographicSizeIsHalfTheViewHeight) {
  RenderWorld scene;
  Camera& camera = scene.AddCamera("cam", {0, 0, -10});
  camera.orthographic = true;
  camera.orthographicSize = 4;
  ExpectNear(camera.WorldToScreenPoint({0, 4, 0}), {270, 960, 10}, 1e-3f);
  // The point is 50 further away yet lands on the same pixel, as nothing shrinks with distance;
  // just the depth goes from 10 to 60.
  ExpectNear(camera.WorldToScreenPoint({0, 4, 50}), {270, 960, 60}, 1e-3f);
  // Even the ray through the screen's corner runs parallel to the view direction.
  ExpectNear(camera.ScreenPointToRay({0, 0, 0}).direction, {0, 0, 1}, 1e-5f);
}

TEST(Camera, UsesADefaultScreenWithoutOneAndFindsTheMainCameraByTag) {
  World world;
  engine::InstallRenderingHeadless(world);
  GameObject& object = world.CreateGameObject("cam");
  Camera& camera = object.AddComponent<Camera>();
  EXPECT_EQ(camera.pixelRect(), (Rect{0, 0, 540, 960}));
  EXPECT_EQ(Camera::Main(world), nullptr);
  object.SetTag(Camera::kMainCameraTag);
  EXPECT_EQ(Camera::Main(world), &camera);
  // The tag is still set, but a disabled camera does not count as the main one.
  camera.SetEnabled(false);
  EXPECT_EQ(Camera::Main(world), nullptr);
}

}  // namespace
