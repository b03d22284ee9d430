/*
 * Checks how the director picks one virtual camera and moves the real camera, the brain, to its
 * pose and field of view. Tests create views, change their priority, enabled state or targets, and
 * then run frames, since the director's choice and the brain's pose are read after a frame. The
 * highest priority wins, and among equals the view enabled last. With a blend time set, a switch
 * eases from where the brain is, and the frame that notices the switch counts as progress zero.
 * The frame counts in the blend tests depend on that.
 */
#include <gtest/gtest.h>

#include "RenderWorld.h"
#include "platform/render/CameraDirector.h"
#include "platform/render/VirtualCamera.h"

namespace {

using namespace platform;
using render_test::RenderWorld;

// Members are initialised in the order they are declared: the director and the brain both come out
// of the scene, so the scene must stay first.
class Director : public ::testing::Test {
 protected:
  RenderWorld scene;
  CameraDirector& director = scene.world.Get<CameraDirector>();
  Camera& brain = MakeBrain();

  Camera& MakeBrain() {
    Camera& camera = scene.AddCamera("brain");
    // Camera::Main finds a camera by this tag.
    camera.gameObject().SetTag(Camera::kMainCameraTag);
    return camera;
  }

  VirtualCamera& View(const std::string& name, int priority, const Vec3& position, float fov = 60) {
    GameObject& object = scene.world.CreateGameObject(name);
    object.transform().SetPosition(position);
    VirtualCamera& view = object.AddComponent<VirtualCamera>();
    // Priority and field of view are plain fields, written after the component has been added, so
    // their values at that moment are not the ones that count.
    view.priority = priority;
    view.fieldOfView = fov;
    return view;
  }
};

TEST_F(Director, HighestPriorityDrivesTheBrainAndTheNextTakesOverWhenItIsDisabled) {
  VirtualCamera& low = View("low", 10, {1, 0, 0}, 50);
  VirtualCamera& high = View("high", 20, {2, 0, 0}, 30);
  // The blend time keeps its default in this test, and the brain is exactly at the new view after
  // one frame, so switches here are cuts.
  scene.Frames(1);
  EXPECT_EQ(director.ActiveVirtualCamera(), &high);
  EXPECT_EQ(brain.transform().position(), Vec3(2, 0, 0));
  EXPECT_FLOAT_EQ(brain.fieldOfView, 30);

  high.SetEnabled(false);
  scene.Frames(1);
  EXPECT_EQ(director.ActiveVirtualCamera(), &low);
  EXPECT_EQ(brain.transform().position(), Vec3(1, 0, 0));
  EXPECT_FLOAT_EQ(brain.fieldOfView, 50);

  high.SetEnabled(true);  // priority, not order, decides
  // Turning the low view off and on makes it the one enabled last, which would win if order came
  // before priority.
  low.gameObject().SetActive(false);
  low.gameObject().SetActive(true);
  scene.Frames(1);
  EXPECT_EQ(director.ActiveVirtualCamera(), &high);

  scene.world.Destroy(high.gameObject());
  // The priority drops below every value used before, but with the other view destroyed this is
  // the only candidate and still drives the brain.
  low.priority = 5;
  scene.Frames(2);
  EXPECT_EQ(director.ActiveVirtualCamera(), &low);
  EXPECT_FALSE(director.IsBlending());
}

TEST_F(Director, OnEqualPriorityTheViewEnabledLastWins) {
  VirtualCamera& a = View("a", 10, {1, 0, 0});
  VirtualCamera& b = View("b", 10, {2, 0, 0});
  scene.Frames(1);
  EXPECT_EQ(director.ActiveVirtualCamera(), &b);
  // Off and on again moves this view behind the other in enabling order, so it now wins the tie.
  a.SetEnabled(false);
  a.SetEnabled(true);
  scene.Frames(1);
  EXPECT_EQ(director.ActiveVirtualCamera(), &a);
}

TEST_F(Director, WithoutAnEnabledViewTheBrainStaysWhereItIs) {
  VirtualCamera& only = View("only", 10, {4, 5, 6});
  scene.Frames(1);
  only.gameObject().SetActive(false);
  // The view had a field of view of 60. If the director still wrote to the brain without an active
  // view, this 70 would be overwritten in the next frame.
  brain.fieldOfView = 70;
  scene.Frames(1);
  EXPECT_EQ(director.ActiveVirtualCamera(), nullptr);
  EXPECT_EQ(brain.transform().position(), Vec3(4, 5, 6));
  EXPECT_FLOAT_EQ(brain.fieldOfView, 70);
}

TEST_F(Director, BlendEasesFromTheOldViewToTheNewOverTheBlendTime) {
  // This is set before the first view exists, and that view still cuts in, because there is no
  // earlier view to blend from.
  director.blendTime = 1.0f;
  VirtualCamera& first = View("first", 10, {0, 0, 0}, 40);
  scene.Frames(1);  // the first view cuts in
  EXPECT_FALSE(director.IsBlending());
  EXPECT_EQ(brain.transform().position(), Vec3(0, 0, 0));

  VirtualCamera& second = View("second", 20, {10, 0, 0}, 80);
  second.transform().SetRotation(math::Euler(0, 90, 0));
  scene.Frames(1, 0.1f);  // the switch: the blend starts where the brain was
  EXPECT_TRUE(director.IsBlending());
  EXPECT_EQ(director.ActiveVirtualCamera(), &second);
  EXPECT_NEAR(brain.transform().position().x, 0, 1e-5f);

  scene.Frames(2, 0.1f);  // 0.2 s: eased, so behind a linear blend
  EXPECT_GT(brain.transform().position().x, 0.0f);
  EXPECT_LT(brain.transform().position().x, 2.0f);

  // Five frames after the switch the easing is at its midpoint, where it meets the linear blend: x
  // is 5, the field of view (40 + 80) / 2 = 60, and the turn half of 90 degrees.
  scene.Frames(3, 0.1f);  // 0.5 s: half way in position, field of view and turn
  EXPECT_NEAR(brain.transform().position().x, 5, 1e-3f);
  EXPECT_NEAR(brain.fieldOfView, 60, 1e-3f);
  EXPECT_NEAR(math::Angle(brain.transform().rotation(), math::Identity()), 45, 1e-2f);
  EXPECT_NEAR(director.blendProgress(), 0.5f, 1e-4f);

  scene.Frames(6, 0.1f);  // past 1 s
  EXPECT_FALSE(director.IsBlending());
  EXPECT_NEAR(brain.transform().position().x, 10, 1e-5f);
  EXPECT_FLOAT_EQ(brain.fieldOfView, 80);

  // Back to the first view, then to the second again in the middle of that blend: the new
  // blend starts where the brain is.
  second.SetEnabled(false);
  // The first of these frames starts the way back at progress 0 and the other five bring it to
  // 0.5, so x is half way from 10 to 0.
  scene.Frames(6, 0.1f);
  EXPECT_EQ(director.ActiveVirtualCamera(), &first);
  ASSERT_TRUE(director.IsBlending());
  const float before = brain.transform().position().x;
  EXPECT_NEAR(before, 5, 1e-3f);
  second.SetEnabled(true);
  scene.Frames(1, 0.1f);
  EXPECT_EQ(director.ActiveVirtualCamera(), &second);
  // Starting from the first view's pose instead would make the picture jump from x = 5 to 0.
  EXPECT_NEAR(brain.transform().position().x, before, 1e-5f);
  EXPECT_NEAR(director.blendProgress(), 0, 1e-6f);
}

TEST_F(Director, BlendFollowsGameTimeUnlessTimeScaleIsIgnored) {
  director.blendTime = 1.0f;
  View("first", 10, {0, 0, 0});
  scene.Frames(1);
  View("second", 20, {10, 0, 0});
  scene.Frames(1, 0.1f);
  scene.world.time().timeScale = 0.1f;
  // Five frames of 0.1 s at a time scale of 0.1 are 0.05 s of game time.
  scene.Frames(5, 0.1f);
  EXPECT_NEAR(director.blendProgress(), 0.05f, 1e-4f);
  director.ignoreTimeScale = true;
  // The setting changes in the middle of the blend: the progress of 0.05 is kept and this frame
  // adds its full 0.1 s.
  scene.Frames(1, 0.1f);
  EXPECT_NEAR(director.blendProgress(), 0.15f, 1e-4f);
}

TEST_F(Director, FollowAndLookAtTargetsShapeTheViewPose) {
  GameObject& target = scene.world.CreateGameObject("target");
  target.transform().SetPosition({0, 0, 20});
  GameObject& mark = scene.world.CreateGameObject("mark");
  mark.transform().SetPosition({5, 0, 25});
  VirtualCamera& view = View("view", 10, {0, 0, 0});
  view.SetFollow(&target.transform());
  // The offset is added to the target's position: (0, 0, 20) + (0, 2, -5) = (0, 2, 15). The look
  // direction is taken from that point, not from the view's own transform: (5, 0, 25) - (0, 2, 15)
  // = (5, -2, 10).
  view.followOffset = {0, 2, -5};
  view.SetLookAt(&mark.transform());
  scene.Frames(1);
  EXPECT_EQ(brain.transform().position(), Vec3(0, 2, 15));
  const Vec3 toMark = glm::normalize(Vec3(5, -2, 10));
  const Vec3 forward = brain.transform().forward();
  EXPECT_NEAR(glm::dot(forward, toMark), 1, 1e-5f);

  // Losing the look-at target must not leave the old turn behind: the brain faces +Z again in the
  // next frame.
  scene.world.Destroy(mark);
  scene.Frames(1);
  EXPECT_NEAR(glm::dot(brain.transform().forward(), math::Forward()), 1, 1e-5f);
}

TEST_F(Director, PlainCamerasDrawInDepthOrderWithoutAnyView) {
  Camera& overlay = scene.AddCamera("overlay");
  overlay.depth = 5;
  Camera& back = scene.AddCamera("back");
  back.depth = -1;
  std::vector<Camera*> order;
  scene.registry.CamerasByDepth(order);
  // The brain was created first but sorts second, since its default depth lies between -1 and 5.
  EXPECT_EQ(order, (std::vector<Camera*>{&back, &brain, &overlay}));
  scene.Frames(1);
  EXPECT_EQ(scene.renderer.lastFrame().cameras, 3);
  EXPECT_EQ(director.ActiveVirtualCamera(), nullptr);
}

}  // namespace
