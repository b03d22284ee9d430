// The shadow map's fit to a view: the part of each receiver's box inside the shadowed slice of
// the view, measured from the light, and which casters can reach it; and the culling of boxes
// against a camera's view. The light shines straight down, so light space is world space turned:
// its x is -x, its y is z and its z is y.
#include <gtest/gtest.h>

#include "RenderWorld.h"
#include "engine/render/Bounds.h"
#include "engine/render/Frustum.h"
#include "engine/render/ShadowFit.h"

namespace {

using namespace platform;
using engine::Bounds;
using engine::Frustum;
using engine::ShadowFit;

constexpr Vec3 kDown{0, -1, 0};
constexpr float kSliceEnd = 20;
// The camera stands 2 m up looking along +Z with a 60 degree lens on a 540 x 960 screen: the
// ground enters its view 2 / tan(30) m ahead, and the slice ends 20 * tan(30) * 540 / 960 m to
// either side.
constexpr float kGroundSeenFrom = 3.4641f;
constexpr float kHalfWidthAtEnd = 6.4952f;

class ShadowFitTest : public ::testing::Test {
 protected:
  render_test::RenderWorld scene;
  Camera& camera = scene.AddCamera("eye", {0, 2, 0});
  Frustum Slice() const { return Frustum::OfCamera(camera, camera.nearClipPlane, kSliceEnd); }
};

struct ReceiverCase {
  const char* name;
  Bounds receiver;
  bool seen;
  Vec3 low;  // what of it the fit covers, in world space
  Vec3 high;
};

const ReceiverCase kReceivers[] = {
    {"a ground far wider than the view, cut to what the view shows",
     {{0, -0.5f, 50}, {100, 0.5f, 100}},
     true,
     {-kHalfWidthAtEnd, -1, kGroundSeenFrom},
     {kHalfWidthAtEnd, 0, kSliceEnd}},
    {"a box wholly in view, whole", {{0, 1, 10}, {0.5f, 0.5f, 0.5f}}, true, {-0.5f, 0.5f, 9.5f}, {0.5f, 1.5f, 10.5f}},
    {"a box across the end of the slice, up to the end",
     {{0, 1, kSliceEnd}, {1, 1, 1}},
     true,
     {-1, 0, kSliceEnd - 1},
     {1, 2, kSliceEnd}},
    {"a box behind the camera, nothing", {{0, 1, -10}, {1, 1, 1}}, false, {}, {}},
    {"a box beyond the slice, nothing", {{0, 1, kSliceEnd + 5}, {1, 1, 1}}, false, {}, {}},
};

TEST_F(ShadowFitTest, CoversWhatOfEachReceiverTheSliceShows) {
  for (const ReceiverCase& c : kReceivers) {
    ShadowFit fit(kDown, Slice());
    fit.AddReceiver(c.receiver);
    ASSERT_EQ(!fit.empty(), c.seen) << c.name;
    if (!c.seen) continue;
    EXPECT_NEAR(fit.low().x, -c.high.x, 1e-3f) << c.name;
    EXPECT_NEAR(fit.high().x, -c.low.x, 1e-3f) << c.name;
    EXPECT_NEAR(fit.low().y, c.low.z, 1e-3f) << c.name;
    EXPECT_NEAR(fit.high().y, c.high.z, 1e-3f) << c.name;
    EXPECT_NEAR(fit.low().z, c.low.y, 1e-3f) << c.name;
    EXPECT_NEAR(fit.high().z, c.high.y, 1e-3f) << c.name;
  }
}

TEST_F(ShadowFitTest, CastersCountWhenTheirShadowFallsOnTheCoveredGround) {
  ShadowFit fit(kDown, Slice());
  fit.AddReceiver({{0, -0.5f, 50}, {100, 0.5f, 100}});
  const struct {
    const char* name;
    Bounds caster;
    bool reaches;
  } cases[] = {
      {"a prop standing in view", {{0, 0.5f, 10}, {0.5f, 0.5f, 0.5f}}, true},
      {"a roof high above the view, out of the camera's sight", {{0, 30, 10}, {4, 0.2f, 4}}, true},
      {"a prop beside the view", {{20, 0.5f, 10}, {0.5f, 0.5f, 0.5f}}, false},
      {"a prop behind the camera", {{0, 0.5f, -5}, {0.5f, 0.5f, 0.5f}}, false},
      {"a rock under the ground", {{0, -5, 10}, {1, 1, 1}}, false},
      {"a pole reaching into view from the side", {{8, 0.5f, 10}, {1.6f, 0.1f, 0.1f}}, true},
  };
  for (const auto& c : cases) EXPECT_EQ(fit.Reaches(c.caster), c.reaches) << c.name;
  EXPECT_FALSE(ShadowFit(kDown, Slice()).Reaches({{0, 0.5f, 10}, {0.5f, 0.5f, 0.5f}})) << "no receivers";
}

TEST_F(ShadowFitTest, TheViewKeepsTheBoxesItCanSee) {
  camera.farClipPlane = 100;
  const Frustum view = Frustum::OfCamera(camera, camera.nearClipPlane, camera.farClipPlane);
  const struct {
    const char* name;
    Bounds box;
    bool kept;
  } cases[] = {
      {"ahead", {{0, 2, 10}, {0.5f, 0.5f, 0.5f}}, true},
      {"the ground the camera stands on", {{0, -0.5f, 0}, {50, 0.5f, 50}}, true},
      {"behind", {{0, 2, -10}, {0.5f, 0.5f, 0.5f}}, false},
      {"past the far plane", {{0, 2, 101}, {0.5f, 0.5f, 0.5f}}, false},
      {"well to the side", {{20, 2, 10}, {0.5f, 0.5f, 0.5f}}, false},
      {"a long wall whose middle is to the side", {{20, 2, 10}, {18, 1, 0.1f}}, true},
      {"above the view", {{0, 10, 10}, {0.5f, 0.5f, 0.5f}}, false},
  };
  for (const auto& c : cases) EXPECT_EQ(view.Touches(c.box), c.kept) << c.name;
}

TEST(BoundsTest, FollowsTheMeshThroughRotationAndScale) {
  Mesh mesh;
  mesh.boundsMin = {-0.5f, -0.5f, -0.5f};
  mesh.boundsMax = {0.5f, 0.5f, 1.5f};
  const Mat4 model = glm::translate(Mat4(1), Vec3(3, 0, 0)) * glm::mat4_cast(math::Euler(0, 90, 0)) *
                     glm::scale(Mat4(1), Vec3(2, 1, 1));
  const Bounds box = Bounds::Of(mesh, model);
  // Turned a quarter about +Y, local +Z runs along world +X, and local x (doubled) along z.
  EXPECT_NEAR(box.center.x, 3.5f, 1e-4f);
  EXPECT_NEAR(box.center.z, 0, 1e-4f);
  EXPECT_NEAR(box.extents.x, 1, 1e-4f);
  EXPECT_NEAR(box.extents.y, 0.5f, 1e-4f);
  EXPECT_NEAR(box.extents.z, 1, 1e-4f);
}

}  // namespace
