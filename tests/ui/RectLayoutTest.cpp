// Element rectangles from anchors, pivots, positions and sizes through the parent chain, in
// canvas units and in pixels, on screens of different sizes under the canvas scaler.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/ui/RectTransformUtility.h"

namespace {

using namespace uitest;

void ExpectRect(const Rect& actual, const Rect& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
  EXPECT_NEAR(actual.width, expected.width, 1e-3f);
  EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

struct ScreenCase {
  int width, height;
  float match;
  float scale;
};

class RectLayoutTest : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(RectLayoutTest, AnchorsPivotsAndParentsGiveScreenRects) {
  const ScreenCase c = GetParam();
  UiWorld ui(c.width, c.height);
  ui.canvas.GetComponent<CanvasScaler>()->matchWidthOrHeight = c.match;
  ui.Frame();
  const float s = c.scale;
  const Vec2 units = Vec2(c.width, c.height) / s;  // the canvas in canvas units
  ASSERT_NEAR(ui.canvas.GetComponent<Canvas>()->scaleFactor(), s, 1e-4f);
  ExpectRect(ui.canvas.rect(), {-units.x / 2, -units.y / 2, units.x, units.y});

  // Centred, offset from the centre.
  RectTransform& centred =
      ui.Element("centred", ui.canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {200, 100});
  ExpectRect(centred.rect(), {-100, -50, 200, 100});
  // Its lower-left corner is the offset minus half the size: (0, 0) from the centre.
  ExpectRect(centred.screenRect(), {c.width / 2.0f, c.height / 2.0f, 200 * s, 100 * s});

  // Pinned to the top-right corner by its own top-right corner, 20 units in.
  RectTransform& corner = ui.Element("corner", ui.canvas, {1, 1}, {1, 1}, {1, 1}, {-20, -20}, {100, 60});
  ExpectRect(corner.screenRect(), {c.width - 120 * s, c.height - 80 * s, 100 * s, 60 * s});
  EXPECT_NEAR(corner.transform().position().x, c.width - 20 * s, 1e-3f);  // world position is the pivot in pixels

  // Stretched over the bottom half with a 10-unit margin, and a child at its lower-left quarter.
  RectTransform& panel = CreateUiObject(ui.world, "panel", &ui.canvas);
  panel.Stretch({10, 10}, {-10, -10});
  panel.SetAnchorMax({1, 0.5f});
  ExpectRect(panel.screenRect(), {10 * s, 10 * s, c.width - 20 * s, c.height / 2.0f - 20 * s});
  RectTransform& quarter = ui.Element("quarter", panel, {0, 0}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0});
  const Rect p = panel.rect();
  ExpectRect(quarter.rect(), {0, 0, p.width / 2, p.height / 2});
  ExpectRect(quarter.screenRect(), {10 * s, 10 * s, p.width / 2 * s, p.height / 2 * s});
}

INSTANTIATE_TEST_SUITE_P(Screens, RectLayoutTest,
                         ::testing::Values(ScreenCase{1080, 1920, 0, 1.0f},             // the reference
                                           ScreenCase{540, 960, 0, 0.5f},               // the default window
                                           ScreenCase{720, 1600, 0, 720.0f / 1080},     // narrower: width rules
                                           ScreenCase{1080, 2400, 1, 1.25f},            // taller, matching height
                                           ScreenCase{1080, 2400, 0.5f, 1.1180340f}));  // halfway, in log space

TEST(RectLayout, CanvasFollowsTheScreenOnTheNextFrame) {
  UiWorld ui(1080, 1920);
  RectTransform& bar = ui.Element("bar", ui.canvas, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 100});
  ui.Frame();
  ExpectRect(bar.screenRect(), {0, 1820, 1080, 100});
  ui.screen.Resize(540, 960);
  ui.Frame();
  ExpectRect(bar.screenRect(), {0, 910, 540, 50});
}

TEST(RectLayout, ScreenPointToLocalPointFollowsPivotRotationAndScale) {
  UiWorld ui(540, 960);  // scale 0.5
  RectTransform& box = ui.Element("box", ui.canvas, {0, 0}, {0, 0}, {0, 0}, {100, 200}, {300, 100});
  ui.Frame();
  Vec2 local;
  ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(box, {80, 110}, local));
  EXPECT_NEAR(local.x, 60, 1e-3f);                                                    // (80 - 50) / 0.5
  EXPECT_NEAR(local.y, 20, 1e-3f);                                                    // (110 - 100) / 0.5
  EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(box, {50, 100}));    // lower-left edge is in
  EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(box, {200, 150}));  // upper-right edge is out
  EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(box, {49, 120}));

  // A quarter turn about the view axis, at double scale: local +x now points up the screen.
  box.transform().SetLocalEulerAngles({0, 0, 90});
  box.transform().SetLocalScale({2, 2, 1});
  ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(box, {50, 110}, local));
  EXPECT_NEAR(local.x, 10, 1e-3f);
  EXPECT_NEAR(local.y, 0, 1e-3f);

  // Edge-on to the screen there is no point on it.
  box.transform().SetLocalEulerAngles({0, 90, 0});
  EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(box, {50, 110}, local));
}

}  // namespace
