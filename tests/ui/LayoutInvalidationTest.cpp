// Layout is kept between frames and redone only where something changed. Each case changes one
// thing on two identical settled screens and runs one frame, on one of them with everything
// marked first (a layout from scratch); the rectangles must agree, so a change that fails to mark
// what depends on it shows as a difference.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

namespace {

using namespace uitest;

// A column of rows that fits its height to them, centred in a panel stretched across the top of
// the screen; one row holds a strip sharing its width between two cells, another a grid.
struct Board {
  // Members are initialised in declaration order, so the world has to stay ahead of the objects
  // built in it. The screen does not have the reference's proportions: 540/1080 is 0.5 while
  // 1000/1920 is about 0.52. With equal ratios, ScalerMatchesHeight would leave the scale alone
  // and change nothing.
  UiWorld ui{540, 1000};
  // The anchors span the canvas width, so a size delta of -20 makes the panel 20 units narrower
  // than the canvas. Vertically the anchors coincide, and 100 is just a starting height for the
  // fitter to replace.
  RectTransform& panel = ui.Element("panel", ui.canvas, {0, 1}, {1, 1}, {0.5f, 1}, {0, -40}, {-20, 100});
  VerticalLayoutGroup& column = panel.gameObject().AddComponent<VerticalLayoutGroup>();
  ContentSizeFitter& fitter = panel.gameObject().AddComponent<ContentSizeFitter>();
  std::vector<RectTransform*> rows;
  RectTransform* strip = nullptr;
  HorizontalLayoutGroup* stripGroup = nullptr;
  GridLayoutGroup* grid = nullptr;
  // Starts outside the column, so RowMovedIn can bring in an element that already has a rectangle
  // of its own.
  RectTransform& spare = ui.Element("spare", ui.canvas, {0, 0}, {0, 0}, {0, 0}, {30, 30}, {120, 70});
  // Not an element until it gets a rectangle: until then the column passes it by.
  GameObject& plain = ui.world.CreateGameObject("plain", &panel.transform());

