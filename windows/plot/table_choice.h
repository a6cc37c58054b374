// The table boxes that the plot dialogs share: the table windows that
// exist (one entry per kind), the tables (tabs) of the chosen kind, and the
// names of the columns of the table the chosen window shows.
#pragma once

#include <string>
#include <vector>

#include "windows/plot/plot_setup.h"

namespace zol {

class TableForm;

// Lists the table windows that exist in box, their kinds in kinds, and
// chooses the one of kind (the first when that kind has no window); the
// kind chosen, 0 when no window exists.
int FillTableKinds(SetupList& box, std::vector<int>& kinds, int kind);

struct TableChoice {
  SetupList WhichTableBox;  // the windows' captions, in kind order
  std::vector<int> Kinds;   // the kind of each WhichTableBox entry
  SetupList TableIDBox;     // the tab captions of the chosen kind's window

  // Lists the table windows and chooses the one of kind (the first when
  // that kind has no window); the kind chosen, 0 when no window exists.
  int FillKinds(int kind);
  // The kind of the chosen entry, 0 without one.
  int Kind() const;
  // The window of the chosen kind (nullptr: none).
  TableForm* Window() const;
  // Lists the window's tabs, chooses tab (1-based; the first when out of
  // range) and shows the box.
  void FillTabs(int tab);
  // The window switches to the tab chosen in TableIDBox.
  void ShowChosenTab() const;
  // The table the reads go to: the chosen tab while the box is shown, else
  // the tab the window shows (0: the window's live table).
  int TableID() const;
};

// The name a column is listed under: its variable's name for the
// Parametric and Integral tables, its title up to the first line break for
// the others.
std::string ColumnName(int kind, const TDataLink* link);

// The names of the columns of the shown table of kind: the variables' names
// for the Parametric and Integral tables, the titles up to their first line
// break for the others; a string column is marked.  The chosen entry is
// kept when the list still has it, else the first is chosen.
void FillColumnNames(int kind, SetupList& list);

// The column of the window's shown table that a curve's axis uses, found by
// its variable (Parametric and Integral) or its column number (Lookup and
// Arrays); nullptr when the table lacks it.
TDataLink* CurveColumn(const TableForm& window, int kind, int axisVar);

}  // namespace zol
