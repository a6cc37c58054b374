/*
 * Changes the shape of a shown table in place, working on the live column list, the grid state and
 * the TableNR and TableNC counts. Column changes splice links in or out of the Lookup list and
 * then renumber it from the front. Row changes set aside the rows behind the cut, let
 * ResizeTableRows rebuild each column's blocks, and put those rows back at their new numbers. Both
 * finish a successful change by clearing DocumentSaved and calling MultipleTableRefresh, so that
 * the table's stored record follows the live state.
 */
#include "tables/table_insert.h"

#include <algorithm>
#include <cctype>
#include <limits>

#include "core/alerts.h"
#include "core/equation_fonts.h"
#include "core/error_state.h"
#include "core/macro_log.h"
#include "core/memory.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/program_flags.h"
#include "core/settings.h"
#include "tables/table_form.h"
#include "tables/table_model_links.h"
#include "tables/table_rows.h"

namespace zol {

namespace {

void ReportColumnLimit() {
  // The message's arguments must be set before GetMessageText builds the text from them.
  SetErrorArg(1, std::to_string(MaxLookupColumns));
  SetErrorArg(2, "for a Lookup Table");
  const std::string text = GetMessageText(ErrColumnLimit);
  if (MacroRunning || MacroWindowRun)
    WriteMacroLogLine("Error: " + text);
  else
    ShowAlert(text, AlertError, true);
}

// An empty format keeps the caller's defaults, and an unknown letter keeps the style but still
// lets the digit through. Only one digit is read: "F3" gives FixedDecimal with 3 digits, "E12"
// gives FloatDecimal with 1.
void ApplyColumnFormat(TDataLink& link, const std::string& format) {
  if (format.empty()) return;
  switch (std::toupper(static_cast<unsigned char>(format[0]))) {
    case 'A': link.LForm.Style = Auto; break;
    case 'E': link.LForm.Style = FloatDecimal; break;
    case 'F': link.LForm.Style = FixedDecimal; break;
    case 'S':
      link.LForm.Style = StrVar;
      link.isStrVar = true;
      break;
    default: break;
  }
  if (format.size() > 1 && std::isdigit(static_cast<unsigned char>(format[1])))
    link.LForm.Digits = static_cast<SmallInt>(format[1] - '0');
}

}  // namespace

std::int32_t InsertTableColumns(std::int32_t afterCol, std::int32_t count, std::string& columnName,
                                std::int32_t maxLen, const std::string& format,
                                bool clearLookupRefs) {
  TableForm* table = TableWindows[LookupKind];
  if (table == nullptr || count == 0) return 0;
  const std::int32_t columns = TableNC[LookupKind];
  // Exactly MaxLookupColumns is still allowed: 998 columns plus 2 pass, plus 3 are refused before
  // anything has changed.
  if (columns + count > MaxLookupColumns) {
    ReportColumnLimit();
    return 0;
  }
  afterCol = std::clamp(afterCol, 0, columns);
  // The column after which the change happens, and the link behind it.
  TDataLink** at = &table->FirstDataLink;
  // at ends on the pointer that leads to the column behind afterCol, which is FirstDataLink itself
  // for afterCol 0, so the head of the list needs no special case.
  for (std::int32_t i = 0; i < afterCol && *at; ++i) at = &(*at)->Next;
  if (count < 0) {
    // Asking for more columns than follow afterCol deletes just those that are there.
    for (std::int32_t i = 0; i < -count && *at; ++i) {
      TDataLink* gone = *at;
      *at = gone->Next;
      // FreeDataLinks frees a whole chain, so the link is cut off first; otherwise the columns
      // behind it would go too.
      gone->Next = nullptr;
      FreeDataLinks(gone);
    }
  } else {
    TDataLink* tail = *at;
    for (std::int32_t k = 1; k <= count; ++k) {
      TDataLink* link = NewDataLink(TableNR[LookupKind] + 1, table->WindowNo());
      if (link == nullptr) {
        *at = tail;
        return 0;
      }
      // Titles count by position: afterCol 2 and count 3 give New 3, New 4 and New 5, and
      // columnName ends as 'New 5' because each pass overwrites it.
      const std::int32_t number = afterCol + k;
      link->Title = "New " + std::to_string(number);
      link->LForm = {Auto, 3};
      if (count == 1 && !columnName.empty()) {
        std::string title = columnName;
        // Only the first backslash becomes the separator; later ones stay in the title.
        if (const size_t slash = title.find('\\'); slash != std::string::npos) title[slash] = '\r';
        link->Title = title;
      } else {
        columnName = ("'" + link->Title + "'").substr(0, static_cast<size_t>(std::max(0, maxLen)));
      }
      ApplyColumnFormat(*link, format);
      *at = link;
      at = &link->Next;
    }
    *at = tail;
  }
  // Column and VarNo both equal the position in the list, so every link is renumbered, and the
  // counted n becomes the new TableNC. The grid has one column more, for the run numbers.
  std::int32_t n = 0;
  for (TDataLink* link = table->FirstDataLink; link; link = link->Next) {
    link->Column = ++n;
    link->VarNo = n;
  }
  TableNC[LookupKind] = n;
  table->Grid.SetColCount(n + 1);
  DocumentSaved = false;
  table->MultipleTableRefresh();
  if (clearLookupRefs) TableLinks().MarkLookupEquations();
  return 1;
}

void InsertTableRows(int kind, std::int32_t count, std::int32_t afterRow) {
  TableForm* table = kind >= ParametricKind && kind <= IntegralKind ? TableWindows[kind] : nullptr;
  if (table == nullptr || count == 0) return;
  const std::int32_t rows = TableNR[kind];
  afterRow = std::clamp(afterRow, 0, rows);
  // A deletion stops at the last row: with 10 rows, afterRow 8 and count -5, count becomes -2.
  if (count < 0) count = -std::min(-count, rows - afterRow);
  // More rows than a row number can count: no memory would hold them.
  if (count > std::numeric_limits<std::int32_t>::max() - 2 - rows) return ReportOutOfMemory();
  // The rows behind afterRow, kept aside while the columns change length.
  struct Tail {
    std::vector<Extended> data;
    std::vector<std::uint8_t> entered;
    std::vector<Extended> uncertainty;  // a table run's uncertainties, row by row
  };
  std::vector<Tail> tails;
  // The first row that survives behind the change. With 10 rows, afterRow 4 and count -3 it is row
  // 8, and rows 8 to 10 land on 5 to 7; with count 2 it is row 5, which lands on 7.
  const auto from = static_cast<size_t>(afterRow + 1 + std::max(0, -count));
  for (TDataLink* link = table->FirstDataLink; link; link = link->Next) {
    Tail& t = tails.emplace_back();
    // The loop ends at the last data row, so the sum entry behind it is not carried along as data.
    for (size_t r = from; r <= static_cast<size_t>(rows) && r < link->Data.size(); ++r) {
      t.data.push_back(link->Data[r]);
      t.entered.push_back(r < link->TableConst.size() ? link->TableConst[r] : 0);
      if (r < link->UncertData.size()) t.uncertainty.push_back(link->UncertData[r]);
    }
  }
  // The formatting of those rows moves with them (grid row r is RowInfo[r]).
  std::vector<TRowInfoItem> tailFormats;
  for (size_t r = from; r <= static_cast<size_t>(rows) && r < table->RowInfo.size(); ++r)
    tailFormats.push_back(table->RowInfo[r]);
  // Passing afterRow as the old row count below makes ResizeTableRows blank everything behind it,
  // which is why the tails had to be copied first.
  const std::int32_t newRows = rows + count;
  // Rows up to afterRow keep their place; new and moved rows follow.
  if (!ResizeTableRows(kind, std::min(rows, afterRow), newRows)) return;
  for (std::size_t r = static_cast<std::size_t>(afterRow) + 1, j = 0;
       r <= static_cast<std::size_t>(newRows) && r < table->RowInfo.size(); ++r) {
    // Inserted rows start unformatted; the rest take the saved formats in order until these run
    // out.
    const bool inserted = r <= static_cast<std::size_t>(afterRow + std::max(count, 0));
    table->RowInfo[r] = inserted || j >= tailFormats.size() ? TRowInfoItem{} : tailFormats[j++];
  }
  const std::uint8_t newEntered = kind == ParametricKind ? 0 : 1;
  size_t i = 0;
  // The resize leaves the list's order alone, so tails[i] still belongs to the i-th link.
  for (TDataLink* link = table->FirstDataLink; link; link = link->Next, ++i) {
    auto row = static_cast<size_t>(afterRow + 1);
    const bool uncertain = !link->UncertData.empty();
    // For a deletion this loop does nothing, and the tail starts directly at afterRow + 1.
    for (std::int32_t k = 0; k < count; ++k, ++row) {
      link->Data[row] = UnsetValue;
      link->TableConst[row] = newEntered;
      if (uncertain) link->UncertData[row] = UnsetValue;
    }
    for (size_t j = 0; j < tails[i].data.size(); ++j, ++row) {
      link->Data[row] = tails[i].data[j];
      link->TableConst[row] = tails[i].entered[j];
      if (uncertain && j < tails[i].uncertainty.size())
        link->UncertData[row] = tails[i].uncertainty[j];
    }
    // The sums made during the resize did not yet include the rows just put back.
    if (kind == ParametricKind && FormatInfo.ShowSum) table->FillSumAvg(link->Column);
  }
  if (kind == ParametricKind) {
    LastRun = newRows;
    FitRunNumberColumn(*table);
  }
  DocumentSaved = false;
  // The refresh inside ResizeTableRows ran before the tails returned, so the record has to be
  // written again.
  table->MultipleTableRefresh();
}

// Reads Grid.RowCount, so it must run after the resize has set it. The count includes the header
// row: 10000 grid rows already take 12 characters.
void FitRunNumberColumn(TableForm& table) {
  const std::int32_t chars = table.Grid.RowCount > 99999  ? 13
                             : table.Grid.RowCount > 9999 ? 12
                                                          : 11;
  table.Grid.SetColWidth(0, chars * EquationCharWidth);
}

}  // namespace zol
