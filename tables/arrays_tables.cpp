/*
 * Builds and refills the tabs of the Arrays window: one for each block that uses them, one per
 * call of a block appended to the main program, and one per user routine that has run. Elements
 * that differ in their first index alone are gathered into one column candidate, which takes over
 * the format of the old column of that name. The candidates are sorted, a new table is made, and
 * each element's record is given its column number. The refresh functions then place values by
 * that column number and the element's array index, so a table has to be built before it can be
 * refreshed.
 */
#include "tables/arrays_tables.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "core/charsets.h"
#include "core/error_state.h"
#include "core/model.h"
#include "core/number_text.h"
#include "core/program_flags.h"
#include "core/settings.h"
#include "tables/table_windows.h"

namespace zol {

namespace {

// Stands for a column without an earlier place; it must stay above the 9900 that SortCandidates
// tests for.
constexpr std::int32_t NewColumnOrder = 9999;
constexpr SmallInt NotPlaced = 9999;

// One column to be: an array of the block or routine.
struct ColumnCandidate {
  std::string Name;  // the element name with its first index as "i"
  std::string Units;
  std::int32_t VarNo = 0;  // the first element's variable (a local's ParVarNo)
  std::int32_t Order = NewColumnOrder;
  std::int32_t Color = 0;
  std::int32_t Width = DefaultColumnWidth;
  DecForm Form;
  // These point into the variable or parameter records, which must stay where they are until
  // MakeArraysTable has written the numbers.
  std::vector<SmallInt*> ColNos;  // the ColNo of every element
};

// The columns of one table with the index range they share. The limits start reversed, so that the
// first element sets both.
struct ArrayColumns {
  std::vector<ColumnCandidate> candidates;
  std::int32_t smallest = 32766;
  std::int32_t largest = -32766;
};

// Where the first index of an element name ends: the first "]" or argument
// separator after the "[".
std::size_t FirstIndexEnd(const std::string& name, std::size_t open) {
  // A missing character gives npos, the largest value, so the minimum picks the one that is there.
  // With a comma as separator, "X[3,2]" ends at the comma and "X[3]" at the bracket.
  const std::size_t close = name.find(']', open);
  const std::size_t separator = name.find(ArgSeparator, open);
  return std::min(close, separator);
}

bool IsStringArrayName(const std::string& name) {
  return name.find("$[") != std::string::npos || (!name.empty() && name.back() == '$');
}

// The format, colour, width and place that the column of that name had in
// the shown Arrays table.
void LookUpFormat(ColumnCandidate& candidate) {
  // Done before the window is looked at, so that a string array gets its style even when there is
  // no earlier table.
  if (IsStringArrayName(candidate.Name)) candidate.Form.Style = StrVar;
  const TableForm* window = TableWindows[ArraysKind];
  if (!window) return;
  std::int32_t position = 0;
  for (const TDataLink* link = window->FirstDataLink; link; link = link->Next) {
    ++position;
    // Titles carry the units on a second line, as in "T[i]\r[C]"; cutting after the first "]"
    // leaves "T[i]" to compare.
    const std::string title = link->Title.substr(0, link->Title.find(']') + 1);
    if (UpperCase(title) != UpperCase(candidate.Name)) continue;
    candidate.Form = link->LForm;
    // The old format may come from a column of the other kind, so the style is made to agree with
    // the name again.
    if (IsStringArrayName(candidate.Name))
      candidate.Form.Style = StrVar;
    else if (candidate.Form.Style == StrVar)
      candidate.Form.Style = Auto;
    candidate.Color = link->BackColorIndex;
    candidate.Width = link->ColWidth;
    candidate.Order = position;
    return;
  }
}

// Adds one element (name, first index) to its candidate.
void AddElement(ArrayColumns& columns, const std::string& name, std::int32_t index, SmallInt& colNo,
                const std::string& units, std::int32_t varNo, DecForm form) {
  // The range covers the elements of all columns: T[2..5] and P[1..3] share rows for 1 to 5, and
  // T[2] stands in the second row.
  columns.smallest = std::min(columns.smallest, index);
  columns.largest = std::max(columns.largest, index);
  const std::size_t open = name.find('[');
  // "X[3,2]" becomes "X[i,2]", so a two-dimensional array gets one column for each second index.
  const std::string columnName =
      name.substr(0, open + 1) + "i" + name.substr(FirstIndexEnd(name, open));
  for (ColumnCandidate& candidate : columns.candidates) {
    if (UpperCase(candidate.Name) != UpperCase(columnName)) continue;
    candidate.ColNos.push_back(&colNo);
    return;
  }
  // The first element found decides the units, the variable number and the format; later ones add
  // just their ColNo. LookUpFormat comes last so that the format of an earlier column wins.
  ColumnCandidate candidate;
  candidate.Name = CutName(columnName);
  candidate.Units = units;
  candidate.VarNo = varNo;
  candidate.Form = form;
  candidate.ColNos.push_back(&colNo);
  LookUpFormat(candidate);
  columns.candidates.push_back(std::move(candidate));
}

// The first index of an element name; nullopt when it is no number.
std::optional<std::int32_t> FirstIndex(const std::string& name) {
  const std::size_t open = name.find('[');
  std::int32_t index = 0;
  const std::string text = name.substr(open + 1, FirstIndexEnd(name, open) - open - 1);
  if (!TextToLongInt(text, index)) return std::nullopt;
  return index;
}

// The local name of a copied Module variable "@tag\call.name" when it
// belongs to that block and call; nullopt otherwise.
std::optional<std::string> CallLocalName(const std::string& name, const BlockRec& block,
                                         std::int32_t callNo) {
  // For tag 3 and call 2, "@3\2.T[1]" gives "T[1]". The dot belongs to the prefix, since without
  // it call 1 would also accept the names of call 12.
  const std::string prefix = "@" + std::to_string(block.Tag) + "\\" + std::to_string(callNo) + ".";
  if (name.compare(0, prefix.size(), prefix) != 0) return std::nullopt;
  return name.substr(prefix.size());
}

// In calls mode source is the main block, which holds the copied variables, and block is the one
// they were copied from; otherwise both are the same block. The records in source are changed:
// ColNo and ArrayNo are what the refresh reads later.
ArrayColumns BuildArrayColumns(const BlockRec& source, const BlockRec& block, bool callsMode,
                               std::int32_t callNo) {
  ArrayColumns columns;
  for (int a = 1; a <= source.NAlphaVar; ++a) {
    const std::int32_t n = source.AlphaVar[a];
    VariableRec& v = *source.Variable[n];
    std::string name = v.Name;
    if (callsMode) {
      const std::optional<std::string> local = CallLocalName(name, block, callNo);
      if (!local) continue;
      name = *local;
    } else if (!name.empty() && name[0] == '@') {
      // Copied variables belong in the table of their own call, not in that of the block holding
      // them.
      continue;
    }
    if (name.find('[') == std::string::npos || v.Show <= 0) {
      // Column 0 makes the refresh pass over the variable.
      v.ColNo = 0;
      continue;
    }
    // In calls mode the index is read again from the local name, even when ArrayNo is set already.
    if (v.ArrayNo == NoArrayNo || callsMode) {
      const std::optional<std::int32_t> index = FirstIndex(name);
      if (!index) continue;
      v.ArrayNo = static_cast<SmallInt>(*index);
    }
    AddElement(columns, name, v.ArrayNo, v.ColNo, v.Units, n, v.DisplayF);
  }
  return columns;
}

ArrayColumns BuildRoutineArrayColumns(UserFunctionRec& routine) {
  ArrayColumns columns;
  for (ParRec* p = routine.FirstParHndl; p; p = p->next) {
    // Unset or hidden records neither add a column nor widen the index range.
    if (p->Value == LocalUnsetValue || p->Value == UnsetValue || p->Show == 0) continue;
    if (p->Name.find('[') == std::string::npos) {
      p->ColNo = 0;
      p->ArrayNo = NoArrayNo;
      continue;
    }
    const std::optional<std::int32_t> index = FirstIndex(p->Name);
    if (!index) continue;
    p->ArrayNo = static_cast<SmallInt>(*index);
    AddElement(columns, p->Name, p->ArrayNo, p->ColNo, p->Units, p->ParVarNo, p->DisplayF);
  }
  return columns;
}

// New columns follow the kept ones, by name.
void SortCandidates(std::vector<ColumnCandidate>& candidates) {
  std::stable_sort(candidates.begin(), candidates.end(),
                   [](const ColumnCandidate& a, const ColumnCandidate& b) {
                     // Kept columns carry their old position and so come before any 9999. With old
                     // columns at 1 and 2, new ones "B[i]" and "A[i]" follow as A, then B.
                     if (a.Order > 9900 && b.Order > 9900) return a.Name < b.Name;
                     return a.Order < b.Order;
                   });
}

// Deletes the tabs of that name (only the first with onlyFirst), keeping
// the counts of the table about to be made.
void DeleteTabsNamed(const std::string& name, const BlockRec* block, bool onlyFirst) {
  const std::int32_t rows = TableNR[ArraysKind], cols = TableNC[ArraysKind];
  TableForm& window = *TableWindows[ArraysKind];
  // The position is looked up afresh after each deletion, because the tabs behind the deleted one
  // move up.
  for (std::int32_t tab = ArrayTablePosition(name, block); tab > 0;
       tab = onlyFirst ? 0 : ArrayTablePosition(name, block))
    window.DeleteSingleTable(tab);
  TableNR[ArraysKind] = rows;
  TableNC[ArraysKind] = cols;
}

// Makes the table of one block, call or routine; false when it has no array
// (an old table of that name is deleted then).
bool MakeArraysTable(const std::string& name, ArrayColumns& columns, const BlockRec* block,
                     bool oneOldTab) {
  // NewTable is told just the kind of table, so its size has to stand in these two counts
  // beforehand.
  TableNC[ArraysKind] = static_cast<std::int32_t>(columns.candidates.size());
  TableNR[ArraysKind] = columns.largest - columns.smallest + 1;
  if (columns.candidates.empty()) {
    if (const std::int32_t tab = ArrayTablePosition(name, block); tab > 0) DeleteArraysTable(tab);
    return false;
  }
  if (TableWindows[ArraysKind]) DeleteTabsNamed(name, block, oneOldTab);
  // The index that belongs to row 1; the refresh subtracts it to find an element's row.
  MinArrayNumber = columns.smallest;
  TableForm* window = &NewTable(ArraysKind);
  // The caller skips the refresh on false, so nothing is written into a table that was not made.
  if (ErrorState != 0) return false;
  window->Grid.LeftCol = window->Grid.TopRow = 1;
  SortCandidates(columns.candidates);
  std::int32_t i = 0;
  for (TDataLink* link = window->FirstDataLink; link; link = link->Next) {
    // The links are taken in step with the sorted candidates, one per column. After the increment
    // i is the column's number, counted from 1.
    const ColumnCandidate& candidate = columns.candidates[i++];
    link->Title = candidate.Name;
    if (!candidate.Units.empty()) link->Title += "\r[" + candidate.Units + "]";
    link->VarNo = i;
    link->VarNoCopy = candidate.VarNo;
    link->isStrVar = candidate.Form.Style == StrVar;
    link->BackColorIndex = candidate.Color;
    link->LForm = candidate.Form;
    link->Column = i;
    // This has to follow the sort: the elements receive the final column number, by which the
    // refresh finds their cells.
    for (SmallInt* colNo : candidate.ColNos) *colNo = static_cast<SmallInt>(i);
    link->ColWidth =
        candidate.Width < 20 || candidate.Width > 240 ? DefaultColumnWidth : candidate.Width;
    window->Grid.SetColWidth(i, link->ColWidth);
  }
  window->TableName = name;
  window->MultipleTableRefresh();
  return true;
}

// A routine that has not been run has no values to show.
bool RoutineGetsArraysTable(const UserFunctionRec& routine) {
  return !routine.FromLibrary && !routine.isPrivate && routine.UseArrayTable && routine.NCalls > 0;
}

}  // namespace

void FillArraysTables(bool /*show*/) {
  // Building shows one tab after another, so the caption on view now is kept to return to it at
  // the end.
  const std::string shownCaption =
      TableWindows[ArraysKind] ? TableWindows[ArraysKind]->TableName : std::string();
  BlockRec* holdBlock = CurrentBlock;
  for (std::size_t b = 0; b < BlockList.size(); ++b) {
    BlockRec& block = *BlockList[b];
    if (!block.inUse || block.isExternal || !block.UseArrayTable) continue;
    if (block.IsMain() && !FormatInfo.UseArrayWindow) continue;
    // The variables of an appended block live in the main block under a prefix for each call,
    // which is why such a block gets one table per call statement, named like "M\2".
    const bool callsMode = block.AppendtoMain;
    const auto calls = callsMode ? static_cast<std::int32_t>(block.CallStatementList.size()) : 1;
    BlockRec& source = callsMode ? *MainBlock : block;
    CurrentBlock = &source;
    for (std::int32_t call = 1; call <= calls; ++call) {
      const std::string name = callsMode ? block.Name + "\\" + std::to_string(call) : block.Name;
      if (TableForm* window = TableWindows[ArraysKind]) {
        std::int32_t tab = 0;
        // LookUpFormat reads the columns of the tab on view, so the old table of this name must be
        // shown before the candidates are built.
        if (window->ExistingName(name, tab)) window->ShowTable(tab);
        window->MultipleTableRefresh();  // keeps the grid's column widths
      }
      ArrayColumns columns = BuildArrayColumns(source, block, callsMode, call);
      if (!MakeArraysTable(name, columns, &block, false)) continue;
      // Calls count from 1 and the list from 0.
      if (callsMode) TableLists[ArraysKind].back()->Description = block.CallStatementList[call - 1];
      RefreshArraysTableValues(block, callsMode, call);
    }
  }
  for (std::int32_t f = 1;
       f <= NUserFunctions && f < static_cast<std::int32_t>(UserFunctions.size()); ++f) {
    UserFunctionRec* routine = UserFunctions[f];
    if (!routine || !RoutineGetsArraysTable(*routine)) continue;
    if (TableForm* window = TableWindows[ArraysKind]) {
      std::int32_t tab = 0;
      if (window->ExistingName(routine->Name, tab)) window->ShowTable(tab);
      window->MultipleTableRefresh();
    }
    ArrayColumns columns = BuildRoutineArrayColumns(*routine);
    // Routines have no block to pass, and just the first old tab of the name is deleted.
    if (MakeArraysTable(routine->Name, columns, nullptr, true)) RefreshRoutineArraysTable(*routine);
  }
  DocumentSaved = false;
  CurrentBlock = holdBlock;
  // If the tab shown before is gone, the view stays as the building left it.
  if (TableForm* window = TableWindows[ArraysKind]) {
    std::int32_t tab = 0;
    if (window->ExistingName(shownCaption, tab)) window->ShowTable(tab);
  }
}

void RefreshArraysTableValues(const BlockRec& block, bool callsMode, std::int32_t callNo) {
  TableForm* window = TableWindows[ArraysKind];
  if (!window) return;
  const std::string name =
      UpperCase(callsMode ? block.Name + "\\" + std::to_string(callNo) : block.Name);
  std::int32_t id = 0;
  for (const auto& record : TableLists[ArraysKind])
    if (UpperCase(record->Name) == name) id = record->ID;
  // IDs count from 1 and serve below as the position in the list, so 0 means that no table has
  // this name.
  if (id == 0) return;
  const BlockRec& source = callsMode ? *MainBlock : block;
  const std::int32_t minIndex = TableLists[ArraysKind][id - 1]->MinArrayNumber;
  const std::int32_t rows = TableLists[ArraysKind][id - 1]->NR;
  for (int a = 1; a <= source.NAlphaVar; ++a) {
    const VariableRec& v = *source.Variable[source.AlphaVar[a]];
    if (v.ColNo < 1) continue;
    // Column numbers start at 1 in each table, and the main block holds elements of several
    // tables. Without this test the values of one call would land in the cells of another.
    if (callsMode ? !CallLocalName(v.Name, block, callNo) : !v.Name.empty() && v.Name[0] == '@')
      continue;
    // With a smallest index of 0, element 3 goes to row 4.
    const std::int32_t row = v.ArrayNo - minIndex + 1;
    if (row < 1 || row > rows) continue;
    window->SetmyCell(id, v.Value, ArraysKind, row, v.ColNo, 0);
  }
}

void RefreshRoutineArraysTable(const UserFunctionRec& routine) {
  TableForm* window = TableWindows[ArraysKind];
  if (!window) return;
  std::int32_t id = 0;
  // Here the name must also agree in upper and lower case, unlike in the refresh for blocks.
  for (const auto& record : TableLists[ArraysKind])
    if (record->Name == routine.Name) id = record->ID;
  if (id == 0) return;
  const std::int32_t minIndex = TableLists[ArraysKind][id - 1]->MinArrayNumber;
  const std::int32_t rows = TableLists[ArraysKind][id - 1]->NR;
  for (const ParRec* p = routine.FirstParHndl; p; p = p->next) {
    if (p->ColNo < 1 || p->ArrayNo - minIndex + 1 < 1 || p->ArrayNo - minIndex + 1 > rows) continue;
    window->SetmyCell(id, p->Value, ArraysKind, p->ArrayNo - minIndex + 1, p->ColNo, 0);
  }
}

// Finds an array's column in the table on view, counted from 1, from an element name or a column
// name. When nothing is found it returns 1 with rows at 0, so the position alone does not tell
// success.
std::int32_t FindArrayColumn(const std::string& name, std::int32_t& rows) {
  std::string wanted = CutName(name);
  const std::size_t open = wanted.find('[');
  // The first index is taken out, so "T[7]" and "T[i]" both become "T[]"; the titles below lose
  // their "i" to match.
  if (open != std::string::npos) wanted.erase(open + 1, FirstIndexEnd(wanted, open) - open - 1);
  wanted = UpperCase(wanted);
  if (!wanted.empty() && wanted[0] == '@') {
    // A copied variable is listed under its local name, so the prefix up to the first dot is
    // dropped.
    const std::size_t dot = wanted.find('.');
    if (dot != std::string::npos) wanted = wanted.substr(dot + 1);
  }
  rows = 0;
  const TableForm* window = TableWindows[ArraysKind];
  if (!window) return 1;
  std::int32_t position = 0;
  for (const TDataLink* link = window->FirstDataLink; link; link = link->Next) {
    ++position;
    std::string title = DataLinkColumnName(link);
    const std::size_t bracket = title.find('[');
    if (bracket != std::string::npos && bracket + 1 < title.size()) title.erase(bracket + 1, 1);
    if (UpperCase(title) != wanted) continue;
    rows = link->SizeData / 10;
    return position;
  }
  return 1;
}

// Gives the tab's position counted from 1, or 0 when there is none. For an appended block the bare
// name "M" also finds the first of its call tabs, such as "M\1".
std::int32_t ArrayTablePosition(const std::string& S, const BlockRec* theBlockPtr) {
  if (!TableWindows[ArraysKind]) return 0;
  const std::string wanted = UpperCase(S);
  const std::vector<std::string>& tabs = TableWindows[ArraysKind]->Tabs;
  for (std::size_t i = 0; i < tabs.size(); ++i) {
    const std::string caption = UpperCase(tabs[i]);
    if (caption == wanted) return static_cast<std::int32_t>(i) + 1;
    if (!theBlockPtr || !theBlockPtr->AppendtoMain) continue;
    const std::size_t slash = caption.rfind('\\');
    if (slash != std::string::npos && caption.substr(0, slash) == wanted)
      return static_cast<std::int32_t>(i) + 1;
  }
  return 0;
}

void DeleteArraysTable(std::int32_t n) {
  TableForm* window = TableWindows[ArraysKind];
  if (!window || n < 1 || n > static_cast<std::int32_t>(TableLists[ArraysKind].size())) return;
  window->DeleteSingleTable(n);
  // The window goes away with its last table; otherwise the first remaining one comes into view.
  if (!TableLists[ArraysKind].empty()) return window->ShowTable(1);
  DestroyTableWindow(ArraysKind);
}

}  // namespace zol
