/*
 * Turns the selected cells into tab-separated text and text back into cells. Copying builds the
 * text in SelectionText while CopyTtoClip holds the table's format flags. Pasting goes through
 * RunPaste, which takes the undo copy, lets a Paster walk the text and then brings row records,
 * selection, sums and screen up to date. The Paster pulls one cell at a time from a CellReader and
 * tells it whether the target column holds strings, because that changes where a cell ends.
 */
#include "windows/tables/table_clipboard.h"

#include <algorithm>
#include <optional>

#include "core/alerts.h"
#include "core/charsets.h"
#include "core/desktop.h"
#include "core/error_state.h"
#include "core/macro_recording.h"
#include "core/memory.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/model.h"
#include "core/number_text.h"
#include "core/program_flags.h"
#include "core/settings.h"
#include "core/string_pool.h"
#include "core/text_helpers.h"
#include "windows/tables/table_editing.h"
#include "windows/tables/table_formats.h"

namespace zol {

namespace {

constexpr std::size_t LongestCellText = 255;

const char* CopyKindWord(int kind) {
  switch (kind) {
    case ParametricKind: return "ParametricTable '";
    case LookupKind: return "LookupTable '";
    case ArraysKind: return "ArrayTable '";
    default: return "IntegralTable '";
  }
}

// The name and units cells of a column's header lines.
void HeaderCells(const TableForm& table, const TDataLink& link, std::string& name,
                 std::string& units) {
  if (table.TN == ParametricKind || table.TN == IntegralKind) {
    name = link.Title;
    units.clear();
    if (MainBlock && link.VarNo >= 1 && link.VarNo <= MainBlock->NVars) {
      const std::string& u = MainBlock->Variable[link.VarNo]->Units;
      if (!u.empty()) units = "[" + u + "]";
    }
    return;
  }
  // A title of "Temp\r[C]" gives the name "Temp" and the units "[C]". Without a "\r" the whole
  // title is the name, since substr takes npos as "to the end".
  const std::size_t cr = link.Title.find('\r');
  name = link.Title.substr(0, cr);
  units = cr == std::string::npos ? std::string() : link.Title.substr(cr + 1);
  if (!units.empty() && units[0] == '\n') units.erase(0, 1);
}

// One cell of the clipboard text as the reading rule finds it.
struct ReadCell {
  std::string Text;
  bool SeparatorFollowed = false;
  bool LineEnded = false;
  bool Exhausted = false;
};

// Hands out the text cell by cell; pos_ is the start of the next cell. A cell ends at a tab, at a
// line end or, in text without tabs, at a blank outside quotes. The final cell comes with neither
// flag set, and the call after it reports Exhausted.
class CellReader {
 public:
  explicit CellReader(std::string text) : text_(std::move(text)) {
    // One tab anywhere stops blanks from separating in the whole text: "a b\tc" is the two cells
    // "a b" and "c".
    tabs_ = text_.find('\t') != std::string::npos;
  }
  // The next cell for a column (string columns do not split at blanks).
  ReadCell Next(bool stringColumn) {
    ReadCell cell;
    if (done_) {
      cell.Exhausted = true;
      return cell;
    }
    bool quoted = false;
    for (std::size_t i = pos_; i < text_.size(); ++i) {
      const char ch = text_[i];
      // Quotes protect blanks only; a tab or a line end closes the cell even between quotes. The
      // state starts afresh with each cell.
      if (ch == '\'') quoted = !quoted;
      const bool blankSeparates = !tabs_ && ch == ' ' && !quoted && !stringColumn;
      if (ch == '\t' || blankSeparates) {
        cell.Text = text_.substr(pos_, i - pos_);
        cell.SeparatorFollowed = true;
        pos_ = i + 1;
        // A run of blanks counts as one separator, so "1   2" is two numbers and not four cells.
        if (!stringColumn)
          while (pos_ < text_.size() && text_[pos_] == ' ') ++pos_;
        return cell;
      }
      if (ch == '\n') {
        std::size_t end = i;
        // Lines may end in "\r\n" or "\n"; the "\r" must not become part of the cell.
        if (end > pos_ && text_[end - 1] == '\r') --end;
        cell.Text = text_.substr(pos_, end - pos_);
        cell.LineEnded = true;
        pos_ = i + 1;
        return cell;
      }
    }
    cell.Text = text_.substr(pos_);
    // An empty rest is no cell, so "1\r\n2\r\n" yields two cells and the closing line break does
    // not ask for a third row.
    if (cell.Text.empty()) {
      done_ = true;
      cell.Exhausted = true;
    }
    pos_ = text_.size();
    return cell;
  }
  bool AtEnd() const { return pos_ >= text_.size(); }

