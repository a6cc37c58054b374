// The table block, written from and read into the table windows (Part of the
// model files, the stored tables and the ".LKT" lookup files).
#include "tables/table_block.h"

#include <algorithm>
#include <cmath>

#include "core/desktop.h"
#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/model.h"
#include "core/program_version.h"
#include "core/settings_records.h"
#include "core/sounds.h"
#include "core/string_pool.h"
#include "core/ticks.h"
#include "tables/lookup_files.h"
#include "tables/table_form.h"
#include "tables/table_model_links.h"
#include "tables/table_windows.h"

namespace zol {

namespace {

constexpr int NameCapacity = 30;
// A name of at most this many characters carries its column's width.
constexpr std::size_t MaxNameWithWidth = 27;
// The width is stored in one byte. From 20 upwards it can be neither a zero, a line feed nor a
// colour number, the bytes DecodeName looks for.
constexpr std::int32_t MinStoredWidth = 20;
constexpr std::int32_t MaxStoredWidth = 250;
// Counts from here on are stored in 32 bits, so a plain 16-bit count stays within -32759 to 32759
// and cannot be taken for LongRowCountMark.
constexpr std::int32_t LongRowCount = 32760;
// The empty-cell marker of files before version 4.72.
constexpr Extended OldUnsetValue = 9.99E+98L;
constexpr double FirstVersionWithNewUnset = 4.72;
constexpr SmallInt MaxRowColorNo = 32;
// The smallest column record: a name, and per row a value and a flag.
constexpr std::size_t NameBytes = NameCapacity + 1;
constexpr std::size_t BytesPerCell = ExtendedFileSize + 1;

// Null for numbers outside 1 to NVars, so a column bound to no variable needs no test before the
// call.
VariableRec* MainVariable(std::int32_t varNo) {
  if (!MainBlock || varNo < 1 || varNo > MainBlock->NVars) return nullptr;
  return MainBlock->Variable[varNo];
}

// A column shorter than the row count still yields a value for a row past its end; row must not be
// negative.
Extended ValueAt(const std::vector<Extended>& data, std::int32_t row) {
  return row < static_cast<std::int32_t>(data.size()) ? data[row] : UnsetValue;
}

// --- writing

std::string EncodedName(const TableForm& table, const TDataLink& link, std::int32_t gridCol,
                        bool fileForm) {
  // Builds the title, the units in brackets after a carriage return, a line feed with the width
  // byte, and the colour byte, in that order. The title Flow with width 64 and colour 3 becomes
  // Flow, line feed, 64, 3: seven bytes. At 27 characters the two width bytes and the colour just
  // fill the 30; a longer name goes without its width.
  std::string name = link.Title.substr(0, NameCapacity);
  if (fileForm && (table.TN == ParametricKind || table.TN == IntegralKind)) {
    const VariableRec* v = MainVariable(link.VarNo);
    if (v && !v->Units.empty()) name = (name + "\r[" + v->Units + "]").substr(0, NameCapacity);
  }
  if (name.size() <= MaxNameWithWidth) {
    std::int32_t width = table.Grid.ColWidth(gridCol);
    if (width > MaxStoredWidth || width < MinStoredWidth) width = DefaultColumnWidth;
    name += '\n';
    // Widths above 127 may turn negative as a char; DecodeName reads the byte back as unsigned.
    name += static_cast<char>(width);
  }
  if (link.BackColorIndex != 0) name += static_cast<char>(link.BackColorIndex);
  return name.substr(0, NameCapacity);
}

bool HasRowInformation(const TableForm& table, std::int32_t nr) {
  // Only a border or a colour other than -1 makes the block carry row information. Extra is
  // written along with it but does not call for it.
  for (std::int32_t r = 1; r <= nr && r < table.NRowInfo(); ++r) {
    if (table.RowInfo[r].Border || table.RowInfo[r].ColorNo != -1) return true;
  }
  return false;
}

// A count of 40000 goes out as the mark and then 40000 in 32 bits, -12 as a plain 16-bit number.
// The sign is kept both ways, as it tells the reader whether row information follows.
void WriteRowCount(ByteWriter& out, std::int32_t count) {
  if (std::abs(count) >= LongRowCount) {
    out.PutInt16(LongRowCountMark);
    out.PutInt32(count);
  } else {
    out.PutInt16(static_cast<std::int16_t>(count));
  }
}

// The cells of a string column hold numbers of texts in the string pool, so the texts themselves
// have to be written. The text abc goes out as the count 4, the length byte 3 and three
// characters; a value outside the pool's range goes out as the count 1 and the length 0.
void WriteStringCells(ByteWriter& out, const TDataLink& link, std::int32_t nr) {
  for (std::int32_t r = 1; r <= nr; ++r) {
    const Extended value = ValueAt(link.Data, r);
    std::string text;
    if (value >= 0 && value <= StringValuesCount()) {
      text = GetPoolString(static_cast<std::int32_t>(std::lround(value)));
    }
    text = text.substr(0, 255);
    out.PutInt32(static_cast<std::int32_t>(text.size()) + 1);
    out.PutByte(static_cast<std::uint8_t>(text.size()));
    for (char c : text) out.PutByte(static_cast<std::uint8_t>(c));
  }
}

// --- reading

// The name as stored, split into title, width (0: none) and colour index.
struct StoredName {
  std::string title;
  std::int32_t width = 0;
  std::int32_t colorIndex = 0;
};

// The width is taken out first, which brings a colour byte behind it to the end of the name. Flow,
// line feed, 64, 3 gives the width 64, then the colour 3, then the title Flow.
StoredName DecodeName(std::string name) {
  StoredName decoded;
  if (const std::size_t lf = name.find('\n'); lf != std::string::npos) {
    // A line feed with nothing after it counts as code 0 and so ends up as the default width.
    const auto code = lf + 1 < name.size() ? static_cast<std::uint8_t>(name[lf + 1]) : 0;
    decoded.width =
        code < MinStoredWidth || code > MaxStoredWidth || CtrlKeyDown() ? DefaultColumnWidth : code;
    name.erase(lf, 2);
  }
  while (!name.empty() && name.back() == '\0') name.pop_back();
  if (!name.empty() && name.back() >= 1 && name.back() <= 7) {
    decoded.colorIndex = name.back();
    name.pop_back();
  }
  decoded.title = name;
  return decoded;
}

// Short strings behind a 32-bit byte count; each text is interned.
Extended ReadStringCell(ByteReader& in) {
  const std::int32_t count = in.GetInt32();
  if (count < 0 || static_cast<std::size_t>(count) > in.Remaining()) {
    // Past the end: the caller sees the failed read.
    while (in.Remaining() > 0) in.GetByte();
    in.GetByte();
    return UnsetValue;
  }
  std::string text;
  // The count includes the length byte. All its bytes are read even when the length is smaller, so
  // that the next cell starts at the right place: count 6 with length 3 reads five characters and
  // keeps three.
  const std::size_t length = count > 0 ? in.GetByte() : 0;
  for (std::int32_t i = 1; i < count; ++i) text += static_cast<char>(in.GetByte());
  return InternString(text.substr(0, length));
}

// Cell 0 is not part of the block. A column that is already longer keeps its cells after nr, such
// as the sum row.
void ReadValues(ByteReader& in, std::vector<Extended>& data, std::int32_t nr) {
  if (static_cast<std::int32_t>(data.size()) <= nr) data.resize(nr + 1, UnsetValue);
  for (std::int32_t r = 1; r <= nr; ++r) data[r] = in.GetExtended();
}

void ReadFlags(ByteReader& in, std::vector<std::uint8_t>& flags, std::int32_t nr) {
  if (static_cast<std::int32_t>(flags.size()) <= nr) flags.resize(nr + 1, 0);
  for (std::int32_t r = 1; r <= nr; ++r) flags[r] = in.GetByte();
}

void ReadIntoLookupFile(ByteReader& in, LookupFileRec& file, std::int32_t nr, std::int32_t nc,
                        bool withStrings) {
  // Rows are stored from index 0 here, while the columns of a window hold row 1 at index 1.
  file.NR = nr;
  file.NC = nc;
  file.LastCheck = TickCount();
  file.Columns.assign(nc, {});
  for (std::int32_t c = 0; c < nc && !in.Failed(); ++c) {
    LookupFileColumnRec& column = file.Columns[c];
    column.Column = c + 1;
    std::string name = in.GetShortString(NameCapacity);
    name = name.substr(0, name.find('\n'));
    const std::size_t cr = name.find('\r');
    column.Name = name.substr(0, cr);
    if (cr != std::string::npos) {
      // Units are kept without the brackets a title puts around them.
      std::string units = name.substr(cr + 1);
      if (units.size() >= 2 && units.front() == '[' && units.back() == ']')
        units = units.substr(1, units.size() - 2);
      column.Units = units;
    }
    column.Data.assign(nr, UnsetValue);
    for (std::int32_t r = 0; r < nr; ++r) column.Data[r] = in.GetExtended();
    // The entered flags are not kept, but their bytes have to be read to reach the format behind
    // them.
    for (std::int32_t r = 0; r < nr; ++r) in.GetByte();
    column.Format = in.GetDecForm();
    column.IsString = column.Format.Style == StrVar;
    // The numbers just read refer to the string pool of the program run that wrote them; interning
    // the texts replaces them with numbers of the present pool.
    if (column.IsString && withStrings) {
      for (std::int32_t r = 0; r < nr && !in.Failed(); ++r) column.Data[r] = ReadStringCell(in);
    }
  }
}

// Makes the table of the target for nr rows and nc columns; null when none
// could be made (an error may be set).
TableForm* SetUpTarget(ByteReader& in, int target, std::int32_t nr, std::int32_t nc) {
  int kind = 0;
  switch (target) {
    case StoredParametricTarget:
      // Provides a variable for each column before the window is built, as MultipleTableSetup
      // stops at a Parametric column without one. ReadColumn binds the columns by name later. A
      // failed addition has to leave the loop, since NVars would no longer grow.
      while (MainBlock && MainBlock->NVars < nc && ErrorState == 0) {
        if (TableLinks().FindOrAddMainVariable("!" + std::to_string(MainBlock->NVars)) <= 0) break;
      }
      [[fallthrough]];
    case 4: {
      kind = ParametricKind;
      if (static_cast<std::int32_t>(ParametricColumnVars.size()) < nc)
        ParametricColumnVars.resize(nc, 0);
      for (std::int32_t i = 0; i < nc; ++i) {
        // The stored number is read for both targets to keep the read position right. A stored
        // table does not use it: its columns take the variables 1, 2, 3 and so on until their
        // names are read.
        const std::int16_t varNo = in.GetInt16();
        ParametricColumnVars[i] = target == StoredParametricTarget ? i + 1 : varNo;
      }
      FirstRun = 1;
      LastRun = nr;
      break;
    }
    case 6: kind = LookupKind; break;
    case 8:
      MinArrayNumber = in.GetInt16();
      kind = ArraysKind;
      DestroyTableWindow(ArraysKind);
      break;
    default: return nullptr;
  }
  if (in.Failed() || ErrorState > 0) return nullptr;
  // MultipleTableSetup takes the size of a new table from these counts, so they have to be set
  // before NewTable.
  TableNR[kind] = nr;
  TableNC[kind] = nc;
  const std::size_t tablesBefore = TableLists[kind].size();
  TableForm& table = NewTable(kind);
  // A set-up that stops early adds no record, so a list that has not grown means there is no table
  // to fill.
  if (TableLists[kind].size() == tablesBefore) return nullptr;
  return &table;
}

void CopyRowInformation(TableForm& table, const std::vector<TRowInfoItem>& rows) {
  table.ManageRowInfo();
  const bool reset = CtrlKeyDown();
  // The first item of rows belongs to row 1. With Ctrl held, or for a colour number above the
  // limit, the stored item gives way to one without a border.
  for (std::size_t r = 1; r <= rows.size() && r < table.RowInfo.size(); ++r) {
    TRowInfoItem item = rows[r - 1];
    if (reset || item.ColorNo > MaxRowColorNo) item = TRowInfoItem{false, false, 0};
    table.RowInfo[r] = item;
  }
}

bool ReadColumn(ByteReader& in, TableForm& table, TDataLink& link, std::int32_t index, int target,
                std::int32_t nr, bool withStrings) {
  const bool parametric = table.TN == ParametricKind;
  if (parametric) link.VarNo = ParametricColumnVars[index];
  const std::string stored = in.GetShortString(NameCapacity);
  if (target == StoredParametricTarget) {
    const std::string name = stored.substr(0, stored.find('\n'));
    const std::int32_t varNo = TableLinks().FindOrAddMainVariable(name);
    if (varNo > 0) ParametricColumnVars[index] = link.VarNo = varNo;
  }
  const StoredName decoded = DecodeName(stored);
  if (decoded.width > 0) {
    // The width has to reach the grid as well: MultipleTableRefresh later copies the grid's widths
    // over each ColWidth.
    table.Grid.SetColWidth(index + 1, decoded.width);
    link.ColWidth = decoded.width;
  }
  link.BackColorIndex = decoded.colorIndex;
  link.Title = decoded.title;
  if (parametric) {
    if (target == StoredParametricTarget) {
      const VariableRec* v = MainVariable(link.VarNo);
      // The title is now free of the colour and zero bytes that the name looked up above could
      // still hold. If the bound variable has another name, the column is bound again by this
      // title and takes the format of its variable.
      if (!v || UpperCase(v->Name) != UpperCase(link.Title)) {
        const std::int32_t varNo = TableLinks().FindOrAddMainVariable(link.Title);
        if (varNo > 0) ParametricColumnVars[index] = link.VarNo = varNo;
        if (const VariableRec* bound = MainVariable(link.VarNo)) link.LForm = bound->DisplayF;
      }
    }
    if (const VariableRec* v = MainVariable(link.VarNo)) link.Title = v->Name;
  }
  ReadValues(in, link.Data, nr);
  ReadFlags(in, link.TableConst, nr);
  // A Parametric column has no format in a block that binds columns to variables, as
  // WriteTableBlock leaves it out there. Reading one would shift everything behind it.
  if (!parametric) {
    link.LForm = in.GetDecForm();
    link.isStrVar = link.LForm.Style == StrVar;
  }
  if (link.isStrVar && withStrings) {
    for (std::int32_t r = 1; r <= nr && !in.Failed(); ++r) link.Data[r] = ReadStringCell(in);
  }
  return !in.Failed();
}

void ConvertOldUnset(TDataLink& link, std::int32_t nr) {
  for (std::int32_t r = 1; r <= nr && r < static_cast<std::int32_t>(link.Data.size()); ++r) {
    if (link.Data[r] == OldUnsetValue) link.Data[r] = UnsetValue;
  }
}

}  // namespace

// The order written here is the one ReadTableBlock expects: column count, version text if there
// are strings, row count, row information, variable numbers or first array number, then column by
// column the name, values, flags, format and texts. A change on one side needs the same change on
// the other.
void WriteTableBlock(ByteWriter& out, int windowNo, bool renumber, bool fileForm) {
  const int kind = WindowNoToTableKind(windowNo);
  TableForm* table = kind > 0 ? TableWindows[kind] : nullptr;
  // The counts and the column list describe the shown table only, so the table named Main is
  // brought to the front first. Without it the window counts as absent.
  if (table && kind == ArraysKind) {
    auto* arrays = dynamic_cast<ArraysTableForm*>(table);
    const std::int32_t main = arrays ? arrays->ArrayTablePosition("Main") : 0;
    if (main > 0) {
      table->ShowTable(main);
    } else {
      table = nullptr;
    }
  }
  const std::int32_t nc = table ? TableNC[kind] : 0;
  bool withStrings = false;
  if (nc > 0) {
    // The sign of the column count tells whether texts follow, so string columns are looked for in
    // a pass of their own before anything is written.
    for (TDataLink* link = table->FirstDataLink; link; link = link->Next) {
      if (kind == ParametricKind) {
        const VariableRec* v = MainVariable(link->VarNo);
        link->isStrVar = v && v->isStringVar;
        if (link->isStrVar) link->LForm.Style = StrVar;
      } else if (link->LForm.Style == StrVar) {
        link->isStrVar = true;
      }
      withStrings = withStrings || link->isStrVar;
    }
  }
  if (withStrings) {
    out.PutInt16(static_cast<std::int16_t>(-nc));
    out.PutShortString("T" + std::string(ProgramVersion), VersionHeaderCapacity);
  } else {
    out.PutInt16(static_cast<std::int16_t>(nc));
  }
  if (nc == 0) return;

  const std::int32_t nr = TableNR[kind];
  const bool rowInfo = HasRowInformation(*table, nr);
  WriteRowCount(out, rowInfo ? -nr : nr);
  if (rowInfo) {
    for (std::int32_t r = 1; r <= nr; ++r) {
      const TRowInfoItem item = r < table->NRowInfo() ? table->RowInfo[r] : TRowInfoItem{};
      out.PutBool(item.Border);
      out.PutBool(item.Extra);
      out.PutInt16(item.ColorNo);
    }
  }
  if (kind == ParametricKind) {
    if (static_cast<std::int32_t>(ParametricColumnVars.size()) < nc)
      ParametricColumnVars.resize(nc, 0);
    // The new numbers stand in ParametricColumnVars only while they are written; the loop after
    // the writing puts VarNo back. A column with VarNo 5 and VarNoCopy 3 stores 3 and is then
    // bound to 5 again.
    if (renumber) {
      for (TDataLink* link = table->FirstDataLink; link; link = link->Next) {
        if (link->VarNoCopy != 0 && link->Column >= 1 && link->Column <= nc)
          ParametricColumnVars[link->Column - 1] = static_cast<SmallInt>(link->VarNoCopy);
      }
    }
    if (!fileForm) {
      for (std::int32_t i = 0; i < nc; ++i) out.PutInt16(ParametricColumnVars[i]);
      for (TDataLink* link = table->FirstDataLink; link; link = link->Next) {
        if (link->Column >= 1 && link->Column <= nc)
          ParametricColumnVars[link->Column - 1] = static_cast<SmallInt>(link->VarNo);
      }
    }
  } else if (kind == ArraysKind && !fileForm) {
    out.PutInt16(static_cast<std::int16_t>(MinArrayNumber));
  }

  // Grid columns are counted in list order from 1, as grid column 0 is not a column of the table.
  std::int32_t gridCol = 0;
  for (TDataLink* link = table->FirstDataLink; link; link = link->Next) {
    out.PutShortString(EncodedName(*table, *link, ++gridCol, fileForm), NameCapacity);
    for (std::int32_t r = 1; r <= nr; ++r) out.PutExtended(ValueAt(link->Data, r));
    for (std::int32_t r = 1; r <= nr; ++r) {
      out.PutByte(r < static_cast<std::int32_t>(link->TableConst.size()) ? link->TableConst[r] : 0);
    }
    link->isStrVar = false;
    if (kind == ParametricKind && !fileForm) {
      const VariableRec* v = MainVariable(link->VarNo);
      link->isStrVar = v && v->isStringVar;
    } else {
      if (kind == ParametricKind) {
        if (const VariableRec* v = MainVariable(link->VarNo)) link->LForm = v->DisplayF;
      }
      out.PutDecForm(link->LForm);
      link->isStrVar = link->LForm.Style == StrVar;
    }
    // Texts need both the announcement in the header and a string column, the same two conditions
    // that ReadColumn tests.
    if (link->isStrVar && withStrings) WriteStringCells(out, *link, nr);
  }
}

// Checks the counts against the bytes left before it takes memory for rows, then fills one of
// three places: a lookup file record, the present Integral window, or a new table from
// SetUpTarget. A column count of 0 ends quietly, as it is what an absent window writes.
void ReadTableBlock(ByteReader& in, int target, LookupFileRec* file, double version) {
  std::int32_t nc = in.GetInt16();
  if (nc == 0 || in.Failed()) return;
  const bool withStrings = nc < 0;
  if (withStrings) {
    nc = -nc;
    in.GetShortString(VersionHeaderCapacity);
  }
  std::int32_t nr = in.GetInt16();
  // The mark is negative itself, so it has to be recognised before a negative count is taken as a
  // sign of row information.
  if (nr == LongRowCountMark) nr = in.GetInt32();
  if (nr == 0 || nc > MaxBlockColumns) {
    if (nr == 0) PlayUnexpectedSound();
    SetError(ErrOpenFileUnexpected);
    return;
  }
  std::vector<TRowInfoItem> rows;
  if (nr < 0) {
    // INT32_MIN has no positive counterpart in 32 bits. INT32_MAX stands in for it and fails the
    // next test unless about 8 GB follow.
    nr = nr == INT32_MIN ? INT32_MAX : -nr;
    // Four bytes of row information per row must be there before they are
    // read into memory.
    if (static_cast<std::size_t>(nr) > in.Remaining() / 4) {
      SetError(ErrOpenFileUnexpected);
      return;
    }
    rows.resize(nr);
    for (TRowInfoItem& item : rows) {
      const std::uint8_t border = in.GetByte();
      item.Extra = in.GetByte() != 0;
      item.ColorNo = in.GetInt16();
      item.Border = border == 1;
      // A border byte other than 0 or 1 makes the whole item doubtful, so its colour and Extra are
      // dropped too.
      if (border > 1) item = TRowInfoItem{false, false, 0};
    }
  }
  // Every column takes at least its name and one value and flag per row.
  if (static_cast<std::size_t>(nr) > (in.Remaining() / nc - NameBytes) / BytesPerCell ||
      in.Remaining() / nc < NameBytes) {
    // The test keeps the memory for the columns in proportion to the bytes present. If a column's
    // share is smaller than NameBytes, the unsigned subtraction wraps to a huge number, and the
    // second condition is what catches that.
    SetError(ErrOpenFileUnexpected);
    return;
  }

  if (target == LookupFileTarget) {
    if (file) ReadIntoLookupFile(in, *file, nr, nc, withStrings);
    return;
  }
  if (target == 10) {
    // No table is made for this target: the block goes into the columns the Integral window
    // already has, in list order, and nothing is read without that window.
    TableForm* integral = TableWindows[IntegralKind];
    if (!integral) return;
    TableNR[IntegralKind] = nr;
    integral->FirstPRun = FirstRun;
    integral->Grid.RowCount = nr + 1;
    integral->ManageRowInfo();
    for (std::size_t r = 1; r <= rows.size() && r < integral->RowInfo.size(); ++r)
      integral->RowInfo[r] = rows[r - 1];
    std::int32_t index = 0;
    for (TDataLink* link = integral->FirstDataLink; link && index < nc; link = link->Next) {
      link->Data.assign(nr + 2, UnsetValue);
      link->TableConst.assign(nr + 2, 0);
      link->SizeData = ExtendedFileSize * (nr + 1);
      link->UncertaintyPos = NoUncertainty;
      link->UncertData.clear();
      link->Equation.clear();
      if (!ReadColumn(in, *integral, *link, index++, target, nr, withStrings)) break;
    }
    // Stopping before nc although the read has not failed means that the window has fewer columns
    // than the block.
    if (index < nc && !in.Failed()) SetError(ErrOpenFileUnexpected);
    if (auto* form = dynamic_cast<IntegralTableForm*>(integral); form && ErrorState == 0)
      form->RowsFromGrid();
    return;
  }

  TableForm* table = SetUpTarget(in, target, nr, nc);
  if (!table) return;
  const int kind = table->TN;
  const std::int32_t position = table->MultipleTableID;
  CopyRowInformation(*table, rows);
  std::int32_t index = 0;
  TDataLink* link = table->FirstDataLink;
  for (; index < nc && link; ++index, link = link->Next) {
    if (!ReadColumn(in, *table, *link, index, target, nr, withStrings)) break;
    if (version < FirstVersionWithNewUnset) ConvertOldUnset(*link, nr);
  }
  // A failed read leaves the loop with link still set, while a list that ends too early leaves it
  // null; both leave a table that is only partly filled.
  if (in.Failed() || (index < nc && !link)) {
    if (ErrorState == 0) SetError(in.Failed() ? ErrLookupRead : ErrOpenFileUnexpected);
    // The table is removed by the position noted before reading, and a window left without tables
    // goes as well. Neither table nor link may be used after this.
    TableWindows[kind]->DeleteSingleTable(position);
    if (TableLists[kind].empty()) DestroyTableWindow(kind);
    return;
  }
  // The block holds rows 1 to nr only, so the sum row is worked out once all columns have their
  // values.
  if (kind == ParametricKind && FormatInfo.ShowSum) {
    for (TDataLink* column = table->FirstDataLink; column; column = column->Next)
      table->FillSumAvg(column->Column);
  }
  table->MultipleTableRefresh();
}

}  // namespace zol
