/*
 * Saves and restores the table windows, from Parametric through Integral, and turns the string ids
 * in their cells into ids of this run. For each kind the section holds a count and, when that is
 * not 0, a flag for stored tab records, the number of the tab shown and the tables themselves.
 * ReadKind lets ReadBlock make a table from its block and only then applies the record that stood
 * before it. Everything works on shared state: TableWindows, TableLists, TableNC, TableNR and
 * ErrorState. The string list must be read after the tables, because it rewrites cells that are
 * already loaded.
 */
#include "files/document_tables.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "core/error_state.h"
#include "core/model.h"
#include "core/settings.h"
#include "core/sounds.h"
#include "core/string_pool.h"
#include "core/text_helpers.h"
#include "files/document_diagram_windows.h"
#include "files/document_variables.h"
#include "tables/integral_run_tabs.h"
#include "tables/table_block.h"
#include "tables/table_form.h"
#include "tables/table_store.h"

namespace zol {

namespace {

constexpr const char* SectionName = "table windows";
constexpr int RecordNameCapacity = 255;
constexpr int TabNameCapacity = 255;
constexpr int HeadTitleCapacity = 30;
constexpr std::size_t TabNameSize = TabNameCapacity + 1;
constexpr std::size_t SmallestBlock = 2;            // a column count of 0
constexpr std::size_t BytesPerStoredCell = 11;      // a value and its flag
constexpr double RecordDescriptionVersion = 6.511;  // before: the copied lookup name
constexpr double RecordTabColorVersion = 6.516;
constexpr double IntegralSectionVersion = 7.11;
// Documents before this version end their old table blocks without one for Arrays.
constexpr double ArraysBlockVersion = 3.2;
constexpr const char* NoTabsName = "noTabs";

// A stored edge and size in 32-bit wrap-around arithmetic: any pair of
// stored edges gives a size and comes back as the same edges, and a damaged
// rectangle cannot overflow.
std::int32_t Wrapped(std::int64_t value) {
  // For example, a left edge of 2147483640 with a width of 10 stores the right edge -2147483646;
  // the read subtracts the edges, wraps again and gets 10.
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

// Stored pointers and handles mean only nil (0) or not (1).
std::int32_t Handle(bool present) { return present ? 1 : 0; }

void PutZeros(ByteWriter& out, int count) {
  for (int i = 0; i < count; ++i) out.PutByte(0);
}

// --- the stored tab record

void WriteTableRecord(ByteWriter& out, const MultipleTableRec& q) {
  // The record has no field marks. ReadTableRecord finds its values by position alone, so a change
  // of order or size here needs the same change there and in StoredTableRecordSize.
  for (std::int32_t value :
       {q.ID, q.NR, q.NC, q.RowCount, q.ColCount, q.NExtra, q.LeftCol, q.TopRow, q.WH, q.WW})
    out.PutInt32(value);
  out.PutInt32(Handle(q.FirstLink != nullptr));
  out.PutInt32(0);  // ExtraLink
  out.PutShortString(q.Name, RecordNameCapacity);
  out.PutShortString(q.Description, RecordNameCapacity);
  out.PutInt32(q.NRInfo());
  out.PutInt32(Handle(!q.RowInfo.empty()));
  out.PutRect(q.SelRect);
  out.PutInt32(q.ECol);
  out.PutInt32(q.ERow);
  for (bool flag : {q.PrintSelected, q.HoldPrintSelected, q.ShowDescriptionHint, q.PrintDescription,
                    q.ShowMTRUncertainty})
    out.PutBool(flag);
  out.PutInt16(0);   // nousenow
  PutZeros(out, 4);  // ExtraTableB
  out.PutInt32(q.FirstR);
  out.PutInt32(q.LastR);
  out.PutDouble(q.DateTime);
  out.PutUInt32(q.TabColor);
  for (SmallInt value : {q.FirstRunVarNo, q.LastRunVarNo, q.MinArrayNumber, q.MaxArrayNumber})
    out.PutInt16(value);
  PutZeros(out, 12);  // ExtraI
}

// The fields of a stored record that a read applies.
struct StoredTableRecord {
  std::int32_t LeftCol = 1, TopRow = 1;
  std::string Name, Description;
  bool PrintDescription = false;
  std::int32_t FirstR = 1, LastR = 0;
  double DateTime = 0;
  std::uint32_t TabColor = ButtonFaceTColor;
  SmallInt FirstRunVarNo = 0, LastRunVarNo = 0;
};

StoredTableRecord ReadTableRecord(const std::vector<std::uint8_t>& bytes) {
  // The record gets a reader of its own, so the fields left unread at its end (the array numbers
  // and the spare bytes) do not move the document's position.
  ByteReader in(bytes);
  StoredTableRecord stored;
  for (int i = 0; i < 6; ++i) in.GetInt32();  // ID .. NExtra
  stored.LeftCol = in.GetInt32();
  stored.TopRow = in.GetInt32();
  for (int i = 0; i < 4; ++i) in.GetInt32();  // WH, WW, FirstLink, ExtraLink
  stored.Name = in.GetShortString(RecordNameCapacity);
  stored.Description = in.GetShortString(RecordNameCapacity);
  // Eight values, because the selection rectangle counts as four: NRInfo, the RowInfo mark, four
  // edges, ECol and ERow.
  for (int i = 0; i < 8; ++i) in.GetInt32();  // NRInfo .. ERow
  // Three flags come before PrintDescription and one after it; then follow the 2 and 4 unused
  // bytes that the writer fills with zeros.
  for (int i = 0; i < 3; ++i) in.GetByte();
  stored.PrintDescription = in.GetBool();
  in.GetByte();
  in.GetInt16();
  in.GetInt32();
  stored.FirstR = in.GetInt32();
  stored.LastR = in.GetInt32();
  stored.DateTime = in.GetDouble();
  stored.TabColor = in.GetUInt32();
  stored.FirstRunVarNo = in.GetInt16();
  stored.LastRunVarNo = in.GetInt16();
  return stored;
}

// The table just read (the last of the kind's list) takes the stored fields.
void ApplyTableRecord(TableForm& window, const StoredTableRecord& stored, double version) {
  window.TableName = stored.Name;
  window.Grid.LeftCol = stored.LeftCol;
  window.Grid.TopRow = stored.TopRow;
  // Taking the last entry works only straight after the block that made the table. ReadKind calls
  // this only when ReadBlock reported a table made, so the list is not empty.
  MultipleTableRec& q = *TableLists[window.TN].back();
  // One stored text serves two fields, depending on the version. The other field is cleared, so no
  // text from before the read stays in it.
  if (version >= RecordDescriptionVersion) {
    q.Description = stored.Description;
    q.CopyLookupName.clear();
    q.PrintDescription = stored.PrintDescription;
  } else {
    q.CopyLookupName = stored.Description;
    q.Description.clear();
  }
  q.TabColor = version >= RecordTabColorVersion ? stored.TabColor : ButtonFaceTColor;
  q.DateTime = stored.DateTime;
  window.MultipleTableRefresh();
  // The run range and variable numbers are set after the refresh, so that the stored values stand
  // whatever the refresh puts into the record.
  q.FirstR = stored.FirstR;
  q.LastR = stored.LastR;
  q.FirstRunVarNo = stored.FirstRunVarNo;
  q.LastRunVarNo = stored.LastRunVarNo;
  window.FirstVarNo = stored.FirstRunVarNo;
  window.LastVarNo = stored.LastRunVarNo;
  if (window.TN == ParametricKind) {
    // The table is the one shown: its run range is the live one.
    FirstRun = stored.FirstR;
    LastRun = stored.LastR;
  }
}

// --- the Integral column head

void WriteIntegralHead(ByteWriter& out, const TDataLink& link) {
  // The order must match ReadIntegralHead field by field, and the total must stay
  // StoredIntegralHeadSize, which the read uses to check that all heads fit.
  out.PutInt32(link.Column);
  out.PutInt32(link.VarNo);
  out.PutInt32(link.ColWidth);
  out.PutInt32(link.HoldColWidth);
  out.PutShortString(link.Title.substr(0, HeadTitleCapacity), HeadTitleCapacity);
  out.PutInt32(Handle(!link.Data.empty()));
  out.PutInt32(Handle(!link.TableConst.empty()));
  out.PutDecForm(link.LForm);
  out.PutInt32(Handle(link.Next != nullptr));
  out.PutInt32(0);  // CopyData
  out.PutInt32(0);  // CopyTableConst
  out.PutInt32(link.Mark);
  out.PutInt32(link.SizeData);
  out.PutInt32(link.SizeTableConst);
  out.PutInt32(link.BackColorIndex);
  out.PutBool(link.isStrVar);
  out.PutInt32(link.MaxColWidth);
  out.PutByte(link.theIncType);
  out.PutExtended(link.LastIntegralValue);
  // This is the one presence mark that the read uses: not 0 means the column kept a data copy per
  // tab, so the grid goes back on the tab control even with a single tab.
  out.PutInt32(Handle(!link.IntegralDataList.empty()));
  out.PutBool(link.Selected);
  out.PutInt32(link.VarNoCopy);
  out.PutBool(link.RepeatApplyChecked);
  out.PutInt32(link.RepeatApplyItemIndex);
  out.PutInt32(link.RepeatApplyRows);
  out.PutExtended(link.FirstValueField);
  out.PutExtended(link.IncorLastValueField);
  out.PutExtended(link.SumUncertainty);
  out.PutInt32(link.LastSumRow);
  out.PutExtended(link.LastSum);
  out.PutInt32(link.UncertaintyPos);
  out.PutInt32(Handle(!link.UncertData.empty()));
}

// The column takes the stored head; its values, flags and run copies are
// emptied.  True when the column had kept one data copy per tab.
bool ReadIntegralHead(ByteReader& in, TDataLink& link) {
  link.Column = in.GetInt32();
  link.VarNo = in.GetInt32();
  link.ColWidth = in.GetInt32();
  link.HoldColWidth = in.GetInt32();
  link.Title = in.GetShortString(HeadTitleCapacity);
  in.GetInt32();
  in.GetInt32();
  link.LForm = in.GetDecForm();
  for (int i = 0; i < 3; ++i) in.GetInt32();  // Next, CopyData, CopyTableConst
  link.Mark = in.GetInt32();
  link.SizeData = in.GetInt32();
  link.SizeTableConst = in.GetInt32();
  link.BackColorIndex = in.GetInt32();
  link.isStrVar = in.GetBool();
  link.MaxColWidth = in.GetInt32();
  const std::uint8_t incType = in.GetByte();
  // A byte beyond the last known type becomes LastValue, so no value outside the enumeration gets
  // into the column.
  link.theIncType = incType <= LastValuelog ? static_cast<IncType>(incType) : LastValue;
  link.LastIntegralValue = in.GetExtended();
  const bool copies = in.GetInt32() != 0;
  link.Selected = in.GetBool();
  link.VarNoCopy = in.GetInt32();
  link.RepeatApplyChecked = in.GetBool();
  link.RepeatApplyItemIndex = in.GetInt32();
  link.RepeatApplyRows = in.GetInt32();
  link.FirstValueField = in.GetExtended();
  link.IncorLastValueField = in.GetExtended();
  link.SumUncertainty = in.GetExtended();
  link.LastSumRow = in.GetInt32();
  link.LastSum = in.GetExtended();
  link.UncertaintyPos = in.GetInt32();
  in.GetInt32();  // UncertData
  link.Data.clear();
  link.TableConst.clear();
  link.IntegralDataList.clear();
  link.UncertData.clear();
  link.Equation.clear();
  return copies;
}

// --- writing

void WriteRecordedKind(ByteWriter& out, TableForm& window, bool renumber) {
  auto& list = TableLists[window.TN];
  window.MultipleTableRefresh();
  // The loop below shows each table in turn, because WriteTableBlock is given only the window's
  // number. The table shown before is remembered here and shown again at the end.
  const std::int32_t shown = window.MultipleTableID;
  out.PutInt32(static_cast<std::int32_t>(list.size()));
  // The 1 tells ReadKind that a tab record stands before each block.
  out.PutByte(1);
  out.PutInt32(shown);
  for (std::size_t i = 1; i <= list.size(); ++i) {
    // Tables are shown by number from 1, while the list counts from 0.
    window.ShowTable(static_cast<std::int32_t>(i));
    WriteTableRecord(out, *list[i - 1]);
    WriteTableBlock(out, window.WindowNo(), renumber, false);
  }
  window.ShowTable(shown);
}

void WriteIntegralKind(ByteWriter& out, TableForm& window) {
  const bool onTabs = !window.Tabs.empty();
  // A window without tabs is written as one tab named by NoTabsName, so both forms have the same
  // layout. The read drops that name again when no column had kept copies.
  const auto count = onTabs ? static_cast<std::int32_t>(window.Tabs.size()) : 1;
  out.PutInt32(count);
  out.PutByte(0);
  out.PutInt32(1);
  const std::int32_t nc = std::max(TableNC[IntegralKind], 0);
  out.PutInt32(nc);
  out.PutInt32(TableNR[IntegralKind]);
  out.PutRect({window.WindowLeft, window.WindowTop,
               Wrapped(std::int64_t{window.WindowLeft} + window.WindowWidth),
               Wrapped(std::int64_t{window.WindowTop} + window.WindowHeight)});
  for (std::int32_t t = 0; t < count; ++t)
    out.PutShortString(onTabs ? window.Tabs[t] : NoTabsName, TabNameCapacity);
  const TDataLink* link = window.FirstDataLink;
  // Exactly nc heads are written, because the read relies on the stored count. If the list of
  // columns is shorter, empty heads fill the rest.
  for (std::int32_t c = 0; c < nc; ++c) {
    WriteIntegralHead(out, link ? *link : TDataLink{});
    if (link) link = link->Next;
  }
  const std::int32_t shownTab = window.TabIndex;
  for (std::int32_t t = 0; t < count; ++t) {
    if (onTabs) {
      // Setting TabIndex alone is not enough: the change handler is called each time so that the
      // window follows the tab before its block is written.
      window.TabIndex = t;
      window.TabControl1Change();
    }
    WriteTableBlock(out, window.WindowNo(), false, false);
  }
  // The tab is shown again only when the old index is a real one; -1, for instance, is left alone.
  if (onTabs && shownTab >= 0 && shownTab < count) {
    window.TabIndex = shownTab;
    window.TabControl1Change();
  }
}

void WriteKind(ByteWriter& out, int kind, bool renumber) {
  TableForm* window = TableWindows[kind];
  // A kind without a window is only the count 0; ReadKind returns after it and expects no flag or
  // tab number.
  if (!window) return out.PutInt32(0);
  if (kind == IntegralKind) return WriteIntegralKind(out, *window);
  if (kind != ArraysKind && !TableLists[kind].empty())
    return WriteRecordedKind(out, *window, renumber);
  // Arrays, and a kind whose list is empty, are stored as a single table without a record: count
  // 1, flag 0, tab 1, then the block.
  out.PutInt32(1);
  out.PutByte(0);
  out.PutInt32(1);
  WriteTableBlock(out, window->WindowNo(), renumber, false);
}

// Every column list of the Parametric window: the tabs' and, without
// tabs, the shown one.
template <class Visit>
void ForEachParametricColumn(Visit visit) {
  const TableForm* window = TableWindows[ParametricKind];
  if (!window) return;
  bool shownVisited = false;
  for (const auto& record : TableLists[ParametricKind]) {
    // The window's own list is normally one of the tabs' lists, seen by its equal first link.
    // Without this test its columns would be visited twice, and ParametricTableVariables would
    // name their variables twice.
    shownVisited = shownVisited || record->FirstLink == window->FirstDataLink;
    for (TDataLink* link = record->FirstLink; link; link = link->Next) visit(*link);
  }
  if (!shownVisited)
    for (TDataLink* link = window->FirstDataLink; link; link = link->Next) visit(*link);
}

// --- reading

SectionResult Damaged(std::size_t offset) { return SectionDamaged(SectionName, offset); }

// The read after a table block: a block cut short is damage at the end of
// the file; a block that set its own error stops with that error.
bool BlockFailed(ByteReader& in, SectionResult& result) {
  // The cut-short test comes first, and clears any error the block set on the way, so that the
  // damage is what gets reported.
  if (in.Failed()) {
    ErrorState = 0;
    result = Damaged(in.Size());
    return true;
  }
  if (ErrorState > 0) {
    result = Damaged(in.Position());
    return true;
  }
  return false;
}

std::int16_t PeekColumnCount(const ByteReader& in) {
  if (in.Remaining() < 2) return 0;
  // The count is low byte first and signed, and the reader does not move: the bytes FF FF give -1.
  const std::uint8_t* at = in.Data() + in.Position();
  return static_cast<std::int16_t>(at[0] | (at[1] << 8));
}

// Reads one block into the kind's window; false (with result) when the
// read must stop.  made: the block made a new table.
bool ReadBlock(ByteReader& in, int kind, double version, bool& made, SectionResult& result) {
  // The position, column count and list size must be taken before the block is read, since the
  // read moves the reader and may add a table.
  const std::size_t at = in.Position();
  const std::int16_t columns = PeekColumnCount(in);
  const std::size_t tablesBefore = TableLists[kind].size();
  ReadTableBlock(in, TableKindToWindowNo(kind), nullptr, version);
  if (BlockFailed(in, result)) return false;
  // For Arrays a list that is not empty is enough; for the other kinds the list must have grown.
  // Integral is spared the check that follows, because ReadIntegralWindow has already made its
  // window.
  made = columns != 0 && TableWindows[kind] &&
         (kind == ArraysKind ? !TableLists[kind].empty() : TableLists[kind].size() > tablesBefore);
  // A Parametric set-up that found no variable for a column leaves the
  // block unread: what follows cannot be read either.
  if (columns != 0 && !made && kind != IntegralKind) {
    // The offset is the block's start, not the present position, since that is where the trouble
    // lies.
    result = Damaged(at);
    return false;
  }
  return true;
}

const char* DefaultTableName(int kind) {
  switch (kind) {
    case ParametricKind: return "Table 1";
    case LookupKind: return "Lookup 1";
    case ArraysKind: return "Main";
    default: return "Integral Table";
  }
}

void NameUnrecordedTable(TableForm& window) {
  window.TableName = DefaultTableName(window.TN);
  // The Arrays window also shows its name on the first tab, so both are set together.
  if (window.TN == ArraysKind && !window.Tabs.empty()) window.Tabs[0] = window.TableName;
  window.MultipleTableRefresh();
}

// The Integral window made afresh from the stored counts, bounds, tab names
// and column heads.  onTabs: the grid lies on the tab control.
bool ReadIntegralWindow(ByteReader& in, std::int32_t count, bool& onTabs, SectionResult& result) {
  const std::size_t start = in.Position();
  // 24 bytes are the two counts and the four edges of the bounds.
  if (in.Remaining() < 24) {
    result = Damaged(in.Size());
    return false;
  }
  const std::int32_t nc = in.GetInt32();
  const std::int32_t nr = in.GetInt32();
  const TRect bounds = in.GetRect();
  const std::size_t heads = static_cast<std::size_t>(std::max(nc, 0)) * StoredIntegralHeadSize;
  // All counts are checked before the old window is destroyed, so a section refused here leaves
  // that window alone. Rows are limited by division: with 4400 bytes left and 4 columns, 4400 / 11
  // / 4 allows 100 rows. With no columns the divisor is 1, which avoids a division by zero.
  if (nc < 0 || nc > MaxBlockColumns || nr < 0 ||
      static_cast<std::size_t>(count) * TabNameSize + heads > in.Remaining() ||
      static_cast<std::size_t>(nr) >
          in.Remaining() / BytesPerStoredCell / static_cast<std::size_t>(std::max(nc, 1))) {
    result = Damaged(start);
    return false;
  }
  DestroyTableWindow(IntegralKind);
  // CreateTableWindow takes no arguments, so the counts and the kind must be in these globals
  // before the call.
  TableNC[IntegralKind] = nc;
  TableNR[IntegralKind] = nr;
  NewTableKind = IntegralKind;
  TableForm* window = CreateTableWindow();
  if (!window || ErrorState > 0) {
    result = Damaged(start);
    return false;
  }
  window->WindowLeft = bounds.Left;
  window->WindowTop = bounds.Top;
  window->WindowWidth = Wrapped(std::int64_t{bounds.Right} - bounds.Left);
  window->WindowHeight = Wrapped(std::int64_t{bounds.Bottom} - bounds.Top);
  window->Tabs.clear();
  for (std::int32_t t = 0; t < count; ++t)
    window->Tabs.push_back(in.GetShortString(TabNameCapacity));
  bool copies = false;
  // ReadIntegralHead must stay on the left of the or: on the right it would be skipped once copies
  // is true, and the remaining heads would be left unread and taken for table blocks.
  for (TDataLink* link = window->FirstDataLink; link; link = link->Next)
    copies = ReadIntegralHead(in, *link) || copies;
  // One tab with kept copies still belongs on the tab control; one tab without them is the form
  // that has no tabs.
  onTabs = copies || count > 1;
  if (!onTabs) window->Tabs.clear();
  return true;
}

SectionResult ReadKind(ByteReader& in, int kind, double version) {
  const std::size_t start = in.Position();
  if (in.Remaining() < 4) return Damaged(in.Size());
  const std::int32_t count = in.GetInt32();
  if (count == 0) return SectionRead();
  if (kind == IntegralKind && version < IntegralSectionVersion) return SectionRead();
  if (count < 0 || in.Remaining() < 5) return Damaged(start);
  const bool withRecords = in.GetByte() != 0;
  std::int32_t current = in.GetInt32();
  // The fewest bytes one table can take. An Integral table needs 2 + 256 = 258, so 1000 bytes left
  // allow a count of 3 at most, and a damaged count cannot start a long loop.
  const std::size_t perTable = SmallestBlock + (withRecords ? StoredTableRecordSize : 0) +
                               (kind == IntegralKind ? TabNameSize : 0);
  if (static_cast<std::size_t>(count) > in.Remaining() / perTable) return Damaged(start);
  SectionResult result;
  bool onTabs = false;
  if (kind == IntegralKind && !ReadIntegralWindow(in, count, onTabs, result)) return result;
  for (std::int32_t i = 1; i <= count; ++i) {
    // The record stands before its block but belongs to a table that the block has yet to make, so
    // its bytes are held until then.
    std::vector<std::uint8_t> record;
    if (withRecords) {
      record.resize(StoredTableRecordSize);
      for (std::uint8_t& byte : record) byte = in.GetByte();
    }
    bool made = false;
    if (!ReadBlock(in, kind, version, made, result)) return result;
    TableForm* window = TableWindows[kind];
    if (!window) continue;
    if (kind == IntegralKind) {
      window->TableName = DefaultTableName(kind);
      if (onTabs) KeepIntegralRunCopy();  // the copies hold the tabs in order
    } else if (!made) {
      // A block with no columns made no table. Its record has been taken from the buffer and is
      // dropped, so that it does not overwrite the table before it.
      continue;
    } else if (withRecords) {
      ApplyTableRecord(*window, ReadTableRecord(record), version);
    } else {
      NameUnrecordedTable(*window);
    }
  }
  TableForm* window = TableWindows[kind];
  if (!window) return SectionRead();
  const auto tabs = static_cast<std::int32_t>(kind == IntegralKind ? window->Tabs.size()
                                                                   : TableLists[kind].size());
  // A stored tab number outside the range moves to the nearest tab: 7 of 3 becomes 3, and 0
  // becomes 1. The inner max keeps the upper bound at 1 or more, as std::clamp needs bounds in
  // order.
  current = std::clamp(current, 1, std::max(tabs, 1));
  window->TabIndex = current - 1;
  window->TabControl1Change();
  return SectionRead();
}

// --- the string list

// Ids of this run by upper-case text, the first id of each text.
class CaselessPool {
 public:
  CaselessPool() {
    // Ids count from 1, so the text at index 0 has id 1. emplace keeps an entry that exists, which
    // is why the first id of a text wins.
    for (std::size_t i = 0; i < StringValues.size(); ++i)
      ids_.emplace(UpperCase(StringValues[i]), static_cast<std::int32_t>(i) + 1);
  }
  std::int32_t Id(const std::string& text) {
    // The key is made from the same 255 characters that are interned, so long texts that differ
    // only after them share one id.
    const std::string key = UpperCase(text.substr(0, 255));
    if (const auto found = ids_.find(key); found != ids_.end()) return found->second;
    const std::int32_t id = InternString(text.substr(0, 255));
    // The new id is recorded at once, so a later line that differs only in case gets the same id:
    // "Water" and then "WATER" give one id.
    ids_.emplace(key, id);
    return id;
  }

 private:
  std::unordered_map<std::string, std::int32_t> ids_;
};

std::vector<std::int32_t> LineIds(const std::vector<std::string>& lines) {
  CaselessPool pool;
  std::vector<std::int32_t> ids;
  ids.reserve(lines.size());
  // The result keeps one id per line, repeated lines included, because the cells refer to lines by
  // their number.
  for (const std::string& line : lines) ids.push_back(pool.Id(line));
  return ids;
}

std::vector<std::string> ListLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t from = 0;
  // An empty line in the middle is kept, since dropping it would shift the numbers of all later
  // lines; a final CR LF adds no line. "a", CR LF, CR LF, "b" gives three lines, the second empty.
  while (from < text.size()) {
    const std::size_t end = text.find("\r\n", from);
    if (end == std::string::npos) {
      lines.push_back(text.substr(from));
      break;
    }
    lines.push_back(text.substr(from, end - from));
    from = end + 2;
  }
  return lines;
}

void RemapCells(TDataLink& link, std::int32_t nr, const std::vector<std::int32_t>& ids) {
  // Replaces line numbers by ids. With the ids 12 and 5, a cell holding 2 becomes 5, while 0, a
  // negative value or 3 stays as it is. It must run only once over a column: a second pass would
  // take the new ids for line numbers.
  for (std::int32_t r = 1; r <= nr && r < static_cast<std::int32_t>(link.Data.size()); ++r) {
    const Extended d = link.Data[r];
    // Written as a negated comparison so that a cell that is not a number is passed over as well.
    // The upper test keeps the rounded number within the list.
    if (!(d > 0) || d > static_cast<Extended>(ids.size())) continue;
    const long k = std::lround(static_cast<double>(d));
    // A small fraction such as 0.4 rounds to 0 and names no line, so the cell keeps its value.
    if (k >= 1) link.Data[r] = ids[static_cast<std::size_t>(k - 1)];
  }
}

void RemapWithIds(int kind, const std::vector<std::int32_t>& ids) {
  TableForm* window = TableWindows[kind];
  if (!window || ids.empty() || !window->FirstDataLink) return;
  const std::int32_t nr = TableNR[kind];
  for (TDataLink* link = window->FirstDataLink; link; link = link->Next) {
    if (kind == ParametricKind) {
      // The variable number is checked before it is used as an index. A column that fails ends the
      // pass, and the columns before it stay remapped.
      if (!MainBlock || link->VarNo < 1 || link->VarNo > MainBlock->NVars) {
        PlaySoundNumber(FormatInfo.Sounds[UnexpectedEventSound]);
        return;
      }
      // A Parametric column holds strings when its variable does; for another kind the column's
      // own display style decides.
      if (MainBlock->Variable[link->VarNo]->isStringVar) RemapCells(*link, nr, ids);
    } else if (link->LForm.Style == StrVar) {
      link->isStrVar = true;
      RemapCells(*link, nr, ids);
    }
  }
}

}  // namespace

std::vector<int> ParametricTableVariables() {
  std::vector<int> variables;
  // The numbers come tab by tab in column order, and a variable that stands in two tabs appears
  // twice.
  ForEachParametricColumn([&](TDataLink& link) { variables.push_back(link.VarNo); });
  return variables;
}

void WriteTableWindowsSection(ByteWriter& out, const VariableRenumbering& renumbering) {
  const bool renumber = renumbering.Active();
  // The new numbers are put in VarNoCopy only while the section is written, so VarNo and the open
  // model do not change. They are set back to 0 afterwards. Only the Parametric blocks are written
  // with them.
  if (renumber)
    ForEachParametricColumn([&](TDataLink& link) { link.VarNoCopy = renumbering.Map(link.VarNo); });
  for (int kind = ParametricKind; kind <= IntegralKind; ++kind)
    WriteKind(out, kind, renumber && kind == ParametricKind);
  if (renumber) ForEachParametricColumn([](TDataLink& link) { link.VarNoCopy = 0; });
}

SectionResult ReadTableWindowsSection(ByteReader& in, double version) {
  for (int kind = ParametricKind; kind <= IntegralKind; ++kind) {
    const SectionResult result = ReadKind(in, kind, version);
    if (!result) return result;
  }
  return SectionRead();
}

SectionResult ReadOldTableBlocks(ByteReader& in, double version) {
  // The old form is just the blocks one after another, with no counts, flags or records, and none
  // for Integral. Each table made therefore gets its default name.
  for (int kind = ParametricKind; kind <= ArraysKind; ++kind) {
    if (kind == ArraysKind && version < ArraysBlockVersion) break;
    bool made = false;
    SectionResult result;
    if (!ReadBlock(in, kind, version, made, result)) return result;
    if (made) NameUnrecordedTable(*TableWindows[kind]);
  }
  return SectionRead();
}

SectionResult ReadStringListSection(ByteReader& in, double version) {
  // Old drop-down lists hold ids of the writer's pool: line k of the list
  // must become id k again.
  if (version < 4.815 && DiagramDropDownsFromStringList) EmptyStringPool();
  const char* const section = "string list";
  const std::size_t start = in.Position();
  if (in.Remaining() < 4) return SectionDamaged(section, in.Size());
  const std::int32_t n = in.GetInt32();
  if (n < 0 || static_cast<std::size_t>(n) > in.Remaining()) return SectionDamaged(section, start);
  if (n == 0) return SectionRead();
  std::string text(static_cast<std::size_t>(n), '\0');
  for (char& c : text) c = static_cast<char>(in.GetByte());
  // The text ends at its first zero byte. When there is none, find gives the largest size_t and
  // min keeps the whole length.
  text.resize(std::min(text.size(), text.find('\0')));
  // The ids are worked out once and used for both kinds, so the same line gives the same id in
  // each.
  const std::vector<std::int32_t> ids = LineIds(ListLines(text));
  RemapWithIds(ParametricKind, ids);
  RemapWithIds(LookupKind, ids);
  return SectionRead();
}

void WriteStringListSection(ByteWriter& out) {
  // The list is written as one zero byte. The read cuts the text there, finds no lines and so has
  // no ids, and RemapWithIds then leaves the cells as they are.
  out.PutInt32(1);
  out.PutByte(0);
}

void RemapTableStringIds(int kind, const std::vector<std::string>& lines) {
  // Checked before LineIds is called, because that would add the lines to the string pool even
  // with no table to use them.
  if (!TableWindows[kind] || lines.empty()) return;
  RemapWithIds(kind, LineIds(lines));
}

}  // namespace zol