 private:
  std::string text_;
  bool tabs_ = false;
  std::size_t pos_ = 0;
  bool done_ = false;
};

// A pasted number: the plain decimal syntax or a time, read with "." as
// the decimal point and no thousands separators.
bool PastedNumber(const std::string& text, Extended& value) {
  if (ScanDecimalNumber(text, value) == 0) return true;
  // Text with a thousands separator is refused here, which leaves it to PutCell to take the
  // separator out and try again.
  if (text.find(':') == std::string::npos || text.find(ThousandsChar) != std::string::npos)
    return false;
  int errorPos = 0;
  const Extended time = TextToReal(text, errorPos);
  if (errorPos != 0) return false;
  value = time;
  return true;
}

// Finished also covers a paste cut short because rows were declined or could not be added. Refused
// means the user said No to turning a column into strings. In both cases the cells written so far
// stay.
enum class PasteEnd { Finished, NoStartColumn, Refused };

// Carries a single paste. The questions about new rows and columns are asked at most once each and
// their answers kept in the members, so a new paste needs a new Paster.
class Paster {
 public:
  Paster(TableForm& table, std::string text) : t_(table), reader_(std::move(text)) {}

  PasteEnd Run(std::int32_t startCol, std::int32_t startRow) {
    c0_ = startCol;
    r0_ = startRow;
    TDataLink* start = t_.theDataLink(c0_);
    if (!start) return PasteEnd::NoStartColumn;
    std::int32_t r = r0_, c = c0_;
    TDataLink* column = start;
    bool skipLine = false;
    ReadCell cell = reader_.Next(start->isStrVar);
    // RunPaste cuts the start row back to the data, so this adds a row only for a table without
    // rows: TableNR is 0 and the start row 1.
    if (!cell.Exhausted && r > TableNR[t_.TN] && !AddRow()) return PasteEnd::Finished;
    while (!cell.Exhausted) {
      if (!skipLine && !PutCell(cell.Text, r, c, *column)) return PasteEnd::Refused;
      // A separator at the very end of the text opens no new column, so "1\t" in the last column
      // does not ask for one.
      if (cell.SeparatorFollowed && !reader_.AtEnd()) {
        if (!skipLine) {
          ++c;
          column = column->Next;
          if (c >= t_.Grid.ColCount) column = AddColumn(c);
          // When no column can be had, the remaining cells of the line are still read but not
          // written; the line end returns to the start column.
          skipLine = column == nullptr;
        }
      } else if (cell.LineEnded) {
        // With paste special 2 the first line holds names and the second units. After the names
        // the row goes back to 0 with units_ set, so the second line is added to the titles and
        // the third goes to row 1.
        const bool namesLineDone = r == 0 && units_ == 0 && t_.doingLookupPasteSpecial == 2;
        ++r;
        c = c0_;
        column = start;
        skipLine = false;
        if (namesLineDone) {
          units_ = 1;
          r = 0;
        }
      }
      // skipLine has to be tested first, because column may be null while it is set.
      cell = reader_.Next(!skipLine && column->isStrVar);
      if (cell.Exhausted) break;
      // Rows are added only for data that is there to go into them.
      if (r > TableNR[t_.TN] && !AddRow()) break;
    }
    return PasteEnd::Finished;
  }

  bool AddedColumns() const { return addedColumns_; }
  bool AddedRows() const { return addedRows_; }

