// The table window's size rule: a proposed window size becomes one that ends
// at a whole column and a whole row, shows scroll bars only where needed and
// stays within the main window's client area.
#pragma once

#include <vector>

namespace zol {

struct TableSizeProposal {
  int Width = 0, Height = 0;
  bool Growing = false;  // wider than the window is now
  // Any size is accepted while a document is read or the window is
  // maximised or minimised, or before the grid has its parent.
  bool AcceptAny = false;
  // The window system's allowances.
  int Frame = 0;            // frame thickness
  int HScrollHeight = 0;    // a horizontal scroll bar's height
  int VScrollWidth = 0;     // a vertical scroll bar's width
  int NonClientHeight = 0;  // caption and frames
  int GridBorder = 0;
  bool OnTabControl = true;  // false: the Integral window, grid on the window
  int TabStripHeight = 0;    // TH
  // The grid.
  std::vector<int> ColWidths;  // every grid column, 0 the fixed one
  int LeftCol = 1;
  int DefaultRowHeight = 20;
  int HeaderHeight = 48;
  int RowCount = 1;  // grid rows, the header row included
  // The main window's client height below the window's top edge (and below
  // the tool bar when it is visible); 0 or less: no limit.
  int MaxHeight = 0;
};

struct TableSize {
  int Width = 0, Height = 0;
  bool HorizontalBar = false, VerticalBar = false;
  bool LeftColToFirst = false;  // all columns fit: the left column becomes 1
  bool TopRowToFirst = false;   // all rows fit: the top row becomes 1
  int VisibleRows = 0;
};

TableSize FormCanResize(const TableSizeProposal& p);

}  // namespace zol