  Board() {
    column.spacing = 8;
    column.padding = {6, 6, 12, 4};
    column.childAlignment = TextAnchor::UpperCenter;
    fitter.verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    // The heights run 60, 70, 80, 90. Because they differ, putting row 2 first in RowsReordered
    // shifts the rows around it as well.
    for (int i = 0; i < 4; ++i) rows.push_back(&Row("row" + std::to_string(i), {300, 60.0f + 10 * i}));
    ui.Element("label", *rows[0], {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-10, -10});

    // The strip fills its row through its anchors, so a new size for row 1 has to travel through
    // the strip down to its cells.
    strip = &ui.Element("strip", *rows[1], {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    stripGroup = &strip->gameObject().AddComponent<HorizontalLayoutGroup>();
    stripGroup->childControlWidth = true;
    stripGroup->spacing = 4;
    for (int i = 0; i < 2; ++i)
      ui.Element("cell" + std::to_string(i), *strip, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 30});

    // The grid sits on the row object itself, which makes row 2 both a child of one group and the
    // parent of another. Its tiles start at 1x1 and get their size from cellSize.
    grid = &rows[2]->gameObject().AddComponent<GridLayoutGroup>();
    grid->cellSize = {40, 20};
    grid->spacing = {5, 5};
    for (int i = 0; i < 5; ++i)
      ui.Element("tile" + std::to_string(i), *rows[2], {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1, 1});

    // Created without a parent and attached through its Transform, because plain has no
    // RectTransform to pass as a UI parent yet.
    RectTransform& badge = CreateUiObject(ui.world, "badge", nullptr);
    badge.transform().SetParent(&plain.transform(), false);
    badge.Stretch({2, 2}, {-2, -2});
    // Hidden before the layout settles, so that RowShown has a row to bring back.
    rows[3]->gameObject().SetActive(false);
    // Lets the layout come to rest, so a later difference comes from the case's change and not
    // from construction.
    ui.Frames(3);
  }

  // Also called by RowAdded once the board has settled. The zero position does not matter, since
  // the column decides where a row goes.
  RectTransform& Row(const std::string& name, Vec2 size) {
    return ui.Element(name, panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size);
  }

  // Every live element on the canvas, depth first, with its screen rectangle.
  std::vector<std::pair<std::string, Rect>> Snapshot() const {
    std::vector<std::pair<std::string, Rect>> out;
    // A std::function rather than a plain lambda, because the visitor has to call itself by name.
    std::function<void(const GameObject&)> visit = [&](const GameObject& object) {
      // Returning here drops the whole subtree, so hiding or destroying a row also removes its
      // descendants from the list.
      if (!object.activeInHierarchy() || object.IsDestroyed()) return;
      // An object without a rectangle adds no entry, but its children are still visited; that is
      // how badge gets listed beneath plain.
      if (const RectTransform* rect = object.GetComponent<RectTransform>())
        out.emplace_back(object.name(), rect->screenRect());
      for (const auto& child : object.children()) visit(*child);
    };
    visit(ui.canvas.gameObject());
    return out;
  }
};

struct Change {
  const char* name;
  // Runs once on each of two boards, so it must reach objects through its argument and keep no
  // state between calls.
  std::function<void(Board&)> apply;
  bool undoneByGroup = false;  // the column puts a row back where it was
};

// GoogleTest finds this by argument-dependent lookup and prints the case name instead of the
// struct's raw bytes.
void PrintTo(const Change& change, std::ostream* os) { *os << change.name; }

class LayoutInvalidationTest : public ::testing::TestWithParam<Change> {};

TEST_P(LayoutInvalidationTest, LayoutFollowsInTheSameFrame) {
  Board incremental;
  Board fromScratch;
  // Taken before the change; the comparison at the end uses it to tell whether the case had a
  // visible effect.
  const auto settled = incremental.Snapshot();
  GetParam().apply(incremental);
  GetParam().apply(fromScratch);
  incremental.ui.Frame();
  // Marking comes after the change, so that elements the change added or moved in are already in
  // the hierarchy being marked.
  fromScratch.ui.canvas.InvalidateHierarchy();
  fromScratch.ui.Frame();

  const auto got = incremental.Snapshot();
  const auto expected = fromScratch.Snapshot();
  // Fatal on purpose of the loop below, which indexes both lists by the same i.
  ASSERT_EQ(got.size(), expected.size());
  for (std::size_t i = 0; i < got.size(); ++i) {
    SCOPED_TRACE(got[i].first);
    EXPECT_EQ(got[i].first, expected[i].first);
    EXPECT_NEAR(got[i].second.x, expected[i].second.x, 1e-3f);
    EXPECT_NEAR(got[i].second.y, expected[i].second.y, 1e-3f);
    EXPECT_NEAR(got[i].second.width, expected[i].second.width, 1e-3f);
    EXPECT_NEAR(got[i].second.height, expected[i].second.height, 1e-3f);
  }
  if (GetParam().undoneByGroup) {
    EXPECT_EQ(got, settled);
  } else {
    EXPECT_NE(got, settled) << "the case changes nothing on screen, so it proves nothing";
  }
}

const Change kChanges[] = {
    {"RowSize",
     [](Board& s) {
       s.rows[0]->SetSizeDelta({250, 95});
     }},
    {"RowSizeAlongAnchors", [](Board& s) { s.rows[1]->SetSizeWithCurrentAnchors(RectAxis::Vertical, 41); }},
    {"RowStretched",
     [](Board& s) {
       s.rows[0]->Stretch({3, 3}, {-3, -3});
     }},
    {"RowAnchors",
     [](Board& s) {
       s.rows[1]->SetAnchors({0, 0}, {0.2f, 0.5f});
     }},
    {"RowPivot",
     [](Board& s) {
       // The column places the row's rectangle whatever its pivot, so the outcome has to equal the
       // settled snapshot. A missed mark would leave the rectangle shifted.
       s.rows[0]->SetPivot({0, 0});
     },
     true},
    {"RowPosition",
     [](Board& s) {
       s.rows[1]->SetAnchoredPosition({33, -7});
     },
     true},
    {"RowScale",
     [](Board& s) {
       // Scale is set on the Transform, not through a RectTransform setter. Row 2 carries the
       // grid, so the screen rectangles of its tiles have to follow too.
       s.rows[2]->transform().SetLocalScale({1.5f, 0.5f, 1});
     }},
    {"RowHidden", [](Board& s) { s.rows[0]->gameObject().SetActive(false); }},
    {"RowShown", [](Board& s) { s.rows[3]->gameObject().SetActive(true); }},
    {"RowDestroyed", [](Board& s) { s.ui.world.Destroy(s.rows[1]->gameObject()); }},
    {"RowAdded",
     [](Board& s) {
       s.Row("row4", {200, 33});
     }},
    {"RowMovedOut", [](Board& s) { s.rows[0]->transform().SetParent(&s.ui.canvas.transform(), false); }},
    {"RowMovedIn", [](Board& s) { s.spare.transform().SetParent(&s.panel.transform(), true); }},
    {"RectangleAdded", [](Board& s) { s.plain.AddComponent<RectTransform>(); }},
    {"RowsReordered", [](Board& s) { s.rows[2]->transform().SetSiblingIndex(0); }},
    {"PanelSize",
     [](Board& s) {
       // Takes the panel from 20 to 200 units narrower than the canvas. The height repeats the
       // construction value, so the change lies in the width.
       s.panel.SetSizeDelta({-200, 100});
     }},
    {"PanelPosition",
     [](Board& s) {
       // Moves the panel without resizing it, so the elements under it need new screen rectangles
       // although their sizes stay the same.
       s.panel.SetAnchoredPosition({15, -90});
     }},
    {"ColumnSpacing", [](Board& s) { s.column.spacing = 25; }},
    {"ColumnPadding",
     [](Board& s) {
       s.column.padding = {20, 0, 30, 10};
     }},
    {"ColumnAlignment", [](Board& s) { s.column.childAlignment = TextAnchor::LowerRight; }},
    {"ColumnControlsWidth", [](Board& s) { s.column.childControlWidth = true; }},
    {"FitterWidens", [](Board& s) { s.fitter.horizontalFit = ContentSizeFitter::FitMode::PreferredSize; }},
    {"StripControlsHeight", [](Board& s) { s.stripGroup->childControlHeight = true; }},
    {"StripCellHidden", [](Board& s) { s.strip->transform().GetChild(0).gameObject().SetActive(false); }},
    {"GridCellSize",
     [](Board& s) {
       s.grid->cellSize = {60, 25};
     }},
    {"GridConstraint",
     [](Board& s) {
       // Both settings change before the next frame. Five tiles in three rows need two columns,
       // since 5/3 rounds up.
       s.grid->constraint = GridLayoutGroup::Constraint::FixedRowCount;
       s.grid->constraintCount = 3;
     }},
    {"GridStartCorner", [](Board& s) { s.grid->startCorner = GridLayoutGroup::Corner::LowerRight; }},
    {"GroupAdded",
     [](Board& s) {
       // Row 0 had no group until now, so its label passes from its own anchors to the new group's
       // placement.
       s.rows[0]->gameObject().AddComponent<HorizontalLayoutGroup>().padding = {5, 0, 5, 0};
     }},
    {"GridDisabledThenEnabled",
     [](Board& s) {
       // No frame runs between switching off and on, so the cell size assigned while the grid is
       // disabled has to be picked up once it is enabled again.
       s.grid->SetEnabled(false);
       s.grid->cellSize = {30, 30};
       s.grid->SetEnabled(true);
     }},
    {"ScreenResized", [](Board& s) { s.ui.screen.Resize(720, 1280); }},
    {"ScalerMatchesHeight", [](Board& s) { s.ui.canvas.GetComponent<CanvasScaler>()->matchWidthOrHeight = 1; }},
};

// The names become part of the test names, so they have to be unique and limited to letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Changes, LayoutInvalidationTest, ::testing::ValuesIn(kChanges),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