 private:
  // Writes one cell; false when the user refused a string column.
  bool PutCell(std::string text, std::int32_t r, std::int32_t c, TDataLink& column) {
    if (text.size() > LongestCellText) text.resize(LongestCellText);
    text = TrimBlanks(text);
    if (!text.empty() && text[0] == '\'') StripQuoteMarks(text);
    if (r == 0) {
      if (units_ == 0) {
        column.Title = text;
      } else if (!text.empty()) {
        if (text.size() >= 2 && text.front() == '[' && text.back() == ']')
          text = text.substr(1, text.size() - 2);
        // Brackets are taken off and put on again, so "C" and "[C]" both end as "\r[C]", the form
        // HeaderCells splits.
        column.Title += "\r[" + text + "]";
      }
      return true;
    }
    // The start cell's text is the pending edit's, so that a later commit
    // writes the same value; a number goes there as the grid writes it.
    const bool startCell = r == r0_ && c == c0_;
    if (startCell) t_.EditS = text;
    if (column.isStrVar) {
      // A string cell keeps a string pool number in Data and counts as entered even when the text
      // is empty, whereas an empty numeric cell below becomes unset and not entered.
      column.Data[r] = InternString(text);
      column.TableConst[r] = 1;
      return true;
    }
    if (text.empty()) {
      column.Data[r] = UnsetValue;
      column.TableConst[r] = 0;
      return true;
    }
    // The number in the "." form: under the decimal comma its first ","
    // is the decimal point.
    std::string number = text;
    if (DecimalChar != '.') {
      const std::size_t comma = number.find(',');
      if (comma != std::string::npos) number[comma] = '.';
    }
    Extended value = 0;
    bool ok = PastedNumber(number, value);
    // The number is tried as it stands first. If that fails, one separator inside the text is
    // removed: with "," for thousands, "1,234" becomes "1234". A separator at either end is left
    // alone, and the text goes on to the question below.
    if (!ok && column.LForm.Style != StrVar) {
      const std::size_t sep = number.find(ThousandsChar);
      if (sep != std::string::npos && sep != 0 && sep + 1 != number.size()) {
        number.erase(sep, 1);
        ok = PastedNumber(number, value);
      }
    }
    if (ok) {
      if (startCell) t_.EditS = LocalizeDecimalPoint(number);
      column.Data[r] = value;
      column.TableConst[r] = 1;
      return true;
    }
    // The value is cleared before the question, so a No leaves the cell without a number; a Yes
    // converts the column and stores the text as a string.
    column.Data[r] = UnsetValue;
    SetErrorArg(1, "'" + text + "'");
    SetErrorArg(2, "row " + std::to_string(r) + " column " + std::to_string(c));
    if (ShowAlert(GetMessageText(MsgPasteAsStrings), AlertWarningYesNo, true) != mrYes)
      return false;
    MakeStringColumn(t_, column);
    column.Data[r] = InternString(text);
    column.TableConst[r] = 1;
    return true;
  }

  // Column c past the last: a Lookup table adds it after one question;
  // null when the rest of the line is dropped.
  TDataLink* AddColumn(std::int32_t c) {
    if (t_.TN != LookupKind) return nullptr;
    if (!columnsAsked_) {
      columnsAsked_ = true;
      SetErrorArg(1, "columns");
      columnsYes_ =
          ShowAlert(GetMessageText(MsgAddClipboardRows), AlertWarningYesNo, true) == mrYes;
    }
    if (!columnsYes_) return nullptr;
    TDataLink* link = NewDataLink(TableNR[t_.TN] + 1, t_.WindowNo());
    if (!link) return nullptr;
    TDataLink* last = t_.FirstDataLink;
    while (last->Next) last = last->Next;
    last->Next = link;
    // Grid column 0 is not a table column, so c equals the old ColCount. With four columns
    // ColCount is 5, the new column is number 5 and ColCount becomes 6.
    link->Column = c;
    link->VarNo = c;
    link->LForm = {Auto, static_cast<SmallInt>(AutoDigits)};
    link->Title = "Column" + std::to_string(c);
    link->isStrVar = false;
    TableNC[t_.TN] += 1;
    t_.Grid.SetColCount(t_.Grid.ColCount + 1);
    addedColumns_ = true;
    return link;
  }

