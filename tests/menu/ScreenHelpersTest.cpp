// The small screen helpers on a bare world: safe-area anchors, the orientation's fields of view,
// the drag turntable's glide back, the spinner and the scrolling texture.
#include <gtest/gtest.h>

#include "menu/AutoRotator.h"
#include "menu/BikeDragRotatePanel.h"
#include "menu/SafeAreaScript.h"
#include "menu/ScreenOrientationManager.h"
#include "menu/WaterOffSetEffect.h"
#include "platform/device/Screen.h"
#include "platform/runtime/World.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"

namespace menutest {
namespace {

// A long step of 0.1 s makes one frame's share of a movement big enough to measure.
constexpr float kFrame = 0.1f;

// The order of the members matters: the screen is provided by the world, so the world must be
// constructed first. It starts in portrait, 540 by 960.
struct BareWorld {
  platform::World world;
  platform::Screen& screen = world.Provide(std::make_unique<platform::Screen>(540, 960));
};

TEST(SafeArea, AnchorsFollowTheSafeRectangle) {
  BareWorld bare;
  // No frame is run before the anchors are checked, so the component has to work them out while it
  // is being added. That is why the changed safe area is tried on a second object.
  auto& whole = platform::CreateUiObject(bare.world, "Whole").gameObject().AddComponent<SafeAreaScript>();
  EXPECT_EQ(whole.minAnchor, platform::Vec2(0, 0));
  EXPECT_EQ(whole.maxAnchor, platform::Vec2(1, 1));
  bare.screen.SetSafeArea({0, 48, 540, 864});  // a notch on top and a bar below
  auto& notched = platform::CreateUiObject(bare.world, "Notched").gameObject().AddComponent<SafeAreaScript>();
  // The anchors are shares of the screen height: 48 / 960 = 0.05 at the bottom and (48 + 864) /
  // 960 = 0.95 at the top.
  EXPECT_FLOAT_EQ(notched.minAnchor.y, 0.05f);
  EXPECT_FLOAT_EQ(notched.maxAnchor.y, 0.95f);
  EXPECT_EQ(notched.rectTransform->anchorMax(), notched.maxAnchor);
}

TEST(ScreenOrientation, EveryCameraSwitchesInTheFrameTheScreenTurns) {
  BareWorld bare;
  platform::GameObject& cameras = bare.world.CreateGameObject("Cameras");
  auto& a = bare.world.CreateGameObject("A", &cameras.transform()).AddComponent<platform::Camera>();
  auto& b = bare.world.CreateGameObject("B", &cameras.transform()).AddComponent<platform::Camera>();
  auto& manager = cameras.AddComponent<ScreenOrientationManager>();
  // Each entry holds a camera, its portrait field of view and its landscape one, so camera a goes
  // from 60 to 40 when the screen turns.
  manager.CamerasInUse = {{a, 60, 40}, {b, 70, 50}};
  manager.CameraFovSize_Potrait = 1;
  manager.CameraFovSize_Landscape = 2;
  bare.world.RunFrame(kFrame);
  EXPECT_EQ(manager.CurrentScreenOrientationTypeIs, ScreenOrientationType::Potrait);
  EXPECT_FLOAT_EQ(a.fieldOfView, 60);
  bare.screen.Resize(960, 540);
  // A single frame must be enough for both cameras and for the size in use, or one picture would
  // be drawn with mixed settings.
  bare.world.RunFrame(kFrame);
  EXPECT_FLOAT_EQ(a.fieldOfView, 40);
  EXPECT_FLOAT_EQ(b.fieldOfView, 50);
  EXPECT_FLOAT_EQ(manager.GetCameraFovSize_InUse(), 2);
  bare.screen.Resize(700, 700);  // square counts as portrait
  bare.world.RunFrame(kFrame);
  // The screen was landscape before, so the return from 50 to 70 shows that a square really
  // selects portrait and does not just keep the last orientation.
  EXPECT_FLOAT_EQ(b.fieldOfView, 70);
}

TEST(DragTurntable, GlidesBackByTheFrameFractionAndADragInterruptsIt) {
  BareWorld bare;
  platform::GameObject& model = bare.world.CreateGameObject("Model");
  platform::GameObject& stage = bare.world.CreateGameObject("Stage");
  auto& panel = platform::CreateUiObject(bare.world, "Panel").gameObject().AddComponent<BikeDragRotatePanel>();
  panel.ModelTransform = model;
  panel.StageTransform = stage;
  bare.world.RunFrame(kFrame);  // Start remembers the rotations
  platform::PointerEventData drag;
  // A drag of 100 units turns by 20 degrees, so one unit is worth 0.2 degrees.
  drag.delta = {-100, 0};
  panel.OnBeginDrag(drag);
  panel.OnDrag(drag);  // 20 degrees
  EXPECT_NEAR(platform::math::Angle(model.transform().rotation(), platform::math::Identity()), 20, 0.01f);
  EXPECT_NEAR(platform::math::Angle(stage.transform().localRotation(), platform::math::Identity()), 20, 0.01f);
  // While the drag is held, a frame must not start the glide back, even though the pointer does
  // not move.
  bare.world.RunFrame(kFrame);
  EXPECT_NEAR(platform::math::Angle(model.transform().rotation(), platform::math::Identity()), 20, 0.01f);
  panel.OnEndDrag(drag);
  bare.world.RunFrame(kFrame);  // half of the way back: 0.1 s x 5
  // The frame covers 0.1 x 5 = 0.5 of the way, so 20 degrees become 10.
  EXPECT_NEAR(platform::math::Angle(model.transform().rotation(), platform::math::Identity()), 10, 0.2f);
  // Only the start of a drag is sent, without any movement, so it must stop the glide by itself.
  // Had the glide gone on, the next frame would have brought the angle well below 10.
  panel.OnBeginDrag(drag);
  bare.world.RunFrame(kFrame);
  EXPECT_NEAR(platform::math::Angle(model.transform().rotation(), platform::math::Identity()), 10, 0.2f);
}

TEST(SmallEffects, SpinnerAndScrollingTexture) {
  BareWorld bare;
  platform::GameObject& spinning = bare.world.CreateGameObject("Spinning");
  spinning.AddComponent<AutoRotator>();
  platform::GameObject& still = bare.world.CreateGameObject("Still");
  still.AddComponent<AutoRotator>().rotationDirection = {0, 0, 0};
  auto& water = bare.world.CreateGameObject("Water").AddComponent<WaterOffSetEffect>();
  water.targetMaterial = std::make_shared<platform::Material>();
  bare.world.RunFrame(kFrame);
  bare.world.RunFrame(kFrame);
  // Two frames make 0.2 s, so 18 degrees amount to 90 degrees a second at the default settings.
  EXPECT_NEAR(platform::math::Angle(spinning.transform().rotation(), platform::math::Identity()), 18, 0.01f);
  // A zero direction must leave the rotation exactly as it was, hence the comparison without a
  // tolerance.
  EXPECT_EQ(still.transform().rotation(), platform::math::Identity());
  // The offset also adds up over both frames: 0.02 in 0.2 s is 0.1 a second on each axis.
  EXPECT_NEAR(water.targetMaterial->mainTextureOffset().x, 0.02f, 1e-5f);
  EXPECT_NEAR(water.targetMaterial->mainTextureOffset().y, 0.02f, 1e-5f);
}

}  // namespace
}  // namespace menutest
