/*
 * Lays children out in a grid of equal cells. PreferredSize works out the room the grid would like
 * from the child count, while SetLayout settles columns and rows, aligns the block they form and
 * gives each child its cell. Both work from the list made by CollectChildren and share
 * FittingColumns for the flexible case.
 */
#include "platform/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace platform {
namespace {

// Rounds up: 7 children in lines of 3 need (7 + 3 - 1) / 3 = 3 lines.
int CeilDiv(int a, int b) { return b > 0 ? (a + b - 1) / b : a; }

}  // namespace

bool GridLayoutGroup::TakeOwnSettingsChange() {
  // The |= does not short-circuit, so the later fields are compared even after one has changed.
  bool changed = Changed(lastCellSize_, cellSize);
  changed |= Changed(lastSpacing_, spacing);
  changed |= Changed(lastStartCorner_, startCorner);
  changed |= Changed(lastStartAxis_, startAxis);
  changed |= Changed(lastConstraint_, constraint);
  changed |= Changed(lastConstraintCount_, constraintCount);
  return changed;
}

int GridLayoutGroup::FittingColumns() const {
  const float step = cellSize.x + spacing.x;
  if (step <= 0) return INT_MAX;
  const float width = rectTransform().rect().width;
  // One spacing is added because n cells have only n - 1 gaps. A width of 320 without padding,
  // cells of 100 and spacing of 10 give 330 / 110 = 3 columns. The 0.001 keeps rounding error from
  // dropping a column that just fits.
  return std::max(1, static_cast<int>(std::floor((width - padding.horizontal() + spacing.x + 0.001f) / step)));
}

float GridLayoutGroup::PreferredSize(RectAxis axis) {
  const int count = static_cast<int>(CollectChildren().size());
  const int fixed = std::max(constraintCount, 1);
  if (axis == RectAxis::Horizontal) {
    // Without a constraint the grid aims at a square: 10 children ask for 4 columns.
    int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    if (constraint == Constraint::FixedColumnCount) columns = fixed;
    if (constraint == Constraint::FixedRowCount) columns = CeilDiv(count, fixed);
    return padding.horizontal() + (cellSize.x + spacing.x) * columns - spacing.x;
  }
  // This depends on the group's current width, so a change of width can change the preferred
  // height.
  int rows = CeilDiv(count, FittingColumns());
  if (constraint == Constraint::FixedColumnCount) rows = CeilDiv(count, fixed);
  if (constraint == Constraint::FixedRowCount) rows = fixed;
  return padding.vertical() + (cellSize.y + spacing.y) * rows - spacing.y;
}

void GridLayoutGroup::SetLayout() {
  const std::vector<RectTransform*>& children = CollectChildren();
  const int count = static_cast<int>(children.size());
  if (count == 0) return;
  const int fixed = std::max(constraintCount, 1);

  int columns = 1;
  int rows = 1;
  if (constraint == Constraint::FixedColumnCount) {
    columns = fixed;
    rows = CeilDiv(count, columns);
  } else if (constraint == Constraint::FixedRowCount) {
    rows = fixed;
    columns = CeilDiv(count, rows);
  } else {
    columns = FittingColumns();
    const float stepY = cellSize.y + spacing.y;
    const float height = rectTransform().rect().height;
    rows = stepY <= 0
               ? INT_MAX
               : std::max(1, static_cast<int>(std::floor((height - padding.vertical() + spacing.y + 0.001f) / stepY)));
  }

  const bool byRows = startAxis == Axis::Horizontal;
  const int perLine = std::max(1, byRows ? columns : rows);
  // Only lines in use count for alignment: 2 children with room for 3 columns form a block 2 wide.
  const int usedColumns = byRows ? std::clamp(columns, 1, count) : std::clamp(columns, 1, CeilDiv(count, perLine));
  const int usedRows = byRows ? std::clamp(rows, 1, CeilDiv(count, perLine)) : std::clamp(rows, 1, count);
  const Vec2 required(usedColumns * cellSize.x + (usedColumns - 1) * spacing.x,
                      usedRows * cellSize.y + (usedRows - 1) * spacing.y);
  const Vec2 start(StartOffset(RectAxis::Horizontal, required.x), StartOffset(RectAxis::Vertical, required.y));
  const bool fromRight = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
  const bool fromBottom = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;

  for (int i = 0; i < count; ++i) {
    // By rows with 3 per line, child 3 lands in column 0 of row 1; starting from the right turns
    // that column into 2.
    int column = byRows ? i % perLine : i / perLine;
    int row = byRows ? i / perLine : i % perLine;
    if (fromRight) column = usedColumns - 1 - column;
    if (fromBottom) row = usedRows - 1 - row;
    SetChildAlongAxis(*children[i], RectAxis::Horizontal, start.x + (cellSize.x + spacing.x) * column, cellSize.x);
    SetChildAlongAxis(*children[i], RectAxis::Vertical, start.y + (cellSize.y + spacing.y) * row, cellSize.y);
  }
}

}  // namespace platform