  // One more row at the end, after one question; false ends the paste.
  bool AddRow() {
    if (!rowsAsked_) {
      rowsAsked_ = true;
      SetErrorArg(1, "rows");
      rowsYes_ = ShowAlert(GetMessageText(MsgAddClipboardRows), AlertWarningYesNo, true) == mrYes;
    }
    if (!rowsYes_) return false;
    const std::int32_t nr = TableNR[t_.TN];
    // Room for index 0, the old rows, the new row and one spare for the sum row. With 10 rows the
    // size is 13: the new row is 11 and index 12 is the spare.
    const auto size = static_cast<std::size_t>(nr) + 3;
    // Room in every column first, with spare capacity so that a long paste
    // grows in proportion to its rows; a failure changes nothing.
    for (TDataLink* link = t_.FirstDataLink; link; link = link->Next) {
      if (link->Data.capacity() >= size && link->TableConst.capacity() >= size &&
          (link->UncertData.empty() || link->UncertData.capacity() >= size))
        continue;
      if (!AllocationAllowed()) {
        ReportOutOfMemory();
        return false;
      }
      try {
        const std::size_t room = std::max(size, 2 * link->Data.size());
        link->Data.reserve(room);
        link->TableConst.reserve(room);
        if (!link->UncertData.empty()) link->UncertData.reserve(room);
      } catch (const std::bad_alloc&) {
        ReportOutOfMemory();
        return false;
      }
    }
    // Empty cells of a new row count as not entered in a Parametric table and as entered in the
    // other kinds, as in the undo copy.
    const std::uint8_t entered = t_.TN == ParametricKind ? 0 : 1;
    for (TDataLink* link = t_.FirstDataLink; link; link = link->Next) {
      link->Data.resize(size, UnsetValue);
      link->TableConst.resize(size, entered);
      // resize fills only elements beyond the old length. Index nr + 1 was the spare or sum row
      // before and may hold an old sum, so it is emptied explicitly.
      link->Data[nr + 1] = UnsetValue;
      link->TableConst[nr + 1] = entered;
      if (!link->UncertData.empty()) {
        link->UncertData.resize(size, UnsetValue);
        link->UncertData[nr + 1] = UnsetValue;
      }
      link->SizeData = static_cast<std::int32_t>(size) * 10;
      link->SizeTableConst = static_cast<std::int32_t>(size);
    }
    TableNR[t_.TN] = nr + 1;
    // The grid counts its heading row and the extra sum row besides the data.
    t_.Grid.RowCount = TableNR[t_.TN] + t_.NExtraRows + 1;
    // The row information grows with the rows; the record takes it once
    // the paste ends.
    t_.RowInfo.resize(static_cast<std::size_t>(t_.Grid.RowCount));
    addedRows_ = true;
    DocumentSaved = false;
    return true;
  }

