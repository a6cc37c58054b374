/*
 * Applies the column format dialog's answer to the shown table, moves and sorts its columns, and
 * turns their cells from numbers to text and back. Column order lives in the list that starts at
 * FirstDataLink while the current widths live in the grid, so a reordering stores the widths in
 * the links, relinks and renumbers the list, then writes the widths back under the new numbers.
 * doFormat ties these steps together: snapshot, dialog, cell conversion, formats, and the move
 * last. In an Arrays table the main block's variables refer to their column by ColNo and have to
 * follow it.
 */
#include "windows/tables/table_formats.h"

#include <algorithm>
#include <functional>
#include <numeric>
#include <utility>
#include <vector>

#include "core/charsets.h"
#include "core/model.h"
#include "core/model_disposal.h"
#include "core/model_status.h"
#include "core/number_text.h"
#include "core/program_flags.h"
#include "core/string_pool.h"
#include "core/text_helpers.h"
#include "tables/arrays_tables.h"
#include "tables/table_events.h"
#include "windows/tables/table_editing.h"
#include "windows/tables/table_window_helpers.h"

namespace zol {

namespace {

// The format a column's cells show in (a Parametric column: its variable's).
DecForm ShownForm(const TableForm& table, const TDataLink& link) {
  if (table.TN == ParametricKind)
    if (const VariableRec* v = ColumnMainVariable(link.VarNo)) return v->DisplayF;
  return link.LForm;
}

std::vector<TDataLink*> Columns(const TableForm& table) {
  std::vector<TDataLink*> list;
  for (TDataLink* link = table.FirstDataLink; link; link = link->Next) list.push_back(link);
  return list;
}

// Relinks the columns in the order of the list and numbers them by position.
void Relink(TableForm& table, const std::vector<TDataLink*>& list) {
  // The list has to hold all the table's columns, since one left out would drop off the chain.
  table.FirstDataLink = list.empty() ? nullptr : list.front();
  for (std::size_t i = 0; i < list.size(); ++i) {
    list[i]->Next = i + 1 < list.size() ? list[i + 1] : nullptr;
    list[i]->Column = static_cast<std::int32_t>(i) + 1;
    // A Parametric column keeps its VarNo, the variable it shows; ParametricColumnVars mirrors it
    // from index 0, so column 1 sits at [0]. In the other kinds VarNo is simply the position.
    if (table.TN == ParametricKind) {
      if (ParametricColumnVars.size() <= i) ParametricColumnVars.resize(i + 1);
      ParametricColumnVars[i] = static_cast<SmallInt>(list[i]->VarNo);
    } else {
      list[i]->VarNo = static_cast<std::int32_t>(i) + 1;
    }
  }
}

// The grid's widths go into the columns, or the columns' into the grid.
void StoreWidths(TableForm& table) {
  // Widths are looked up by the current Column, so this has to run before Relink gives out new
  // numbers, and TakeWidths after it.
  for (TDataLink* link = table.FirstDataLink; link; link = link->Next)
    link->ColWidth = table.Grid.ColWidth(link->Column);
}
void TakeWidths(TableForm& table) {
  for (TDataLink* link = table.FirstDataLink; link; link = link->Next)
    table.Grid.SetColWidth(link->Column, link->ColWidth);
}

// Every Arrays variable of the main block whose ColNo is an old number of
// the exchanges takes the new one; each exchange applies once.
void RenumberArrayVariables(const std::vector<std::pair<std::int32_t, std::int32_t>>& moves) {
  if (!MainBlock) return;
  // The new number is parked as a negative so that a later exchange cannot match it. With 1 to 2
  // and 2 to 1, a variable in column 1 becomes -2, is passed over by the second exchange and ends
  // as 2; a plain 2 would go back to 1.
  for (const auto& [from, to] : moves)
    for (std::int32_t i = 1; i <= MainBlock->NVars; ++i) {
      VariableRec* v = MainBlock->Variable[i];
      if (v && v->ColNo == from) v->ColNo = static_cast<SmallInt>(-to);
    }
  for (std::int32_t i = 1; i <= MainBlock->NVars; ++i) {
    VariableRec* v = MainBlock->Variable[i];
    if (v && v->ColNo < 0 && -v->ColNo <= TableNC[ArraysKind])
      v->ColNo = static_cast<SmallInt>(-v->ColNo);
  }
}

void ApplyToArraysVariables(std::int32_t column, const std::function<void(VariableRec&)>& apply) {
  if (!MainBlock) return;
  for (std::int32_t i = 1; i <= MainBlock->NVars; ++i) {
    VariableRec* v = MainBlock->Variable[i];
    if (v && v->ColNo == column) apply(*v);
  }
}

// "m" and "[m]" both give "[m]". Empty units would give "[]", which is why doFormat tests for them
// first.
std::string Bracketed(const std::string& units) {
  if (units.size() >= 2 && units.front() == '[' && units.back() == ']') return units;
  return "[" + units + "]";
}

std::string Unbracketed(const std::string& units) {
  if (units.size() >= 2 && units.front() == '[' && units.back() == ']')
    return units.substr(1, units.size() - 2);
  return units;
}

}  // namespace

void MakeStringColumn(TableForm& table, TDataLink& link) {
  // Copied before the style below becomes StrVar: the texts must come out in the format the
  // numbers were shown in.
  const DecForm form = ShownForm(table, link);
  const std::int32_t nr = TableNR[table.TN];
  for (std::int32_t r = 1; r <= nr && r < static_cast<std::int32_t>(link.Data.size()); ++r) {
    const Extended v = link.Data[r];
    // A string column's cell holds the text's number in the string pool, in the same field that
    // held the value.
    link.Data[r] = InternString(v == UnsetValue ? std::string() : ValueToTextPlain(form, v));
  }
  link.LForm.Style = StrVar;
  link.isStrVar = true;
}

void MakeNumericColumn(TableForm& table, TDataLink& link) {
  const std::int32_t nr = TableNR[table.TN];
  const std::int32_t count = StringValuesCount();
  for (std::int32_t r = 1; r <= nr && r < static_cast<std::int32_t>(link.Data.size()); ++r) {
    const Extended id = link.Data[r];
    Extended value = UnsetValue;
    // A number outside the pool's 1..count stands for no text, and the cell becomes empty.
    if (id >= 1 && id <= count) {
      const std::string text = TrimBlanks(GetPoolString(static_cast<std::int32_t>(id)));
      Extended read = 0;
      if (!text.empty() && ScanDecimalNumber(text, read) == 0) value = read;
    }
    link.Data[r] = value;
  }
  link.isStrVar = false;
}

void Reorder(TableForm& table, std::int32_t Column, std::int32_t NewCol) {
  StoreWidths(table);
  std::vector<TDataLink*> list = Columns(table);
  // Mark keeps the old number for the comparison after Relink. A Parametric column's VarNo names a
  // variable, so its Column is taken instead.
  for (TDataLink* link : list) link->Mark = table.TN == ParametricKind ? link->Column : link->VarNo;
  const auto moving = std::find_if(list.begin(), list.end(),
                                   [&](const TDataLink* l) { return l->Column == Column; });
  if (moving == list.end()) return;
  TDataLink* moved = *moving;
  list.erase(moving);
  // Before the first remaining column whose new number is at least NewCol.
  const auto at =
      std::min<std::size_t>(static_cast<std::size_t>(std::max(NewCol - 1, 0)), list.size());
  // With columns A B C D, moving 1 to 3 takes A out and inserts it at index 2 of B C D, giving B C
  // A D. The exchanges collected below are then 1 to 3, 2 to 1 and 3 to 2.
  list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), moved);
  Relink(table, list);
  std::vector<std::pair<std::int32_t, std::int32_t>> moves;
  for (TDataLink* link : list)
    if (link->Mark != link->Column) moves.emplace_back(link->Mark, link->Column);
  if (table.TN == ArraysKind) RenumberArrayVariables(moves);
  if ((table.TN == LookupKind || table.TN == ArraysKind) && !moves.empty())
    TableEventHandlers().Get().TableColumnsMoved(table.TN, table.MultipleTableID, moves);
  DocumentSaved = false;
  // Table functions compiled against the old order must be compiled anew.
  if (table.TN == ParametricKind || table.TN == LookupKind) ModelCompiled = false;
  TakeWidths(table);
  table.MultipleTableRefresh();
  if (table.Screen) table.Screen->Repaint();
}

