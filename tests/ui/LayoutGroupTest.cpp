// Layout groups placing their children: grid cells by constraint and start corner, content that
// fits the grid, and rows and columns with spacing, alignment and controlled sizes.
#include <gtest/gtest.h>

#include <vector>

#include "UiFixture.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

namespace {

using namespace uitest;

class LayoutGroupTest : public ::testing::Test {
 protected:
  LayoutGroupTest() {
    // A 1000x800 panel whose top-left corner is at pixel (40, 1800) on the reference screen.
    panel = &ui.Element("panel", ui.canvas, {0, 1}, {0, 1}, {0, 1}, {40, -120}, {1000, 800});
  }

  std::vector<RectTransform*> Children(int count, Vec2 size = {50, 50}) {
    std::vector<RectTransform*> out;
    for (int i = 0; i < count; ++i)
      out.push_back(&ui.Element("child", *panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size));
    return out;
  }

  // Top-left corner of a child in pixels, relative to the panel's top-left corner (y down).
  static Vec2 FromPanelTopLeft(const RectTransform& child) {
    const Rect r = child.screenRect();
    return {r.x - 40, 1800 - r.yMax()};
  }

  UiWorld ui;
  RectTransform* panel = nullptr;
};

TEST_F(LayoutGroupTest, GridPlacesCellsRowByRowAndSkipsInactiveChildren) {
  GridLayoutGroup& grid = panel->gameObject().AddComponent<GridLayoutGroup>();
  grid.cellSize = {200, 150};
  grid.spacing = {10, 20};
  grid.padding = {5, 0, 7, 0};
  grid.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  grid.constraintCount = 4;
  std::vector<RectTransform*> cells = Children(7);
  cells[2]->gameObject().SetActive(false);
  ui.Frame();

  const Vec2 expected[] = {{5, 7}, {215, 7}, {0, 0}, {425, 7}, {635, 7}, {5, 177}, {215, 177}};
  for (int i = 0; i < 7; ++i) {
    if (i == 2) continue;
    SCOPED_TRACE(i);
    EXPECT_NEAR(FromPanelTopLeft(*cells[i]).x, expected[i].x, 1e-3f);
    EXPECT_NEAR(FromPanelTopLeft(*cells[i]).y, expected[i].y, 1e-3f);
    EXPECT_EQ(cells[i]->rect().size(), Vec2(200, 150));
  }

  // From the upper-right corner the columns run right to left; the block stays at the left.
  grid.startCorner = GridLayoutGroup::Corner::UpperRight;
  ui.Frame();
  EXPECT_NEAR(FromPanelTopLeft(*cells[0]).x, 635, 1e-3f);
  EXPECT_NEAR(FromPanelTopLeft(*cells[5]).x, 635, 1e-3f);
  EXPECT_NEAR(FromPanelTopLeft(*cells[6]).x, 425, 1e-3f);
}

TEST_F(LayoutGroupTest, FlexibleGridFitsColumnsToTheWidthAndContentFitsTheGrid) {
  GridLayoutGroup& grid = panel->gameObject().AddComponent<GridLayoutGroup>();
  grid.cellSize = {300, 100};
  grid.spacing = {20, 10};
  grid.childAlignment = TextAnchor::UpperCenter;
  ContentSizeFitter& fitter = panel->gameObject().AddComponent<ContentSizeFitter>();
  fitter.verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  std::vector<RectTransform*> cells = Children(7);
  ui.Frame();

  // Three 300-unit columns fit in 1000 with 20 between; centred, the block starts at 30.
  EXPECT_NEAR(FromPanelTopLeft(*cells[0]).x, 30, 1e-3f);
  EXPECT_NEAR(FromPanelTopLeft(*cells[2]).x, 670, 1e-3f);
  EXPECT_NEAR(FromPanelTopLeft(*cells[3]).y, 110, 1e-3f);
  EXPECT_NEAR(FromPanelTopLeft(*cells[6]).y, 220, 1e-3f);
  // Three rows: 3 x 100 + 2 x 10.
  EXPECT_NEAR(panel->rect().height, 320, 1e-3f);
  cells[6]->gameObject().SetActive(false);
  ui.Frame();
  EXPECT_NEAR(panel->rect().height, 210, 1e-3f);
}

TEST_F(LayoutGroupTest, VerticalGroupStacksChildrenWithSpacingAndAlignment) {
  VerticalLayoutGroup& column = panel->gameObject().AddComponent<VerticalLayoutGroup>();
  column.spacing = 10;
  column.padding = {20, 20, 5, 0};
  column.childAlignment = TextAnchor::UpperRight;
  std::vector<RectTransform*> rows = Children(3, {100, 50});
  rows[1]->SetSizeDelta({200, 100});
  ui.Frame();
  EXPECT_NEAR(FromPanelTopLeft(*rows[0]).y, 5, 1e-3f);
  EXPECT_NEAR(FromPanelTopLeft(*rows[1]).y, 65, 1e-3f);
  EXPECT_NEAR(FromPanelTopLeft(*rows[2]).y, 175, 1e-3f);
  EXPECT_NEAR(FromPanelTopLeft(*rows[0]).x, 880, 1e-3f);  // right-aligned inside the padding
  EXPECT_NEAR(FromPanelTopLeft(*rows[1]).x, 780, 1e-3f);

  column.childControlWidth = true;
  ui.Frame();
  EXPECT_NEAR(rows[1]->rect().width, 960, 1e-3f);
  EXPECT_NEAR(FromPanelTopLeft(*rows[1]).x, 20, 1e-3f);
}

TEST_F(LayoutGroupTest, HorizontalGroupSharesTheWidthWhenItControlsIt) {
  HorizontalLayoutGroup& row = panel->gameObject().AddComponent<HorizontalLayoutGroup>();
  row.spacing = 20;
  row.childControlWidth = true;
  std::vector<RectTransform*> tabs = Children(3, {100, 80});
  ui.Frame();
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(tabs[i]->rect().width, 320, 1e-3f);
    EXPECT_NEAR(FromPanelTopLeft(*tabs[i]).x, 340.0f * i, 1e-3f);
    EXPECT_NEAR(FromPanelTopLeft(*tabs[i]).y, 0, 1e-3f);
  }
}

}  // namespace
