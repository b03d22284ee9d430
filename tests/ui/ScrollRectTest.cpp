// A vertical scroll view dragged by scripted touches: normalised position after drags, clamping
// and elastic spring-back at the ends, inertia after a flick, and buttons inside the content.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/ScrollRect.h"

namespace {

using namespace uitest;

class ScrollRectTest : public ::testing::Test {
 protected:
  ScrollRectTest() : ui(540, 960) {  // half the reference: one pixel is two canvas units
    // A 400x400 viewport at the centre over a 400x1200 content pinned to its top.
    Image& view = ui.Box("viewport", ui.canvas, {0, 0}, {400, 400});
    view.gameObject().AddComponent<RectMask2D>();
    scroll = &view.gameObject().AddComponent<ScrollRect>();
    content = &ui.Element("content", view.rectTransform(), {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 1200});
    scroll->content = content;
    scroll->horizontal = false;
    scroll->movementType = ScrollRect::MovementType::Clamped;
    scroll->inertia = false;
    ui.Frame();
  }

  // Drags by `pixels` on the screen, starting at the viewport's centre.
  void Drag(Vec2 pixels, int frames = 5) {
    const Vec2 centre = ui.Centre();
    ui.script.Drag(0, centre, centre + pixels, frames);
    ui.RunScript();
  }

  UiWorld ui;
  ScrollRect* scroll = nullptr;
  RectTransform* content = nullptr;
};

TEST_F(ScrollRectTest, DraggingMovesTheContentAndClampsAtTheEnds) {
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);  // at the top
  Drag({0, 100});                                               // 200 units of the 800 hidden
  EXPECT_NEAR(content->anchoredPosition().y, 200, 1e-3f);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.75f, 1e-5f);
  EXPECT_FLOAT_EQ(content->anchoredPosition().x, 0);  // horizontal scrolling is off

  Drag({30, 500});  // far past the bottom
  EXPECT_NEAR(content->anchoredPosition().y, 800, 1e-3f);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.0f, 1e-5f);
  Drag({0, -1000});  // far past the top
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-5f);

  scroll->SetVerticalNormalizedPosition(0.25f);
  EXPECT_NEAR(content->anchoredPosition().y, 600, 1e-3f);
  ui.Frame();
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.25f, 1e-5f);
}

TEST_F(ScrollRectTest, ElasticContentStretchesPastTheEndAndSpringsBack) {
  scroll->movementType = ScrollRect::MovementType::Elastic;
  const Vec2 centre = ui.Centre();
  ui.script.Drag(0, centre, centre - Vec2(0, 100), 5, false);
  ui.RunScript();
  const float stretched = content->anchoredPosition().y;
  EXPECT_LT(stretched, 0.0f);
  EXPECT_GT(stretched, -200.0f);  // resisted: less than the finger's 200 units
  ui.script.Release(0);
  ui.Frames(60);
  EXPECT_NEAR(content->anchoredPosition().y, 0.0f, 0.5f);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-3f);
}

TEST_F(ScrollRectTest, FlickGlidesOnAndStops) {
  scroll->inertia = true;
  Drag({0, 60}, 3);
  const float released = content->anchoredPosition().y;
  EXPECT_GT(scroll->velocity().y, 0.0f);
  ui.Frames(10);
  const float gliding = content->anchoredPosition().y;
  EXPECT_GT(gliding, released);
  ui.Frames(600);
  EXPECT_EQ(scroll->velocity(), Vec2(0, 0));
  const float rest = content->anchoredPosition().y;
  ui.Frames(5);
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, rest);
  EXPECT_LE(rest, 800.0f);  // never past the bottom
}

TEST_F(ScrollRectTest, DraggingOverAButtonScrollsWithoutClicking) {
  Image& image = ui.Box("level", *content, {0, 0}, {300, 300});
  Button& level = image.gameObject().AddComponent<Button>();
  RectTransform& rect = image.rectTransform();
  rect.SetAnchors({0.5f, 1}, {0.5f, 1});
  rect.SetAnchoredPosition({0, -200});  // centred in the view
  int clicks = 0;
  level.onClick.Subscribe([&] { ++clicks; });
  ui.Frame();
  Drag({0, 40});
  EXPECT_EQ(clicks, 0);
  EXPECT_NEAR(content->anchoredPosition().y, 80, 1e-3f);
  EXPECT_NE(level.currentSelectionState(), Selectable::SelectionState::Pressed);
  ui.Tap(ui.Centre());
  EXPECT_EQ(clicks, 1);
}

}  // namespace
