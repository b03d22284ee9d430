// Lays the children out in a grid of equal cells, row by row (or column by column) from a start
// corner. Without a constraint, as many columns fit as the width allows; with one, the column or
// row count is fixed at constraintCount.
#pragma once

#include "platform/ui/LayoutGroup.h"

namespace platform {

class GridLayoutGroup final : public LayoutGroup {
 public:
  enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
  enum class Axis { Horizontal, Vertical };
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  Vec2 cellSize{100, 100};
  Vec2 spacing{0, 0};
  Corner startCorner = Corner::UpperLeft;
  Axis startAxis = Axis::Horizontal;
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;

  void SetLayout() override;
  float PreferredSize(RectAxis axis) override;

 protected:
  bool TakeOwnSettingsChange() override;

 private:
  // Columns that fit the width when the grid is flexible.
  int FittingColumns() const;

  Vec2 lastCellSize_{0, 0};
  Vec2 lastSpacing_{0, 0};
  Corner lastStartCorner_ = Corner::UpperLeft;
  Axis lastStartAxis_ = Axis::Horizontal;
  Constraint lastConstraint_ = Constraint::Flexible;
  int lastConstraintCount_ = 0;
};

}  // namespace platform