bool doFormat(TableForm& table, FormatTableDialog& dialog) {
  StoreWidths(table);
  TDataLink* link = table.theDataLink(table.TableChangeColumn);
  if (!link || !table.RegisterEdit()) return false;
  MakeUndo(table);
  if (!link->isStrVar && link->LForm.Style == StrVar) link->LForm.Style = Auto;
  const std::int32_t column = link->Column;
  FormatTableFields f;
  f.TN = table.TN;
  f.ColNo = column;
  f.ColWidth = table.Grid.ColWidth(column);
  f.SelRect = table.Grid.Selection;
  f.BackColorIndex = link->BackColorIndex;
  bool entered = false;
  std::string shown;
  f.V = table.GetMyCell(0, 1, 2, entered, shown, column);
  f.Form = link->LForm;
  table.HeaderInfo(*link, f.TitleStr, f.Form, f.UnitStr);
  f.HoldForm = f.Form;
  const int answer = dialog.ShowModal(f);
  bool hidden = false;
  if (answer == FormatDialogDelete) {
    // True means the window is released together with its table, so nothing below may run.
    if (DeleteColumn(table, link)) return true;
  } else if (answer == FormatDialogOk) {
    const bool wasString = link->isStrVar;
    const bool nowString = f.Form.Style == StrVar;
    // Cells are converted while the old form is still in place, because MakeStringColumn writes
    // its texts with it.
    if (wasString && !nowString) MakeNumericColumn(table, *link);
    if (!wasString && nowString) MakeStringColumn(table, *link);
    link->LForm = f.Form;
    link->isStrVar = nowString;
    link->BackColorIndex = f.BackColorIndex;
    const TRect& s = f.SelRect;
    // Several selected columns share colour, form and width; title and units belong to a single
    // column and are applied only in the other branch.
    if (s.Right > s.Left && s.Left >= 1) {
      // -99 marks a width left alone in the dialog, so the selected columns keep their different
      // widths.
      const std::int32_t width = f.ColWidth == table.Grid.ColWidth(column) ? -99 : f.ColWidth;
      for (std::int32_t c = s.Left; c <= s.Right; ++c) {
        TDataLink* each = table.theDataLink(c);
        if (!each) continue;
        each->BackColorIndex = f.BackColorIndex;
        each->LForm = f.Form;
        if (width > 0) {
          each->ColWidth = width;
          table.Grid.SetColWidth(c, width);
        }
        if (table.TN == ParametricKind || table.TN == IntegralKind) {
          if (VariableRec* v = ColumnMainVariable(each->VarNo)) v->DisplayF = f.Form;
        } else if (table.TN == ArraysKind) {
          ApplyToArraysVariables(c, [&](VariableRec& v) { v.DisplayF = f.Form; });
        }
      }
    } else {
      if (f.ColWidth != table.Grid.ColWidth(column) && f.ColWidth > 0) {
        link->ColWidth = f.ColWidth;
        table.Grid.SetColWidth(column, f.ColWidth);
      }
      if (table.TN == ParametricKind || table.TN == IntegralKind) {
        if (VariableRec* v = ColumnMainVariable(link->VarNo)) {
          v->DisplayF = f.Form;
          v->Units = f.UnitStr;
          v->AutoSetUnits = false;
        }
      } else if (table.TN == LookupKind) {
        ClearCompiledModel(0);
        link->Title = f.TitleStr;
        // Units live in the title behind a carriage return: "x" with "m" becomes "x\r[m]". Without
        // units a Lookup title has no return, while an Arrays title ends in one.
        if (!f.UnitStr.empty()) link->Title += "\r" + Bracketed(f.UnitStr);
      } else if (table.TN == ArraysKind) {
        const std::string units = f.UnitStr.empty() ? std::string() : Bracketed(f.UnitStr);
        link->Title = f.TitleStr + "\r" + units;
        ApplyToArraysVariables(column, [&](VariableRec& v) {
          v.Units = Unbracketed(units);
          v.DisplayF = link->LForm;
          v.AutoSetUnits = false;
          // Hiding an array column switches its variables' Show off and gives them the former
          // style back, so NoShow does not stay behind as their format. The flag has the Arrays
          // tables filled anew after the refresh.
          if (link->LForm.Style == NoShow) {
            v.DisplayF.Style = f.HoldForm.Style;
            v.Show = 0;
            hidden = true;
          }
        });
      }
    }
    // The move comes last because the steps above find their columns by the old numbers.
    if (f.ColNo != column && f.ColNo >= 1) Reorder(table, column, f.ColNo);
    table.Grid.Selection = f.SelRect;
  }
  DocumentSaved = false;
  table.MultipleTableRefresh();
  if (table.Screen) table.Screen->Repaint();
  if (hidden) FillArraysTables(true);
  return false;
}

