/*
 * Keeps the tables of a window in two forms: the live state of the shown one (FirstDataLink, Grid
 * and the counts of its kind) and a record for each in TableLists. MultipleTableSetup builds a
 * table from the counts, SetMultipleTableList adds its record, and MultipleTableRefresh brings
 * later changes into it. Cells are read through ReadCellValue and LinkCellValue. SetmyCell writes
 * them and keeps the entered flags, the computed cells of the row and the sum row in step. Rows
 * count from 1, and the sum row stands at the row count plus 1.
 */
#include "tables/table_form.h"

#include <algorithm>
#include <cmath>

#include "core/alerts.h"
#include "core/charsets.h"
#include "core/desktop.h"
#include "core/error_state.h"
#include "core/macro_recording.h"
#include "core/messages.h"
#include "core/model.h"
#include "core/number_text.h"
#include "core/program_flags.h"
#include "core/settings.h"
#include "core/sounds.h"
#include "core/string_pool.h"
#include "core/text_helpers.h"

namespace zol {

namespace {

// A value read from a cell is shown unless it is (nearly) the unset marker.
bool IsShownValue(Extended value) { return value / UnsetValue <= 0.99999L; }

// Null when the number names no variable, in which case callers fall back on the format and title
// of the link.
VariableRec* MainVariable(std::int32_t varNo) {
  if (!MainBlock || varNo < 1 || varNo > MainBlock->NVars) return nullptr;
  return MainBlock->Variable[varNo];
}

// Either sign is enough, because isStrVar can lag behind the format; StrVarType brings it up to
// date for Lookup columns.
bool IsStringColumn(const TDataLink& link) { return link.isStrVar || link.LForm.Style == StrVar; }

// Goes through the whole list, so of two links with the same number the last one counts. Null when
// the number does not occur.
TDataLink* ColumnNumbered(TDataLink* first, std::int32_t col) {
  TDataLink* found = nullptr;
  for (TDataLink* link = first; link; link = link->Next)
    if (link->Column == col) found = link;
  return found;
}

// The cell's uncertainty, UnsetValue when its column has none; the sum row
// holds the column's SumUncertainty.  (FillSumAvg leaves SumUncertainty 0 in
// a column without uncertainties, which must not show as "±0".)
Extended CellUncertainty(const TDataLink& link, std::int32_t row, bool sumRow) {
  if (link.UncertaintyPos < 0 || link.UncertData.empty()) return UnsetValue;
  if (sumRow) return link.SumUncertainty;
  if (row < 0 || row >= static_cast<std::int32_t>(link.UncertData.size())) return UnsetValue;
  return link.UncertData[row];
}

}  // namespace

std::int32_t GridState::ColWidth(std::int32_t i) const {
  return i >= 0 && i < static_cast<std::int32_t>(ColWidths.size()) ? ColWidths[i]
                                                                   : DefaultColumnWidth;
}

void GridState::SetColWidth(std::int32_t i, std::int32_t width) {
  if (i < 0) return;
  // Widths can be set for columns the grid does not count yet; ColCount stays as it is.
  if (i >= static_cast<std::int32_t>(ColWidths.size())) ColWidths.resize(i + 1, DefaultColumnWidth);
  ColWidths[i] = width;
}

void GridState::SetColCount(std::int32_t n) {
  ColCount = n;
  // Columns that drop out lose their widths and start from the default when they come back.
  ColWidths.resize(std::max(n, 0), DefaultColumnWidth);
}

TableForm::TableForm(int kind) : TN(kind) {}

TableForm::~TableForm() { FreeUnownedColumns(); }

// Columns of a set-up that stopped before making its record belong to no
// table: they are freed.
void TableForm::FreeUnownedColumns() {
  // A record that starts with the same link owns these columns, and they must outlive the window's
  // view of them.
  for (const auto& record : TableLists[TN])
    if (record->FirstLink == FirstDataLink) return;
  FreeDataLinks(FirstDataLink);
}

void TableForm::DisposeUndo() {
  FreeDataLinks(UndoInfo.FirstDataLink);
  UndoInfo.NR = UndoInfo.NC = -1;
}

// TableNR, TableNC and, for Parametric tables, ParametricColumnVars have to be set before the
// call. An early return leaves columns that no record owns; the next set-up or the destructor
// frees them.
void TableForm::MultipleTableSetup() {
  // This has to come before FirstDataLink is cleared below, or columns without a record could no
  // longer be reached.
  FreeUnownedColumns();
  DisposeUndo();

  NExtraRows = TN == ParametricKind && FormatInfo.ShowSum ? 1 : 0;
  // Ten runs with a sum row give 12 grid rows: the heading, the runs and the sum.
  Grid.RowCount = TableNR[TN] + 1 + NExtraRows;
  Grid.ColWidths.clear();
  Grid.SetColCount(TableNC[TN] + 1);
  Grid.LeftCol = Grid.TopRow = 1;
  Grid.Selection = {};
  ErrorState = 0;
  FirstDataLink = nullptr;
  RowInfo.clear();

  TDataLink* last = nullptr;
  for (std::int32_t i = 1; i <= TableNC[TN]; ++i) {
    TDataLink* link = NewDataLink(TableNR[TN] + 1, WindowNo());
    if (!link) {
      ShowAlert(GetMessageText(ErrOutOfMemoryOperation), AlertError, true);
      ErrorState = ErrOutOfMemoryOperation;
      return ShowTableBeforeSetup();
    }
    (last ? last->Next : FirstDataLink) = link;
    last = link;
    link->Column = i;
    if (TN == ParametricKind) {
      link->VarNo = i - 1 < static_cast<std::int32_t>(ParametricColumnVars.size())
                        ? ParametricColumnVars[i - 1]
                        : 0;
      const VariableRec* v = MainVariable(link->VarNo);
      // A Parametric column takes title, format and string mark from its variable, so the set-up
      // cannot go on without one.
      if (!v) {
        PlayUnexpectedSound();
        return ShowTableBeforeSetup();
      }
      link->Title = v->Name;
      link->LForm = v->DisplayF;
      link->isStrVar = v->isStringVar;
    } else if (TN == LookupKind) {
      link->Title = "Column" + std::to_string(i);
      link->LForm = DefaultLookupColumnForm;
      link->VarNo = i;
    }
  }
  ManageRowInfo();
  for (TRowInfoItem& item : RowInfo) item = {};
  // An Integral table gets no record, so its columns count as unowned.
  if (TN != IntegralKind) SetMultipleTableList();
  EditRow = EditCol = -1;
  EditS.clear();
  EditStrVar = false;
  EditV = UnsetValue;
  EditErr = false;
}

void TableForm::SetMultipleTableList() {
  auto record = std::make_unique<MultipleTableRec>();
  record->NR = TableNR[TN];
  record->NC = TableNC[TN];
  record->RowCount = Grid.RowCount;
  record->ColCount = Grid.ColCount;
  record->NExtra = NExtraRows;
  record->WH = WindowHeight;
  record->WW = WindowWidth;
  record->FirstLink = FirstDataLink;
  record->Name = TableName;
  record->RowInfo = RowInfo;
  record->LastR = TableNR[TN];
  TableLists[TN].push_back(std::move(record));
  // The identifier is the position in the list from 1 and the tab index the same from 0: a third
  // table gets 3 and 2. ColumnsOf and SetmyCell rely on this when they index the list with ID - 1.
  MultipleTableID = static_cast<std::int32_t>(TableLists[TN].size());
  TableLists[TN].back()->ID = MultipleTableID;
  Tabs.clear();
  for (const auto& r : TableLists[TN]) Tabs.push_back(r->Name);
  TabIndex = MultipleTableID - 1;
}

// Does nothing when the shown table has no record. The record points to the same links and does
// not copy them, so changed cell values need no refresh, but a new first column, changed counts or
// widths do.
void TableForm::MultipleTableRefresh() {
  MultipleTableRec* record = nullptr;
  for (const auto& r : TableLists[TN])
    if (r->ID == MultipleTableID) record = r.get();
  if (!record) return;
  record->NR = TableNR[TN];
  record->NC = TableNC[TN];
  record->RowCount = Grid.RowCount;
  record->ColCount = Grid.ColCount;
  record->NExtra = NExtraRows;
  record->LeftCol = Grid.LeftCol;
  record->TopRow = Grid.TopRow;
  record->WH = WindowHeight;
  record->WW = WindowWidth;
  record->FirstLink = FirstDataLink;
  std::int32_t i = 0;
  for (TDataLink* link = FirstDataLink; link; link = link->Next)
    link->ColWidth = Grid.ColWidth(++i);
  record->Name = TableName;
  const auto position = static_cast<std::size_t>(record->ID - 1);
  if (position < Tabs.size()) Tabs[position] = TableName;
  record->RowInfo = RowInfo;
  record->SelRect = Grid.Selection;
  record->ECol = EditCol;
  record->ERow = EditRow;
  // The run range is held outside the window, so each Parametric record keeps its own copy.
  if (TN == ParametricKind) {
    record->FirstR = FirstRun;
    record->LastR = LastRun;
    record->FirstRunVarNo = static_cast<SmallInt>(FirstVarNo);
    record->LastRunVarNo = static_cast<SmallInt>(LastVarNo);
    record->ShowMTRUncertainty = ShowUncertainty;
  }
  record->MinArrayNumber = static_cast<SmallInt>(TN == ArraysKind ? MinArrayNumber : 0);
  record->MaxArrayNumber = 0;
}

TDataLink* TableForm::ColumnsOf(std::int32_t ID, const MultipleTableRec*& record) const {
  record = nullptr;
  // An ID of 0, that of the shown table or one past the list gives the live columns, with record
  // left null. Callers read null as the shown table.
  if (ID > 0 && ID != MultipleTableID && static_cast<std::size_t>(ID) <= TableLists[TN].size()) {
    record = TableLists[TN][ID - 1].get();
    return record->FirstLink;
  }
  return FirstDataLink;
}

Extended TableForm::GetMyCell(std::int32_t ID, std::int32_t Row, int Mode, bool& Entered,
                              std::string& S, std::int32_t Col) {
  return ReadCellValue(ID, Row, Mode, Entered, &S, Col);
}

Extended TableForm::ReadCell(std::int32_t ID, std::int32_t Row, int Mode, bool& Entered,
                             std::int32_t Col) {
  return ReadCellValue(ID, Row, Mode, Entered, nullptr, Col);
}

// Row codes: -1 the column's name, -2 the table's name, -3 the number of the
// column named by S, -4 the column's units; 1..NR + 1 a cell.  A negative
// Col asks a Parametric cell for its uncertainty.  Without S no display text
// is made.
Extended TableForm::ReadCellValue(std::int32_t ID, std::int32_t Row, int Mode, bool& Entered,
                                  std::string* S, std::int32_t Col) {
  // The sign is noted before it is dropped, as the column search needs the positive number.
  const bool wantUncertainty = Col < 0;
  Col = std::abs(Col);
  const MultipleTableRec* record = nullptr;
  TDataLink* first = ColumnsOf(ID, record);
  if (!first) return UnsetValue;
  // This comes before the column search because Col plays no part in it. S goes in as the name and
  // comes back in upper case; case does not matter for the match, and -1 means that there is none.
  if (Row == -3) {
    std::string name = S ? UpperCase(*S) : std::string();
    if (S) *S = name;
    for (TDataLink* link = first; link; link = link->Next)
      if (UpperCase(DataLinkColumnName(link)) == name) return link->Column;
    return -1;
  }
  TDataLink* link = ColumnNumbered(first, Col);
  if (!link) return UnsetValue;
  // The row codes -1 and -2 are returned as they came, which tells a caller that the column was
  // found; UnsetValue means it was not.
  if (Row == -1) {
    if (S) *S = DataLinkColumnName(link);
    return -1;
  }
  if (Row == -2) {
    if (S) *S = record ? record->Name : TableName;
    return -2;
  }
  if (Row == -4) {
    if (S) {
      if (TN == ParametricKind) {
        // The variable comes from ParametricColumnVars at Col - 1, not from the link, and a column
        // without one shows a question mark.
        const std::int32_t varNo = Col - 1 < static_cast<std::int32_t>(ParametricColumnVars.size())
                                       ? ParametricColumnVars[Col - 1]
                                       : 0;
        const VariableRec* v = MainVariable(varNo);
        *S = v ? v->Units : "?";
      } else {
        *S = TN == LookupKind ? TitleUnits(link->Title) : std::string();
      }
    }
    return Col;
  }
  return LinkCellValue(*link, Row, Mode, Entered, S, wantUncertainty);
}

Extended TableForm::GetLinkCell(TDataLink& link, std::int32_t Row, int Mode, bool& Entered,
                                std::string& S) {
  // For callers that already hold the link. An uncertainty may appear in the text, but the value
  // itself is returned.
  return LinkCellValue(link, Row, Mode, Entered, &S, false);
}

Extended TableForm::LinkCellValue(TDataLink& link, std::int32_t Row, int Mode, bool& Entered,
                                  std::string* S, bool wantUncertainty) {
  // Entered and S keep what the caller had in them when the row does not exist.
  if (Row < 0 || Row >= static_cast<std::int32_t>(link.Data.size())) return UnsetValue;
  DecForm form = link.LForm;
  if (TN == ParametricKind) {
    // The variable's format overrides the link's own copy, which may be out of date.
    if (const VariableRec* v = MainVariable(link.VarNo)) form = v->DisplayF;
  }
  // Parametric cells have a flag of their own, Lookup cells count as entered throughout, and cells
  // of the other kinds do not.
  Entered = TN == ParametricKind ? link.TableConst[Row] != 0 : TN == LookupKind;
  Extended value = link.Data[Row];
  const bool stringColumn = IsStringColumn(link);
  // Mode 0 asks for a number, mode 1 for a text, and any other mode takes both. The wrong kind of
  // column sets ErrorState and returns -999, which is not a cell value.
  if ((Mode == 1 && !stringColumn) || (Mode == 0 && stringColumn)) {
    ErrorState = ErrFormatMismatch;
    return -999;
  }
  // A caller asking for a text gets a number within the pool's range: an unset cell or a stray
  // value becomes text 1.
  if (Mode == 1 && (value < 1 || value > StringValuesCount())) value = 1;
  const bool shown = IsShownValue(value);
  if (S) {
    S->clear();
    if (shown) {
      // The exponent format applies to numbers only, as a string column needs its own format to
      // turn the pool number into text.
      const bool eFormat = doEFormat || (doingCopytoClip && ShiftKeyDown());
      *S = ValueToText(eFormat && !stringColumn ? EForm : form, value);
    }
  }
  if (TN != ParametricKind || !shown) return value;
  const bool sumRow = Row == TableNR[ParametricKind] + 1;
  const Extended u = CellUncertainty(link, Row, sumRow);
  // A value shown as 2.5 with an uncertainty shown as 0.1 reads 2.5±0.1, both in the column's
  // format.
  if (u != UnsetValue && S) *S = CutShortString(*S + "\xB1" + ValueToText(form, u));
  return wantUncertainty ? u : value;
}

void TableForm::SetmyCell(std::int32_t ID, Extended V, int aTN, std::int32_t Row, std::int32_t Col,
                          int SetTableConst) {
  TDataLink* first = FirstDataLink;
  std::int32_t nr = TableNR[TN];
  if (ID >= 1 && static_cast<std::size_t>(ID) <= TableLists[TN].size()) {
    first = TableLists[TN][ID - 1]->FirstLink;
    nr = TableLists[TN][ID - 1]->NR;
  } else {
    // The shown table is meant; its number is still needed to find the tab name for the macro
    // line.
    ID = MultipleTableID;
  }
  TDataLink* link = ColumnNumbered(first, Col);
  if (!link || Row < 0 || Row >= static_cast<std::int32_t>(link->Data.size())) {
    PlayUnexpectedSound();
    return;
  }
  const Extended old = link->Data[Row];
  link->Data[Row] = V;
  // Writing the same value stops here, so the flag, the sum and the saved state stay untouched and
  // a computed cell remains computed.
  if (V == old) return;
  if (TN == ParametricKind) {
    const bool entered = V <= 4.995E+3998L;
    // The flag has to be set before ClearRun, which empties cells without a flag and would
    // otherwise wipe the value just written. Zero leaves the flag alone; a negative SetTableConst
    // sets it without clearing the run for an entered value.
    if (SetTableConst != 0) link->TableConst[Row] = entered;
    // The computed cells of the row written to are no longer results of its
    // inputs.
    if ((entered && SetTableConst > 0) || V > 9.98001E+3998L) ClearRun(first, nr, Row);
  } else {
    // In the other kinds a changed cell is marked as entered whatever SetTableConst says.
    link->TableConst[Row] = 1;
  }
  if (aTN >= 1 && TN == ParametricKind && FormatInfo.ShowSum && Row <= nr &&
      nr + 1 < static_cast<std::int32_t>(link->Data.size())) {
    Extended& sum = link->Data[nr + 1];
    // The sum moves by the difference: 30 with a cell going from 4 to 7 becomes 33. If the cell
    // was or becomes unset the sum is unset too, until FillSumAvg adds the column up again.
    sum = old == UnsetValue || V == UnsetValue || sum == UnsetValue ? UnsetValue : sum - old + V;
  }
  DocumentSaved = false;
  if (!MacroRecording) return;
  // Only entries are recorded, so values stored in a Parametric table with SetTableConst at 0
  // leave no macro line.
  const bool parametric = TN == ParametricKind && SetTableConst > 0;
  if (!parametric && TN != LookupKind) return;
  DecForm form = link->LForm;
  if (TN == ParametricKind) {
    if (const VariableRec* v = MainVariable(link->VarNo)) form = v->DisplayF;
  }
  const auto tab = static_cast<std::size_t>(ID - 1);
  const std::string caption = tab < Tabs.size() ? Tabs[tab] : TableName;
  // Row 3, column 2 of a table named Runs gives Parametric['Runs',3, then the separator and 2]=
  // with the formatted value.
  MacroMemoAdd(CutShortString(std::string(parametric ? "Parametric['" : "Lookup['") + caption +
                              "'," + std::to_string(Row) + ArgSeparator + std::to_string(Col) +
                              "]=" + ValueToText(form, V)));
}

void TableForm::ClearRun(TDataLink* first, std::int32_t nr, std::int32_t RunNo) {
  for (TDataLink* link = first; link; link = link->Next) {
    if (RunNo < 0 || RunNo >= static_cast<std::int32_t>(link->Data.size())) continue;
    // Entered cells are the inputs of the run and stay. TableConst must be as long as Data, since
    // only the length of Data is tested.
    if (link->TableConst[RunNo]) continue;
    link->Data[RunNo] = UnsetValue;
    // A column that loses a computed value no longer has a valid sum; columns whose cell was
    // entered keep theirs.
    if (NExtraRows > 0 && nr + 1 < static_cast<std::int32_t>(link->Data.size()))
      link->Data[nr + 1] = UnsetValue;
  }
  DocumentSaved = false;
}

void TableForm::ClearTableRun(std::int32_t RunNo) {
  ClearRun(FirstDataLink, TableNR[ParametricKind], RunNo);
}

void TableForm::FillSumAvg(std::int32_t Column) {
  // Works on the Parametric window whichever form it is called on, and on the table shown there.
  TableForm* window = TableWindows[ParametricKind];
  if (!window || !FormatInfo.ShowSum) return;
  TDataLink* link = window->theDataLink(Column);
  if (!link) return;
  const std::int32_t nr = TableNR[ParametricKind];
  if (nr + 1 < 0 || nr + 1 >= static_cast<std::int32_t>(link->Data.size())) return;
  // Stays unset when no run has a value, so an empty column does not show a sum of 0.
  Extended sum = UnsetValue;
  Extended squares = 0;
  if (!IsStringColumn(*link)) {
    bool any = false;
    Extended total = 0;
    for (std::int32_t r = 1; r <= nr; ++r) {
      if (link->Data[r] == UnsetValue) continue;
      any = true;
      total += link->Data[r];
      if (!window->ShowUncertainty) continue;
      const Extended u = CellUncertainty(*link, r, false);
      // Uncertainties add up as the root of their squares: 3 and 4 give 5.
      if (u != UnsetValue) squares += u * u;
    }
    if (any) sum = total;
  }
  // A string column needs a pool number in its sum cell, so it gets the text of one blank.
  link->Data[nr + 1] = IsStringColumn(*link) ? InternString(" ") : sum;
  link->TableConst[nr + 1] = 0;
  link->SumUncertainty = window->ShowUncertainty ? std::sqrt(squares) : 0;
}

bool TableForm::StrVarType(std::int32_t Col) {
  TDataLink* link = theDataLink(Col);
  if (!link) return false;
  // The format decides for a Lookup column, and the mark is brought into line before it is
  // returned.
  if (TN == LookupKind) link->isStrVar = link->LForm.Style == StrVar;
  return link->isStrVar;
}

TDataLink* TableForm::theDataLink(std::int32_t ColNo) const {
  return ColumnNumbered(FirstDataLink, ColNo);
}

void TableForm::HeaderInfo(const TDataLink& link, std::string& Name, DecForm& Form,
                           std::string& Units) const {
  // Units collects what is found, and the caller's string is replaced only if that is not empty.
  // Form likewise keeps the caller's value when a Parametric or Integral column has no variable.
  std::string units;
  if (TN == ParametricKind || TN == IntegralKind) {
    Name = link.Title;
    if (const VariableRec* v = MainVariable(link.VarNo)) {
      Form = v->DisplayF;
      units = v->Units;
    }
  } else {
    Name = DataLinkColumnName(&link);
    Form = link.LForm;
    // A title may carry units after a carriage return: Flow, carriage return, [kg/s] gives kg/s.
    const auto cr = link.Title.find('\r');
    if (cr != std::string::npos) units = StripBrackets(link.Title.substr(cr + 1));
    const VariableRec* v = MainVariable(link.VarNoCopy);
    // For Arrays columns the units of the variable replace those from the title, if the setting
    // and the variable both allow it.
    if (TN == ArraysKind && FormatInfo.DoAutoSetUnits && v && v->AutoSetUnits) units = v->Units;
  }
  if (!units.empty()) Units = units;
}

}  // namespace zol
