// The list handed to the renderer: drawing order across canvases and the hierarchy, colours
// with tints and group alpha, and clipping by masks.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/Text.h"

namespace {

using namespace uitest;

TEST(DrawList, ListsGraphicsBackToFrontWithColourAndClip) {
  UiWorld ui(540, 960);
  RectTransform& top = ui.MakeCanvas("Top", 3);
  Image& popup = ui.Box("popup", top, {0, 0}, {200, 200});

  Image& panel = ui.Box("panel", ui.canvas, {0, 0}, {400, 400});
  panel.SetColor({1, 0, 0, 1});
  panel.gameObject().AddComponent<CanvasGroup>().alpha = 0.5f;
  panel.gameObject().AddComponent<RectMask2D>();
  Image& inner = ui.Box("inner", panel.rectTransform(), {300, 0}, {400, 100});
  inner.SetTint({0.5f, 0.5f, 0.5f, 1});
  Text& caption = ui.Element("caption", panel.rectTransform(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0})
                      .gameObject()
                      .AddComponent<Text>();
  ui.Box("hidden", ui.canvas, {0, 0}, {10, 10}).gameObject().SetActive(false);

  UiDrawList list;
  ui.ui.canvases.BuildDrawList(list);
  ASSERT_EQ(list.size(), 4u);
  EXPECT_EQ(list[0].image, &panel);
  EXPECT_EQ(list[1].image, &inner);
  EXPECT_EQ(list[2].text, &caption);
  EXPECT_EQ(list[3].image, &popup);

  EXPECT_EQ(list[0].color, (Color{1, 0, 0, 0.5f}));
  EXPECT_FALSE(list[0].clipped);  // a mask clips what is below it, not itself
  EXPECT_EQ(list[1].color, (Color{0.5f, 0.5f, 0.5f, 0.5f}));
  ASSERT_TRUE(list[1].clipped);
  EXPECT_EQ(list[1].clip, (Rect{170, 380, 200, 200}));
  EXPECT_EQ(list[1].corners[0], Vec2(320, 455));  // lower-left, reaching past the mask
  EXPECT_FLOAT_EQ(list[1].scale, 0.5f);
  EXPECT_FALSE(list[3].clipped);

  const std::size_t capacity = list.capacity();
  ui.ui.canvases.BuildDrawList(list);
  EXPECT_EQ(list.size(), 4u);
  EXPECT_EQ(list.capacity(), capacity);
}

}  // namespace
