/*
 * Changes the shown table's cells, rows, columns and row marks, with one undo copy for Parametric
 * and Lookup tables. Clear, cut and the row and column inserts call MakeUndo before they change
 * cells, and Undo swaps the copy with the live table. The column list, TableNR, TableNC, the
 * grid's counts and widths and the row records describe the same table, so a change to one has to
 * be carried to the others. A true result from Clear or DeleteColumn means that the window was
 * released, and callers must stop using the table.
 */
#include "windows/tables/table_editing.h"

#include <algorithm>
#include <memory>
#include <new>
#include <vector>

#include "core/alerts.h"
#include "core/memory.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/model.h"
#include "core/model_status.h"
#include "core/program_flags.h"
#include "core/settings.h"
#include "core/sounds.h"
#include "tables/table_insert.h"
#include "windows/tables/table_clipboard.h"
#include "windows/tables/table_window_helpers.h"

namespace zol {

namespace {

bool KeepsUndo(const TableForm& table) {
  return table.TN == ParametricKind || table.TN == LookupKind;
}

// The columns renumbered by position; the Parametric window's column
// variables follow.
void RenumberColumns(TableForm& table) {
  std::int32_t n = 0;
  for (TDataLink* link = table.FirstDataLink; link; link = link->Next) {
    link->Column = ++n;
    if (table.TN == ParametricKind) {
      // Entry n - 1 holds the variable of column n, so the list has to be at least n long.
      if (ParametricColumnVars.size() < static_cast<std::size_t>(n)) ParametricColumnVars.resize(n);
      ParametricColumnVars[n - 1] = static_cast<SmallInt>(link->VarNo);
    }
  }
}

// Message 392 or 393; true for OK.
bool ConfirmTableDeletion(const TableForm& table) {
  const int message = table.TN == ParametricKind ? MsgDeleteParametricTable : MsgDeleteLookupTable;
  return ShowAlert(GetMessageText(message), AlertWarningOkCancel, true) == mrOk;
}

// Deletes the shown table, or the window with its only table; true when
// the window went.
bool DeleteShownTable(TableForm& table) {
  DocumentSaved = false;
  // A window does not stay open without a table, so the last one takes its window with it.
  // Otherwise the first tab is shown after the deletion.
  if (TableLists[table.TN].size() <= 1) {
    ReleaseTableWindow(table);
    return true;
  }
  table.DeleteSingleTable(table.MultipleTableID);
  table.TabIndex = 0;
  table.TabControl1Change();
  RepaintTable(table);
  return false;
}

// The cells of a block empty and not entered; the selection goes.
void EmptyCells(TableForm& table, const TRect& block) {
  for (std::int32_t c = block.Left; c <= block.Right; ++c) {
    TDataLink* link = table.theDataLink(c);
    if (!link) continue;
    // The block may reach into the sum row, which lies past TableNR; it is recalculated below
    // instead of emptied.
    for (std::int32_t r = block.Top; r <= std::min(block.Bottom, TableNR[table.TN]); ++r) {
      link->Data[r] = UnsetValue;
      link->TableConst[r] = 0;
    }
    if (table.TN == ParametricKind && table.NExtraRows > 0) table.FillSumAvg(c);
  }
  DocumentSaved = false;
  ClearSelection(table);
  RepaintTable(table);
}

}  // namespace

// Limits the selection to cells, leaving out the heading row and column 0 but keeping the sum row.
// With nothing selected (all -1), Left and Top become 1 while Right and Bottom stay -1, so loops
// over the result do nothing.
TRect SelectionInTable(const TableForm& table) {
  TRect s = table.Grid.Selection;
  s.Left = std::max(s.Left, 1);
  s.Top = std::max(s.Top, 1);
  s.Right = std::min(s.Right, table.Grid.ColCount - 1);
  s.Bottom = std::min(s.Bottom, table.Grid.RowCount - 1);
  return s;
}

void ReleaseTableWindow(TableForm& table) { table.DisposeAll(); }

// Copies the columns, their formats and widths and the counts, replacing the previous copy. If any
// column cannot be copied, the whole copy is dropped, so Undo never meets a part of a table.
void MakeUndo(TableForm& table) {
  if (!KeepsUndo(table)) return;
  table.DisposeUndo();
  UndoInfoRec& u = table.UndoInfo;
  u.NR = TableNR[table.TN];
  u.NC = TableNC[table.TN];
  u.TN = table.TN;
  u.RowCount = table.Grid.RowCount;
  u.ColCount = table.Grid.ColCount;
  TDataLink* last = nullptr;
  const TDataLink* source = table.FirstDataLink;
  // Rows 1..NR come from the source; the spare and the sum row are empty.
  const auto rows = static_cast<std::size_t>(std::max(u.NR, 0));
  // Index 0, the rows and one spare: 10 rows take 12 elements, indexes 0 to 11.
  const std::size_t size = rows + 2;
  const std::uint8_t emptyFlag = table.TN == ParametricKind ? 0 : 1;
  for (std::int32_t i = 0; i < u.NC; ++i, source = source->Next) {
    // Each source column is checked for its length first, because the copy below takes elements 0
    // to NR without further tests.
    if (!source || source->Data.size() < rows + 1 || source->TableConst.size() < rows + 1 ||
        !AllocationAllowed()) {
      if (source) ReportOutOfMemory();
      table.DisposeUndo();
      return;
    }
    // The pointer owns the column until it is linked into the list, so a failed allocation frees
    // it.
    auto copy = std::make_unique<TDataLink>();
    try {
      copy->Data.reserve(size);
      copy->Data.assign(source->Data.begin(),
                        source->Data.begin() + static_cast<std::ptrdiff_t>(rows) + 1);
      copy->Data.push_back(UnsetValue);
      copy->TableConst.reserve(size);
      copy->TableConst.assign(source->TableConst.begin(),
                              source->TableConst.begin() + static_cast<std::ptrdiff_t>(rows) + 1);
      copy->TableConst.push_back(emptyFlag);
    } catch (const std::bad_alloc&) {
      ReportOutOfMemory();
      table.DisposeUndo();
      return;
    }
    copy->Data[0] = UnsetValue;
    copy->TableConst[0] = emptyFlag;
    copy->SizeData = static_cast<std::int32_t>(size) * 10;
    copy->SizeTableConst = static_cast<std::int32_t>(size);
    copy->Title = source->Title;
    copy->VarNo = source->VarNo;
    copy->LForm = source->LForm;
    copy->isStrVar = source->isStrVar;
    copy->Column = source->Column;
    // The grid holds the live widths; a restored column keeps its own.
    copy->ColWidth = table.Grid.ColWidth(i + 1);
    copy->HoldColWidth = source->HoldColWidth;
    TDataLink* made = copy.release();
    (last ? last->Next : u.FirstDataLink) = made;
    last = made;
  }
}

// Trades places instead of copying: the undo record then holds the state just left, and a second
// call brings it back. It does nothing when no copy exists.
void Undo(TableForm& table) {
  if (!KeepsUndo(table) || !table.UndoInfo.FirstDataLink) return;
  UndoInfoRec& u = table.UndoInfo;
  std::swap(u.NR, TableNR[table.TN]);
  std::swap(u.NC, TableNC[table.TN]);
  std::swap(u.RowCount, table.Grid.RowCount);
  std::swap(u.ColCount, table.Grid.ColCount);
  std::swap(u.FirstDataLink, table.FirstDataLink);
  DocumentSaved = false;
  // The list swapped out keeps the widths the grid gave it, so that a
  // second Undo brings them back too.
  std::int32_t i = 0;
  for (TDataLink* link = u.FirstDataLink; link; link = link->Next)
    link->ColWidth = table.Grid.ColWidth(++i);
  // The swap changed ColCount directly, so SetColCount is called with the same value to let the
  // grid follow before the widths are set.
  table.Grid.SetColCount(table.Grid.ColCount);
  i = 0;
  for (TDataLink* link = table.FirstDataLink; link; link = link->Next)
    table.Grid.SetColWidth(++i, link->ColWidth);
  if (table.TN == ParametricKind) {
    // Integral terms name their column by position: they read the column
    // now shown at that position.
    RenumberColumns(table);
    for (TDataLink* link = table.FirstDataLink; link; link = link->Next)
      if (VariableRec* v = ColumnMainVariable(link->VarNo)) v->DisplayF = link->LForm;
    // The restored table may have fewer runs: with LastRun 20 and 10 rows, it becomes 10.
    LastRun = std::min(LastRun, TableNR[table.TN]);
  }
  table.ManageRowInfo();
  table.MultipleTableRefresh();
  RepaintTable(table);
}

// The shape of the selection decides what goes. All rows and columns delete the table after a
// question, full-width rows are deleted, full-height columns are deleted, and a smaller block only
// has its cells emptied.
bool Clear(TableForm& table) {
  if (!KeepsUndo(table)) {
    PlaySoundNumber(FormatInfo.Sounds[UnexpectedEventSound]);
    return false;
  }
  MakeUndo(table);
  const TRect s = table.Grid.Selection;
  const std::int32_t lastCol = table.Grid.ColCount - 1, lastRow = table.Grid.RowCount - 1;
  if (s.Left <= 1 && s.Right >= lastCol && s.Top > 0) {
    if (s.Top <= 1 && s.Bottom >= lastRow) {
      if (!ConfirmTableDeletion(table)) return false;
      return DeleteShownTable(table);
    }
    const std::int32_t bottom = std::min(s.Bottom, TableNR[table.TN]);
    // A negative count deletes: for rows 3 to 5 it is -3 after row 2. When only the sum row is
    // selected, bottom is less than Top and nothing goes.
    if (bottom >= s.Top) InsertTableRows(table.TN, -(bottom - s.Top + 1), s.Top - 1);
    ClearSelection(table);
    RepaintTable(table);
    return false;
  }
  if (s.Top > 1 || s.Bottom < lastRow) {
    EmptyCells(table, SelectionInTable(table));
    return false;
  }
  if (s.Left > 1 || s.Right < lastCol) {
    // The columns are collected before any is deleted, because DeleteColumn frees the link and
    // renumbers the rest, which would upset both the walk and the comparison.
    std::vector<TDataLink*> doomed;
    for (TDataLink* link = table.FirstDataLink; link; link = link->Next)
      if (link->Column >= s.Left && link->Column <= s.Right) doomed.push_back(link);
    // Going from right to left keeps the numbers of the columns still to be deleted. Once the
    // window has gone, the loop must end at once.
    for (auto it = doomed.rbegin(); it != doomed.rend(); ++it)
      if (DeleteColumn(table, *it)) return true;
    ClearSelection(table);
    table.MultipleTableRefresh();
    RepaintTable(table);
    return false;
  }
  if (!ConfirmTableDeletion(table)) return false;
  DocumentSaved = false;
  ReleaseTableWindow(table);
  return true;
}

// Empties the selected rows across all columns, however few the selection covers; the rows
// themselves stay.
void ClearRows(TableForm& table) {
  const TRect s = SelectionInTable(table);
  for (std::int32_t r = s.Top; r <= std::min(s.Bottom, TableNR[table.TN]); ++r)
    for (std::int32_t c = 1; c < table.Grid.ColCount; ++c)
      table.SetmyCell(0, UnsetValue, table.TN, r, c, 0);
  ClearSelection(table);
  RepaintTable(table);
}

bool InsertDeleteRows(TableForm& table, std::int32_t After, std::int32_t NAddRows) {
  if (table.TN != LookupKind) DisposeUncertainty(table);
  MakeUndo(table);
  const std::int32_t before = TableNR[table.TN];
  InsertTableRows(table.TN, NAddRows, After);
  // The row count tells whether the insertion or deletion took place; a request for 0 rows counts
  // as done.
  const bool changed = TableNR[table.TN] != before || NAddRows == 0;
  RepaintTable(table);
  return changed;
}

void InsertRowsBelowSelection(TableForm& table) {
  const TRect& s = table.Grid.Selection;
  if (s.Bottom < 0 || s.Bottom < s.Top) return;
  // As many rows are added as are selected: rows 3 to 5 give three new ones after row 5. The
  // heading row is not counted.
  InsertDeleteRows(table, s.Bottom, s.Bottom - std::max(s.Top, 1) + 1);
  table.ManageRowInfo();
}

bool DeleteColumn(TableForm& table, TDataLink* DataLink) {
  // This points at the pointer that leads to the column, so the first column is unlinked like any
  // other.
  TDataLink** at = &table.FirstDataLink;
  while (*at && *at != DataLink) at = &(*at)->Next;
  if (!*at) return false;
  // Read now, since the link is freed before the widths are adjusted.
  const std::int32_t position = DataLink->Column;
  *at = DataLink->Next;
  // Cut off first, so that freeing the list that starts here does not take the columns to the
  // right.
  DataLink->Next = nullptr;
  FreeDataLinks(DataLink);
  TableNC[table.TN] -= 1;
  // The columns to the right keep their widths as they move left.
  std::vector<std::int32_t>& widths = table.Grid.ColWidths;
  // Entry 0 belongs to grid column 0, so the column's number is its index.
  if (position >= 1 && static_cast<std::size_t>(position) < widths.size())
    widths.erase(widths.begin() + position);
  table.Grid.SetColCount(table.Grid.ColCount - 1);
  RenumberColumns(table);
  // The compiled equations that name table columns must be compiled anew.
  ModelCompiled = false;
  DocumentSaved = false;
  if (table.FirstDataLink) {
    RepaintTable(table);
    return false;
  }
  // The last column has gone, and a table without columns is not kept: it is deleted without a
  // further question, or its window is released for kinds without undo.
  if (KeepsUndo(table)) return DeleteShownTable(table);
  ReleaseTableWindow(table);
  return true;
}

bool DeleteColumnCommand(TableForm& table) {
  const TRect& s = table.Grid.Selection;
  const bool wholeColumns =
      s.Left >= 0 && s.Right >= s.Left && s.Top <= 1 && s.Bottom >= table.Grid.RowCount - 1;
  if (!wholeColumns) {
    const std::int32_t c = table.TableChangeColumn;
    // Selecting the column from top to bottom steers Clear to its column branch. If it is the only
    // column, Clear sees the whole table selected and asks about deleting it.
    table.Grid.Selection = {c, 1, c, table.Grid.RowCount - 1};
  }
  return Clear(table);
}

void InsertLookupColumn(TableForm& table, bool right) {
  if (table.TN != LookupKind) return;
  MakeUndo(table);
  const TRect& s = table.Grid.Selection;
  // With column 3 selected the new one goes after 3 on the right or after 2 on the left. Without a
  // selection it becomes the first column.
  const std::int32_t after = right ? std::max(s.Right, 0) : std::max(s.Left - 1, 0);
  std::string name;
  // Any result but 1 means that the column was not added, and the copy taken above is swapped
  // back.
  if (InsertTableColumns(after, 1, name, 255, "", true) != 1) {
    Undo(table);
    return;
  }
  // The new column takes the default width; those to its right keep theirs.
  std::vector<std::int32_t>& widths = table.Grid.ColWidths;
  const auto at = static_cast<std::size_t>(after + 1);
  if (widths.size() > at) {
    // Dropping the last entry before the insertion keeps the list's length while the later widths
    // move one place to the right.
    widths.pop_back();
    widths.insert(widths.begin() + static_cast<std::ptrdiff_t>(at), DefaultColumnWidth);
  }
  table.MultipleTableRefresh();
  RepaintTable(table);
}

void ShowSumClick(TableForm& table) {
  if (table.TN != ParametricKind) return;
  FormatInfo.ShowSum = !FormatInfo.ShowSum;
  // NExtraRows tells whether the grid has the sum row now. Testing it as well as the setting keeps
  // RowCount from being changed twice.
  if (FormatInfo.ShowSum && table.NExtraRows == 0) {
    table.NExtraRows = 1;
    table.Grid.RowCount += 1;
    for (TDataLink* link = table.FirstDataLink; link; link = link->Next)
      table.FillSumAvg(link->Column);
  } else if (!FormatInfo.ShowSum && table.NExtraRows > 0) {
    table.NExtraRows = 0;
    table.Grid.RowCount -= 1;
  }
  table.ManageRowInfo();
  table.MultipleTableRefresh();
  RepaintTable(table);
}

void DisposeUncertainty(TableForm& table) {
  for (TDataLink* link = table.FirstDataLink; link; link = link->Next) {
    link->UncertData.clear();
    link->UncertaintyPos = NoUncertainty;
  }
}

void SetUncertColWidths(TableForm& table) {
  if (!table.ShowUncertainty) return;
  // Columns are only widened here; one that already has room for its widest text keeps its width.
  for (TDataLink* link = table.FirstDataLink; link; link = link->Next)
    if (table.Grid.ColWidth(link->Column) < link->MaxColWidth)
      table.Grid.SetColWidth(link->Column, link->MaxColWidth + 20);
  RepaintTable(table);
}

// Only cells are emptied, even when whole rows or columns are selected, so Cut does not delete
// them or ask about the table as Clear does.
void CutSelection(TableForm& table) {
  if (!KeepsUndo(table)) return;
  MakeUndo(table);
  // The copy shrinks the selection; the cells cut are those selected before.
  const TRect cut = SelectionInTable(table);
  CopyTtoClip(table, false, true);
  EmptyCells(table, cut);
}

void SelectAll(TableForm& table) {
  table.Grid.Selection = {1, 1, table.Grid.ColCount - 1, table.Grid.RowCount - 1};
  RepaintTable(table);
}

void ClearSelection(TableForm& table) { table.Grid.Selection = {-1, -1, -1, -1}; }

void ShrinkSelection(TableForm& table) {
  TRect& s = table.Grid.Selection;
  s.Right = s.Left;
  s.Bottom = s.Top;
}

bool BottomRowHasBorder(const TableForm& table) {
  const std::int32_t bottom = table.Grid.Selection.Bottom;
  // Record r - 1 describes row r; the range is checked first because there may be no selection or
  // fewer records than rows.
  return bottom >= 1 && bottom <= table.NRowInfo() && table.RowInfo[bottom - 1].Border;
}

void SetBorder(TableForm& table) {
  table.ManageRowInfo();
  const TRect& s = table.Grid.Selection;
  const auto toggle = [&](std::int32_t row) {
    if (row >= 1 && row <= table.NRowInfo())
      table.RowInfo[row - 1].Border = !table.RowInfo[row - 1].Border;
  };
  toggle(s.Bottom);
  // For rows 3 to 5 the marks of rows 5 and 2 are flipped, each on its own. A block from row 1
  // would name row 0, which toggle ignores, and a single row flips only its own mark.
  if (s.Bottom > s.Top) toggle(s.Top - 1);
  DocumentSaved = false;
  ShrinkSelection(table);
  table.MultipleTableRefresh();
  RepaintTable(table);
}

void SetRowColor(TableForm& table, int colorNo) {
  // The records have to match the table's rows before they are indexed; the loop still stops at
  // the last record.
  table.ManageRowInfo();
  const TRect& s = table.Grid.Selection;
  for (std::int32_t r = std::max(s.Top, 1); r <= s.Bottom && r <= table.NRowInfo(); ++r)
    table.RowInfo[r - 1].ColorNo = static_cast<SmallInt>(colorNo);
  DocumentSaved = false;
  ShrinkSelection(table);
  table.MultipleTableRefresh();
  RepaintTable(table);
}

}  // namespace zol
