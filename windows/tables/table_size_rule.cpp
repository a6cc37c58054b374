/*
 * Snaps a proposed window size to whole grid columns and rows and decides which scroll bars it
 * needs. The fitted columns and rows are worked out separately, then combined into the window
 * size, since a bar in one direction takes room in the other. The height limit and the least width
 * are applied last and override the fit.
 */
#include "windows/tables/table_size_rule.h"

#include <algorithm>

namespace zol {

TableSize FormCanResize(const TableSizeProposal& p) {
  TableSize size{p.Width, p.Height};
  if (p.AcceptAny || p.ColWidths.empty()) return size;
  const int f = p.Frame;
  const int e = p.OnTabControl ? 2 * f : 0;
  const int th = p.OnTabControl ? p.TabStripHeight : 0;
  int fullWidth = 0;
  for (int w : p.ColWidths) fullWidth += w + 1;
  const int dataRows = std::max(p.RowCount - 1, 0);
  const int fullHeight = p.HeaderHeight + 1 + dataRows * (p.DefaultRowHeight + 1);

  int fitWidth = fullWidth;
  if (p.Width - e < fullWidth) {
    // While growing, a column is taken early. With widths 40, 60, 60, 60 and 142 usable, growing
    // reaches 163, shrinking only 102.
    const int tolerance = p.Growing ? p.ColWidths[0] : 1;
    fitWidth = 0;
    for (int w : p.ColWidths) {
      if (fitWidth + w + 1 > p.Width - e + tolerance) break;
      fitWidth += w + 1;
    }
    size.HorizontalBar = true;
  } else {
    size.LeftColToFirst = true;
  }

  const int space = p.Height - p.NonClientHeight - th - p.GridBorder;
  int rows = dataRows;
  if (space < fullHeight) {
    // A partly visible row counts from 4 pixels on: with row height 20, header 48 and space 200,
    // this gives 168 / 21 = 8.
    rows = (space + p.DefaultRowHeight - p.HeaderHeight - 4) / (p.DefaultRowHeight + 1);
    size.VerticalBar = true;
  } else {
    size.TopRowToFirst = true;
  }
  // Rows that all fit need no bar, whatever the rounding above gave.
  if (rows >= dataRows) {
    rows = dataRows;
    size.TopRowToFirst = true;
    size.VerticalBar = false;
  }
  rows = std::max(rows, 1);
  size.VisibleRows = rows;

  size.Width = 2 * f + std::min(fitWidth, fullWidth) + (size.VerticalBar ? p.VScrollWidth : 0);
  size.Height = p.HeaderHeight + rows * (p.DefaultRowHeight + 1) + 1 + th + p.NonClientHeight;
  if (size.HorizontalBar && !size.VerticalBar) size.Height += p.HScrollHeight;
  if (p.MaxHeight > 0) size.Height = std::min(size.Height, p.MaxHeight);
  const std::size_t left = std::clamp<std::size_t>(static_cast<std::size_t>(std::max(p.LeftCol, 1)),
                                                   0, p.ColWidths.size() - 1);
  // Keeps the fixed column and the leftmost scrolled one visible.
  const int least =
      p.ColWidths[0] + p.ColWidths[left] + 4 * f + 2 + (size.VerticalBar ? p.VScrollWidth : 0);
  size.Width = std::max(size.Width, least);
  return size;
}

}  // namespace zol