void SortArraysColumns(TableForm& table) {
  if (table.TN != ArraysKind) return;
  StoreWidths(table);
  std::vector<TDataLink*> list = Columns(table);
  std::vector<std::string> names;
  for (const TDataLink* link : list) names.push_back(UpperCase(DataLinkColumnName(link)));
  std::vector<int> order(list.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [&](int a, int b) { return CompareVariableNames(names, a, b) < 0; });
  std::vector<TDataLink*> sorted;
  for (int i : order) sorted.push_back(list[i]);
  Relink(table, sorted);
  TakeWidths(table);
  if (MainBlock) {
    for (std::int32_t i = 1; i <= MainBlock->NVars; ++i) {
      VariableRec* v = MainBlock->Variable[i];
      if (!v || v->Name.empty() || v->Name[0] == '@' || v->Show <= 0) continue;
      const std::size_t open = v->Name.find('[');
      if (open == std::string::npos) continue;
      std::size_t close = v->Name.find(']', open);
      const std::size_t comma = v->Name.find(ArgSeparator, open);
      // npos is the largest size_t, so min picks whichever of "]" and the separator comes first,
      // and npos only when neither is there. In "X[2]" open is 1 and indexEnd 3, which leaves "2"
      // as the index text.
      const std::size_t indexEnd = std::min(close, comma);
      if (indexEnd == std::string::npos) continue;
      if (v->ArrayNo == NoArrayNo) {
        std::int32_t index = 0;
        if (TextToInt(v->Name.substr(open + 1, indexEnd - open - 1), index))
          v->ArrayNo = static_cast<SmallInt>(index);
      }
      // The first index is replaced by "i" as in the column titles: "X[2]" becomes "X[I]" and
      // meets the title "X[i]" in upper case. With a comma as separator "X[2,3]" gives "X[I,3]".
      const std::string wanted =
          UpperCase(v->Name.substr(0, open + 1) + "i" + v->Name.substr(indexEnd));
      for (const TDataLink* link : sorted) {
        // The title counts only up to its first "]", which keeps the units behind it out of the
        // comparison.
        const std::size_t end = link->Title.find(']');
        const std::string title =
            UpperCase(end == std::string::npos ? link->Title : link->Title.substr(0, end + 1));
        if (title == UpperCase(wanted.substr(0, wanted.find(']') + 1))) {
          v->ColNo = static_cast<SmallInt>(link->Column);
          break;
        }
      }
    }
  }
  table.MultipleTableRefresh();
  if (table.Screen) table.Screen->Repaint();
}

}  // namespace zol