  TableForm& t_;
  CellReader reader_;
  std::int32_t c0_ = 1, r0_ = 1;
  int units_ = 0;  // 1 while the units line of a paste special is read
  bool rowsAsked_ = false, rowsYes_ = false;
  bool columnsAsked_ = false, columnsYes_ = false;
  bool addedColumns_ = false;
  bool addedRows_ = false;
};

// The sum row lies behind the last data row, so pasted values make it stale and added rows move
// it; it is worked out again for each column.
void RefillSums(TableForm& table) {
  if (table.TN != ParametricKind || table.NExtraRows == 0) return;
  for (TDataLink* link = table.FirstDataLink; link; link = link->Next)
    table.FillSumAvg(link->Column);
}

void RunPaste(TableForm& table, const std::optional<std::string>& clip) {
  // The copy has to precede the first write, because cells are written in place and a refused
  // paste is not rolled back. Undo is then the way to the earlier contents.
  MakeUndo(table);
  // Every way out of this function below has to reset the flag.
  table.Pasting = true;
  const TRect s = table.Grid.Selection;
  const std::int32_t startCol = std::max(s.Left, 1);
  // A start below the data (the sum row) is cut back to the last row.
  std::int32_t startRow = std::max(std::min(s.Top, TableNR[table.TN]), 1);
  // Row 0 stands for the titles; PutCell writes names and units there instead of values.
  if (table.doingLookupPasteSpecial >= 1) startRow = 0;
  if (clip) {
    std::string text = *clip;
    // The text ends at its first NUL.
    if (const std::size_t nul = text.find('\0'); nul != std::string::npos) text.resize(nul);
    Paster paster(table, std::move(text));
    const PasteEnd end = paster.Run(startCol, startRow);
    if (end == PasteEnd::NoStartColumn) {
      table.Pasting = false;
      return;
    }
    if (paster.AddedRows() || paster.AddedColumns()) table.ManageRowInfo();
    // Cells written before the refusal remain, so the sums and the window are still brought up to
    // date. The selection stays where it was and no macro line is recorded.
    if (end == PasteEnd::Refused) {
      table.Pasting = false;
      DocumentSaved = false;
      RefillSums(table);
      table.MultipleTableRefresh();
      if (table.Screen) table.Screen->Repaint();
      return;
    }
    table.RegisterEdit();
    table.Pasting = false;
    // After a paste special the start row is 0, which is no cell, so the selection goes to row 1.
    const std::int32_t row = std::max(startRow, 1);
    table.Grid.Selection = {startCol, row, startCol, row};
    if (paster.AddedColumns()) {
      table.ManageRowInfo();
      DocumentSaved = false;
    }
    table.MultipleTableRefresh();
  }
  table.Pasting = false;
  table.EditRow = -1;
  if (MacroRecording && (table.TN == ParametricKind || table.TN == LookupKind))
    MacroMemoAdd(std::string("Paste ") +
                 (table.TN == ParametricKind ? "Parametric '" : "Lookup '") + table.TableName +
                 "' R" + std::to_string(startRow) + " C" + std::to_string(startCol));
  DocumentSaved = false;
  RefillSums(table);
  if (table.Screen) table.Screen->Repaint();
}

}  // namespace

// Cells are joined by tabs and rows by "\r\n", with no line break after the last row. Without a
// selection the bounds become 1 to -1, the loops do not run and the text without headers is empty.
std::string SelectionText(TableForm& table, bool withHeaders) {
  const TRect s = SelectionInTable(table);
  const bool separators = FormatInfo.DoThousandsSeparator;
  // Numbers are written without grouping so that they read back as plain numbers. The setting is
  // shared by the program and must be put back before returning.
  FormatInfo.DoThousandsSeparator = false;
  std::string text;
  if (withHeaders) {
    std::string names, units;
    for (std::int32_t c = s.Left; c <= s.Right; ++c) {
      std::string name, unit;
      if (const TDataLink* link = table.theDataLink(c)) HeaderCells(table, *link, name, unit);
      if (c > s.Left) {
        names += '\t';
        units += '\t';
      }
      names += name;
      units += unit;
    }
    // The units line is written even when no column has units, so the data start on the third line
    // whatever the table holds.
    text = names + "\r\n" + units + "\r\n";
  }
  for (std::int32_t r = s.Top; r <= s.Bottom; ++r) {
    if (r > s.Top) text += "\r\n";
    for (std::int32_t c = s.Left; c <= s.Right; ++c) {
      if (c > s.Left) text += '\t';
      bool entered = false;
      std::string cell;
      table.GetMyCell(0, r, 2, entered, cell, c);
      text += cell;
    }
  }
  FormatInfo.DoThousandsSeparator = separators;
  return text;
}

// The two flags have to be set before the cell texts are fetched, as GetMyCell receives no format
// argument for them, and cleared afterwards so that the repaint shows the normal format.
bool CopyTtoClip(TableForm& table, bool withHeaders, bool EFormat) {
  table.doingCopytoClip = true;
  table.doEFormat = EFormat;
  // This refers to the live selection, which ShrinkSelection cuts to one cell below, so the macro
  // line and the text must be made first.
  const TRect& s = table.Grid.Selection;
  if (MacroRecording)
    MacroMemoAdd("Copy " + std::string(CopyKindWord(table.TN)) + table.TableName + "' R" +
                 std::to_string(s.Top) + " C" + std::to_string(s.Left) + " R" +
                 std::to_string(s.Bottom) + " C" + std::to_string(s.Right));
  const std::string text = SelectionText(table, withHeaders);
  const bool copied = CopyTextToClipboard(text, true);
  ShrinkSelection(table);
  table.doingCopytoClip = false;
  table.doEFormat = false;
  if (table.Screen) table.Screen->Repaint();
  return copied;
}

void Paste(TableForm& table) { RunPaste(table, ClipboardText()); }

void PasteText(TableForm& table, const std::string& text) { RunPaste(table, text); }

}  // namespace zol
