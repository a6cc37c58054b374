// The grid's selection rules for keys, clicks, drags and the wheel.
#include <algorithm>

#include "windows/tables/table_grid.h"
#include "windows/tables/table_window_commands.h"

namespace zol {

namespace {

// Gates the commit in SelectCell, the return of editing when Shift is released, and whether
// Activate leaves Editing alone.
bool EditsInPlace(int kind) { return kind == ParametricKind || kind == LookupKind; }

}  // namespace

// On success the selection shrinks to the one cell; on any refusal it keeps its old extent.
bool TableGrid::SelectCell(std::int32_t col, std::int32_t row, bool ctrlHeld) {
  if (ctrlHeld && !Table.Pasting) return false;
  // The commit runs before the range check, so choosing a header cell still commits a pending edit
  // although the call then returns false.
  if (EditsInPlace(Table.TN) && !CommitEdit(Table)) return false;
  if (col < 1 || row < 1 || col >= Table.Grid.ColCount || row >= Table.Grid.RowCount) return false;
  Table.Grid.Selection = {col, row, col, row};
  return true;
}

void TableGrid::SelectRow(std::int32_t row, bool extend) {
  GridState& g = Table.Grid;
  TRect& s = g.Selection;
  const std::int32_t lastCol = g.ColCount - 1;
  // Growth needs a selection over all columns and a row touching it: with rows 3 to 5 selected,
  // row 6 gives 3 to 6 and row 2 gives 2 to 5, while row 8 falls through and is selected alone.
  if (extend && s.Left == 1 && s.Right == lastCol && s.Top >= 1) {
    if (row == s.Bottom + 1) {
      s.Bottom = row;
      return;
    }
    if (row == s.Top - 1) {
      s.Top = row;
      return;
    }
  }
  s = {1, row, lastCol, row};
}

void TableGrid::SelectColumn(std::int32_t col, bool shift) {
  GridState& g = Table.Grid;
  TRect& s = g.Selection;
  const std::int32_t lastRow = g.RowCount - 1;
  if (shift && s.Top == 1 && s.Bottom == lastRow && s.Left >= 1) {
    if (col == s.Right + 1) {
      s.Right = col;
      return;
    }
    if (col == s.Left - 1) {
      s.Left = col;
      return;
    }
  }
  // For a column that is not adjacent, the left edge is the anchor and the old right edge is
  // dropped: from columns 4 to 6, column 9 gives 4 to 9 and column 2 gives 2 to 4.
  if (shift && s.Left >= 1) {
    s = {std::min(s.Left, col), 1, std::max(s.Left, col), lastRow};
    return;
  }
  s = {col, 1, col, lastRow};
}

// Each call moves one edge by one step and never shrinks the selection, so a jump from row 3 to
// row 7 takes four calls to catch up.
void TableGrid::DragOverHeaders(const TableHit& hit) {
  TRect& s = Table.Grid.Selection;
  if (hit.Kind == TableHitKind::RowHeader && hit.Row >= 1) {
    if (hit.Row > s.Bottom)
      s.Bottom += 1;
    else if (hit.Row < s.Top)
      s.Top -= 1;
  } else if ((hit.Kind == TableHitKind::ColumnHeader || hit.Kind == TableHitKind::HeaderIcon) &&
             hit.Col >= 1) {
    if (hit.Col > s.Right)
      s.Right += 1;
    else if (hit.Col < s.Left)
      s.Left -= 1;
  }
}

void TableGrid::KeyHome(bool ctrl) {
  GridState& g = Table.Grid;
  Table.Pasting = true;
  const std::int32_t row = ctrl ? 1 : std::max(g.Selection.Top, 1);
  g.LeftCol = 1;
  if (ctrl) g.TopRow = 1;
  SelectCell(1, row, false);
  Table.Pasting = false;
}

void TableGrid::KeyEnd(bool ctrl, std::int32_t visibleCols, std::int32_t visibleRows) {
  GridState& g = Table.Grid;
  Table.Pasting = true;
  const std::int32_t lastCol = g.ColCount - 1, lastRow = g.RowCount - 1;
  // Scrolls so that the last column is the last whole one shown: with last column 12 and 5
  // visible, LeftCol is 12 - 5 + 1 = 8. A view of 0 columns counts as 1, and a table that fits
  // stays at column 1.
  g.LeftCol = std::max(lastCol - std::max(visibleCols, 1) + 1, 1);
  std::int32_t row = std::max(g.Selection.Top, 1);
  if (ctrl) {
    row = lastRow;
    g.TopRow = std::max(lastRow - std::max(visibleRows, 1) + 1, 1);
  }
  SelectCell(lastCol, row, false);
  Table.Pasting = false;
}

bool TableGrid::ShiftChanged(bool down) {
  const std::int32_t first = FirstTableRun, last = LastTableRun;
  ShiftHeld = down;
  if (down) {
    Editing = false;
  } else if (!Table.Pasting && EditsInPlace(Table.TN)) {
    Editing = true;
  }
  // Needs ShiftHeld already set, since the range depends on it; the old range was saved above for
  // the comparison.
  TakeRunRange();
  return Table.TN == ParametricKind && (first != FirstTableRun || last != LastTableRun);
}

void TableGrid::KeyEnter() {
  const TRect& s = Table.Grid.Selection;
  const std::int32_t lastDataRow = TableNR[Table.TN];
  if (s.Top >= lastDataRow) {
    CommitEdit(Table);
    return;
  }
  SelectCell(std::max(s.Left, 1), s.Top + 1, false);
}

bool TableGrid::WheelStep(bool down, bool shift, std::uint32_t now) {
  // Unsigned subtraction keeps the gap right when the tick count wraps past zero. A dropped step
  // leaves LastHit alone, so the gap is measured from the last accepted step.
  if (now - LastHit < 2) return false;
  LastHit = now;
  GridState& g = Table.Grid;
  TRect& s = g.Selection;
  const std::int32_t lastCol = g.ColCount - 1, lastRow = g.RowCount - 1;
  // Starting from header row 0 lets a plain step down land on row 1.
  if (s.Top < 1) s = {1, 0, lastCol, 0};
  const std::int32_t current = std::max(s.Top, 0);
  if (down) {
    if (!shift) {
      if (current < lastRow) s = {1, current + 1, lastCol, current + 1};
    } else if (s.Bottom < lastRow) {
      s.Bottom += 1;
    }
  } else if (!shift) {
    if (current > 1) s = {1, current - 1, lastCol, current - 1};
  } else if (s.Top > 1 && (current == s.Top || current < LastRow)) {
    s.Top -= 1;
  } else if (s.Bottom > s.Top) {
    s.Bottom -= 1;
  }
  return true;
}

void TableGrid::Activate(std::uint32_t now) {
  ActivateTime = now;
  Table.Pasting = false;
  Table.doingCopytoClip = false;
  Table.doEFormat = false;
  FirstTableRun = FirstRun;
  LastTableRun = LastRun;
  for (TDataLink* link = Table.FirstDataLink; link; link = link->Next) link->MaxColWidth = 25;
  if (!EditsInPlace(Table.TN)) Editing = false;
}

}  // namespace zol
