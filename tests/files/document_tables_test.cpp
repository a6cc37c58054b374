// The tables of a model document: the table windows section, the single
// blocks of old documents, the string list, the round trip of a document
// with every kind of table, the purge and damaged documents.
#include "files/document_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <random>

#include "compiler/model_reset.h"
#include "core/equations_text.h"
#include "core/error_state.h"
#include "core/global_reset.h"
#include "core/message_ids.h"
#include "core/program_flags.h"
#include "core/settings.h"
#include "core/sounds.h"
#include "core/string_pool.h"
#include "core/window_places.h"
#include "files/document_diagram_windows.h"
#include "files/document_reader.h"
#include "files/document_variables.h"
#include "files/document_window_positions.h"
#include "files/document_writer.h"
#include "tables/integral_run_tabs.h"
#include "tables/table_block.h"
#include "tables/table_run_settings.h"
#include "tables/table_windows.h"
#include "tests/files/document_bytes.h"
#include "tests/support/recording_window_places.h"
#include "tests/support/fixture.h"
#include "tests/tables/table_fixture.h"

namespace zol {
namespace {

using test::AddMainVariable;
using test::Hex;
using test::MakeLookupTable;
using test::MakeParametricTable;

// Builds tables of the four kinds in the globals TableWindows and TableLists, writes them as one
// section or a whole document, clears the state and reads the bytes back. The byte checks pin the
// stored layout, and the checks after a read pin the rebuilt tables. Section and ReadSection
// handle the table windows section alone, while Open resets everything and reads a whole document.
// Variables and strings get their numbers in the order they are added, so the order of steps in
// the Make functions is part of what the tests expect. The damage test starts from the same stored
// document that the round trip test compares with.
constexpr auto Column = test::TableColumn;
constexpr auto Enter = test::EnterColumn;

std::vector<std::uint8_t> Section() {
  ByteWriter out;
  WriteTableWindowsSection(out, VariableRenumbering{});
  return out.Bytes();
}

// Destroys the windows of all four kinds first, so whatever a test finds afterwards came from the
// bytes. The string pool and the variables are left alone, which lets stored string ids and
// variable numbers still resolve.
SectionResult ReadSection(const std::vector<std::uint8_t>& bytes, double version = 10.0) {
  for (int kind = ParametricKind; kind <= IntegralKind; ++kind) DestroyTableWindow(kind);
  ByteReader in(bytes);
  return ReadTableWindowsSection(in, version);
}

// Copies the four bytes because the offsets are not aligned for an Int32. The caller must leave at
// least four bytes after the offset.
std::int32_t Int32At(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  std::int32_t value = 0;
  std::memcpy(&value, &bytes[at], 4);
  return value;
}

// Takes the tab number counted from 1, while the list itself counts from 0. The table must exist,
// as nothing is checked here.
MultipleTableRec& Record(int kind, std::size_t n) { return *TableLists[kind][n - 1]; }

// Three Parametric tabs, the second shown; "Run B" holds a string column and
// row information.
void MakeParametricTabs() {
  // Added in this order to get the numbers 1, 2 and 3, which the stored variable range of "Run B"
  // and the checks after a read rely on.
  const SmallInt x = static_cast<SmallInt>(AddMainVariable("X"));
  const SmallInt y = static_cast<SmallInt>(AddMainVariable("Y"));
  const SmallInt s = static_cast<SmallInt>(AddMainVariable("S$", "", {StrVar, 4}));
  Enter(MakeParametricTable(3, {x, y}, "Table 1"), 1, {1, 2, 3});
  TableForm& b = MakeParametricTable(2, {x, s}, "Run B");
  // A string cell holds the pool id of its text as a number, not the text.
  Enter(b, 2,
        {static_cast<Extended>(InternString("Water")), static_cast<Extended>(InternString("Air"))});
  b.RowInfo[1].Border = true;
  b.RowInfo[2].ColorNo = 3;
  // FirstRun and LastRun are globals that describe the table on show, so they are set while "Run
  // B" is current. Its record later holds 2 to 2, whereas "Table 1" keeps 1 to 3.
  FirstRun = 2;
  LastRun = 2;
  b.FirstVarNo = x;
  b.LastVarNo = s;
  b.MultipleTableRefresh();
  MakeParametricTable(4, {y}, "Run C");
  for (std::size_t n = 1; n <= 3; ++n) {
    Record(ParametricKind, n).Description = "about " + std::to_string(n);
    // The quarter is exact in binary, so the stored date can be compared for equality: tab 1 gets
    // 46001.25.
    Record(ParametricKind, n).DateTime = 46000.25 + static_cast<double>(n);
    // Only the third tab has a colour of its own, so a version that skips the colour field can be
    // told from one that reads it.
    Record(ParametricKind, n).TabColor = n == 3 ? 0x00FF00 : ButtonFaceTColor;
  }
  // "Run C" was made last and would otherwise be on show; the section head is expected to name tab
  // 2.
  TableWindows[ParametricKind]->ShowTable(2);
}

void MakeLookupTabs() {
  TableForm& first = MakeLookupTable(2, 2, "Steam");
  Column(first, 1).Title = "T\r[C]";
  Enter(first, 1, {0, 100});
  Enter(first, 2, {10, 30});
  TableForm& second = MakeLookupTable(1, 1, "Names");
  // This column belongs to no variable, so its string form is what marks its numbers as pool ids.
  Column(second, 1).LForm = {StrVar, 0};
  Enter(second, 1, {static_cast<Extended>(InternString("Air"))});
}

void MakeArraysMain() {
  // The size of the next table is passed in globals: three rows and one column, to be set before
  // NewTable is called.
  TableNR[ArraysKind] = 3;
  TableNC[ArraysKind] = 1;
  TableForm& arrays = NewTable(ArraysKind);
  Column(arrays, 1).Title = "A[i]";
  Enter(arrays, 1, {5, 6, 7});
  arrays.TableName = "Main";
  arrays.MultipleTableRefresh();
}

// Two runs of two columns, shown on two tabs as a table run leaves them.
void MakeIntegralTabs() {
  TableNC[IntegralKind] = 2;
  TableNR[IntegralKind] = 3;
  NewTableKind = IntegralKind;
  TableForm& integral = *CreateTableWindow();
  Column(integral, 1).Title = "t";
  Column(integral, 2).Title = "x";
  Column(integral, 2).theIncType = Increment;
  // The run copies are started once, then each pass fills the same two columns and keeps a copy of
  // them. The tabs are made only after both copies exist.
  StartIntegralRunCopies();
  for (int run = 1; run <= 2; ++run) {
    Enter(integral, 1, {0, 1, 2});
    // Run 1 gives 0, 1.5, 3 and run 2 gives 0, 3, 6, so the last row tells which run is shown.
    Enter(integral, 2, {0, 1.5L * run, 3.0L * run});
    KeepIntegralRunCopy();
  }
  ShowIntegralRunTabs(1, 2, false);
}

TEST(DocumentTables, ParametricTabsAreStoredWithTheirRecords) {
  MakeParametricTabs();
  const std::vector<std::uint8_t> bytes = Section();
  // A table count of 3, one byte, then the number of the shown tab, 2. These nine bytes put the
  // first record at offset 9.
  EXPECT_EQ(Hex(bytes, 0, 9), "03 00 00 00 01 02 00 00 00");
  const std::size_t record = 9;
  EXPECT_EQ(Hex(bytes, record + 48, 8), "07 54 61 62 6C 65 20 31");   // "Table 1"
  EXPECT_EQ(Hex(bytes, record + 304, 8), "07 61 62 6F 75 74 20 31");  // "about 1"
  EXPECT_EQ(Int32At(bytes, record + 603), 1);
  EXPECT_EQ(Int32At(bytes, record + 607), 3);
  double dateTime = 0;
  std::memcpy(&dateTime, &bytes[record + 611], 8);
  EXPECT_EQ(dateTime, 46001.25);
  // ButtonFaceTColor with its low byte first.
  EXPECT_EQ(Hex(bytes, record + 619, 4), "0F 00 00 FF");
  EXPECT_EQ(Hex(bytes, record + 631, 12), "00 00 00 00 00 00 00 00 00 00 00 00");
  // "Run B": its run variables, and its pointers stored as 0 (nil) or 1.
  const std::string runB = "\x05Run B";
  // Each record is followed by a block whose size depends on the table, so the second record is
  // found by its name, length byte included. The name lies 48 bytes into the record, which gives
  // the record's start.
  const auto named = std::search(bytes.begin(), bytes.end(), runB.begin(), runB.end());
  ASSERT_NE(named, bytes.end());
  const auto second = static_cast<std::size_t>(named - bytes.begin()) - 48;
  EXPECT_EQ(Int32At(bytes, second + 603), 2);
  EXPECT_EQ(Int32At(bytes, second + 607), 2);
  EXPECT_EQ(Hex(bytes, second + 623, 4), "01 00 03 00");  // X to S$
  EXPECT_EQ(Int32At(bytes, second + 40), 1);              // FirstLink
  EXPECT_EQ(Int32At(bytes, second + 44), 0);              // ExtraLink
  EXPECT_EQ(Int32At(bytes, second + 564), 1);             // RowInfoPtr
  // The shown table is shown again after the write.
  EXPECT_EQ(TableWindows[ParametricKind]->MultipleTableID, 2);
  // The write goes through all three tables, yet the run range must end up as that of the shown
  // one.
  EXPECT_EQ(FirstRun, 2);

  ASSERT_TRUE(ReadSection(bytes));
  const TableForm& read = *TableWindows[ParametricKind];
  ASSERT_EQ(TableLists[ParametricKind].size(), 3U);
  EXPECT_EQ(read.MultipleTableID, 2);
  EXPECT_EQ(read.Tabs, (std::vector<std::string>{"Table 1", "Run B", "Run C"}));
  EXPECT_EQ(FirstRun, 2);
  EXPECT_EQ(LastRun, 2);
  // X is variable 1 and S$ is variable 3.
  EXPECT_EQ(read.FirstVarNo, 1);
  EXPECT_EQ(read.LastVarNo, 3);
  for (std::size_t n = 1; n <= 3; ++n) {
    SCOPED_TRACE(n);
    const MultipleTableRec& q = Record(ParametricKind, n);
    EXPECT_EQ(q.Description, "about " + std::to_string(n));
    EXPECT_EQ(q.DateTime, 46000.25 + static_cast<double>(n));
    EXPECT_EQ(q.TabColor, n == 3 ? 0x00FF00U : ButtonFaceTColor);
  }
  // No range was set for these two tabs, so the last run is their row count, 3 and 4.
  EXPECT_EQ(Record(ParametricKind, 1).LastR, 3);
  EXPECT_EQ(Record(ParametricKind, 3).LastR, 4);
  EXPECT_EQ(GetPoolString(static_cast<std::int32_t>(Column(*TableWindows[1], 2).Data[2])), "Air");
  EXPECT_TRUE(read.RowInfo[1].Border);
  EXPECT_EQ(read.RowInfo[2].ColorNo, 3);
}

TEST(DocumentTables, HeadsOfTheOtherKinds) {
  // With no tables the section is four counts of zero, one per kind, four bytes each.
  EXPECT_EQ(Hex(Section(), 0, 16), "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00");

  // A Lookup window without a list.
  MakeLookupTable(1, 1, "L");
  Record(LookupKind, 1).FirstLink = nullptr;  // the window keeps the columns
  TableLists[LookupKind].clear();
  std::vector<std::uint8_t> bytes = Section();
  // The Lookup part starts at 4, after the empty Parametric count. A window counts as one table
  // even without a list.
  EXPECT_EQ(Hex(bytes, 4, 9), "01 00 00 00 00 01 00 00 00");
  ASSERT_TRUE(ReadSection(bytes));
  // The name "L" does not come back; the table gets the default name.
  EXPECT_EQ(TableWindows[LookupKind]->TableName, "Lookup 1");

  // Arrays: only "Main"; without it an empty block.
  DestroyTableWindow(LookupKind);
  TableNR[ArraysKind] = 1;
  TableNC[ArraysKind] = 1;
  NewTable(ArraysKind).TableName = "Other";
  TableWindows[ArraysKind]->MultipleTableRefresh();
  // The Arrays part follows two empty counts, so it starts at 8. After its nine-byte head the last
  // two zeros begin the empty block.
  EXPECT_EQ(Hex(Section(), 8, 11), "01 00 00 00 00 01 00 00 00 00 00");
  MakeArraysMain();
  bytes = Section();
  EXPECT_EQ(Hex(bytes, 8, 9), "01 00 00 00 00 01 00 00 00");
  ASSERT_TRUE(ReadSection(bytes));
  // "Other" is still in the list when the section is written but is left out of it.
  EXPECT_EQ(TableLists[ArraysKind].size(), 1U);
  EXPECT_EQ(TableWindows[ArraysKind]->Tabs, std::vector<std::string>{"Main"});
  EXPECT_EQ(Column(*TableWindows[ArraysKind], 1).Data[3], 7);
}

TEST(DocumentTables, IntegralTabsWithHeads) {
  MakeIntegralTabs();
  TableForm& integral = *TableWindows[IntegralKind];
  Column(integral, 2).LForm = {FixedDecimal, 3};
  Column(integral, 2).VarNoCopy = 9;
  integral.WindowLeft = 30;
  integral.WindowTop = 40;
  integral.WindowWidth = 300;
  integral.WindowHeight = 200;
  const std::vector<std::uint8_t> bytes = Section();
  // Three empty counts of four bytes come before the Integral part.
  const std::size_t head = 12;
  EXPECT_EQ(Hex(bytes, head, 9), "02 00 00 00 00 01 00 00 00");
  EXPECT_EQ(Int32At(bytes, head + 9), 2);   // NC
  EXPECT_EQ(Int32At(bytes, head + 13), 3);  // NR
  EXPECT_EQ(Int32At(bytes, head + 17), 30);
  // The window is stored by its edges, not its size: top 40 plus height 200 gives 240.
  EXPECT_EQ(Int32At(bytes, head + 29), 240);  // bottom
  // The head is followed by the two sizes and four edges, six Int32 values in all: 9 + 24 = 33.
  const std::size_t names = head + 33;
  EXPECT_EQ(Hex(bytes, names, 6), "05 52 75 6E 20 31");  // "Run 1"
  EXPECT_EQ(Hex(bytes, names + 256, 6), "05 52 75 6E 20 32");
  // Each tab name takes 256 bytes, so two names fill 512; the first column's record of 172 bytes
  // comes next.
  const std::size_t column2 = names + 512 + 172;
  EXPECT_EQ(Hex(bytes, column2 + 16, 2), "01 78");     // shortTitle "x"
  EXPECT_EQ(Hex(bytes, column2 + 55, 3), "01 03 00");  // LForm
  EXPECT_EQ(bytes[column2 + 91], Increment);
  EXPECT_EQ(Int32At(bytes, column2 + 107), 9);  // VarNoCopy
  // These fields hold pointers in memory. Only 0 or 1 may reach the file, or the same tables would
  // give different bytes in each run.
  for (std::size_t handle : {47, 51, 58, 62, 66, 168})
    EXPECT_LE(Int32At(bytes, column2 + handle), 1) << handle;
  EXPECT_EQ(Int32At(bytes, column2 + 102), 1);  // one data copy per tab
  EXPECT_EQ(Int32At(bytes, column2 + 164), NoUncertainty);

  ASSERT_TRUE(ReadSection(bytes));
  TableForm& read = *TableWindows[IntegralKind];
  EXPECT_EQ(read.Tabs, (std::vector<std::string>{"Run 1", "Run 2"}));
  EXPECT_EQ(read.TabIndex, 0);
  const TDataLink& x = Column(read, 2);
  EXPECT_EQ(x.Title, "x");
  EXPECT_EQ(x.LForm, (DecForm{FixedDecimal, 3}));
  EXPECT_EQ(x.VarNoCopy, 9);
  EXPECT_EQ(read.WindowTop, 40);
  EXPECT_EQ(read.WindowHeight, 200);
  ASSERT_EQ(x.IntegralDataList.size(), 2U);
  // Second run, third row: 3.0 * 2 = 6. Rows count from 1, the copies from 0.
  EXPECT_EQ(x.IntegralDataList[1][3], 6);
  EXPECT_EQ(x.Data[3], 3);  // the first tab is shown
}

TEST(DocumentTables, OlderVersions) {
  MakeParametricTabs();
  // The same bytes are read under several versions, so only the version gates can make the results
  // differ.
  std::vector<std::uint8_t> bytes = Section();
  // 6.5: the description bytes are the copied lookup table's name.
  ASSERT_TRUE(ReadSection(bytes, 6.5));
  EXPECT_EQ(Record(ParametricKind, 1).CopyLookupName, "about 1");
  EXPECT_EQ(Record(ParametricKind, 1).Description, "");
  EXPECT_EQ(Record(ParametricKind, 3).TabColor, ButtonFaceTColor);
  ASSERT_TRUE(ReadSection(bytes, 6.512));
  // Between the two gates: the description is read as such, but the tab colour is still ignored.
  EXPECT_EQ(Record(ParametricKind, 1).Description, "about 1");
  EXPECT_EQ(Record(ParametricKind, 3).TabColor, ButtonFaceTColor);
  ASSERT_TRUE(ReadSection(bytes, 6.52));
  EXPECT_EQ(Record(ParametricKind, 3).TabColor, 0x00FF00U);

  // An Integral part of 7.1 is read up to its count only.
  DestroyTableWindow(ParametricKind);
  MakeIntegralTabs();
  bytes = Section();
  // Keeps the three empty counts and the Integral count, 4 * 4 = 16 bytes. Asking for anything
  // past the count would fail the read.
  bytes.resize(16);
  ByteReader in(bytes);
  DestroyTableWindow(IntegralKind);
  EXPECT_TRUE(ReadTableWindowsSection(in, 7.1));
  EXPECT_EQ(in.Position(), 16U);
  EXPECT_EQ(TableWindows[IntegralKind], nullptr);
}

TEST(DocumentTables, SingleBlocksOfOldDocuments) {
  MakeParametricTabs();
  MakeLookupTabs();
  MakeArraysMain();
  ByteWriter out;
  // The Parametric, Lookup and Arrays blocks, in the order the old reader takes them.
  for (int windowNo : {4, 6, 8}) WriteTableBlock(out, windowNo, false, false);
  const std::vector<std::uint8_t> blocks = out.Bytes();
  for (double version : {5.4, 3.1}) {
    SCOPED_TRACE(version);
    for (int kind = ParametricKind; kind <= IntegralKind; ++kind) DestroyTableWindow(kind);
    ByteReader in(blocks);
    ASSERT_TRUE(ReadOldTableBlocks(in, version));
    // "Run B" was on show, but a single block brings no tab name back, so the default name is
    // used.
    EXPECT_EQ(TableWindows[ParametricKind]->TableName, "Table 1");
    EXPECT_EQ(TableWindows[LookupKind]->TableName, "Lookup 1");
    // Documents of 3.1 have no Arrays block, so the third block stays unread and no window is
    // made.
    EXPECT_EQ(TableWindows[ArraysKind] != nullptr, version > 3.2);
    EXPECT_EQ(in.Remaining(), version > 3.2 ? 0U : blocks.size() - in.Position());
  }
  EXPECT_EQ(TableWindows[ArraysKind], nullptr);
}

std::vector<std::uint8_t> StringList(const std::string& text) {
  ByteWriter out;
  out.PutInt32(static_cast<std::int32_t>(text.size()));
  for (char c : text) out.PutByte(static_cast<std::uint8_t>(c));
  return out.Bytes();
}

TEST(DocumentTables, StringListGivesTheIdsOfThisRun) {
  const SmallInt s = static_cast<SmallInt>(AddMainVariable("S$"));
  TableForm& parametric = MakeParametricTable(2, {s}, "Table 1");
  Enter(parametric, 1, {2, 3});
  TableForm& lookup = MakeLookupTable(1, 1, "Lookup 1");
  Column(lookup, 1).LForm = {StrVar, 0};
  Enter(lookup, 1, {3});
  // Two extra strings move "Water" away from id 2; with equal numbers a missing translation would
  // not show.
  InternString("x1");
  InternString("x2");
  const std::int32_t water = InternString("Water");

  // The form written today changes nothing.
  ByteWriter empty;
  WriteStringListSection(empty);
  // A length of 1 and a single zero byte.
  EXPECT_EQ(Hex(empty.Bytes(), 0, 5), "01 00 00 00 00");
  ByteReader none(empty.Bytes());
  ASSERT_TRUE(ReadStringListSection(none, 10));
  EXPECT_EQ(Column(parametric, 1).Data[1], 2);

  // The explicit length keeps the two zero bytes after "Air", which a plain conversion from the
  // literal would drop: 4 + 7 + 3 + 2 = 16.
  const std::vector<std::uint8_t> list = StringList(std::string("??\r\nWATER\r\nAir\0", 16));
  ByteReader in(list);
  ASSERT_TRUE(ReadStringListSection(in, 4.9));
  const std::int32_t air = InternString("Air");
  EXPECT_EQ(Column(parametric, 1).Data[1], water);  // "WATER" is "Water"
  EXPECT_EQ(Column(parametric, 1).Data[2], air);    // the last line too
  EXPECT_EQ(Column(*TableWindows[LookupKind], 1).Data[1], air);

  // A column bound to no variable plays the Unexpected sound; the read goes on.
  FormatInfo.Sounds[UnexpectedEventSound] = 1;
  // The block has just one variable, so 99 finds none and the column's data must stay as it is.
  Column(parametric, 1).VarNo = 99;
  const std::size_t sounds = test::FakeUI().sounds.size();
  RemapTableStringIds(ParametricKind, {"a", "b"});
  EXPECT_EQ(test::FakeUI().sounds.size(), sounds + 1);
  EXPECT_EQ(Column(parametric, 1).Data[1], water);
}

// Old drop-down lists stored the writer's ids: the pool starts again, so
// that line k of the list is id k.
TEST(DocumentTables, StringListOfOldDropDownsStartsThePoolAgain) {
  InternString("x1");
  InternString("x2");
  DiagramDropDownsFromStringList = true;
  const std::vector<std::uint8_t> list = StringList(std::string("??\r\nWater\r\nAir\0", 16));
  ByteReader newer(list);
  ASSERT_TRUE(ReadStringListSection(newer, 4.815));
  EXPECT_EQ(InternString("Water"), 4) << "4.815 on: the pool is kept";
  ByteReader older(list);
  ASSERT_TRUE(ReadStringListSection(older, 4.81));
  EXPECT_EQ(InternString("Water"), 2);
  EXPECT_EQ(InternString("Air"), 3);
  DiagramDropDownsFromStringList = false;
}

std::string DocumentPath(const std::string& name) {
  return std::string(ZOL_FIXTURES_DIR) + "/documents/" + name;
}

// A file that cannot be opened gives an empty vector, so a missing fixture shows up as a mismatch
// or an empty document.
std::vector<std::uint8_t> FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Clears both the global state and the model, so nothing of an earlier document can pass for
// something read. True does not mean the document was whole: a read that stops in order also
// returns true, and ErrorState and DocumentSaved tell the difference.
bool Open(const std::vector<std::uint8_t>& bytes) {
  ResetAllGlobalState();
  ResetModel();
  return OpenModelBytes(false, "T.ZOL", bytes);
}

TEST(DocumentTables, DocumentWithEveryKindComesBackByteForByte) {
  MakeParametricTabs();
  MakeLookupTabs();
  MakeArraysMain();
  MakeIntegralTabs();
  const std::vector<std::uint8_t> w1 = WriteDocument(false);
  // With this variable set the fixture is rewritten first, so the comparison below then passes for
  // any layout. Leave it unset to check that the stored form has not changed.
  if (std::getenv("ZOL_UPDATE_DOCUMENTS")) {
    std::ofstream out(DocumentPath("tables.zol"), std::ios::binary);
    out.write(reinterpret_cast<const char*>(w1.data()), static_cast<std::streamsize>(w1.size()));
  }
  EXPECT_EQ(FileBytes(DocumentPath("tables.zol")), w1);
  ASSERT_TRUE(Open(w1));
  EXPECT_EQ(ErrorState, 0);
  EXPECT_TRUE(DocumentSaved);
  EXPECT_EQ(TableLists[ParametricKind].size(), 3U);
  EXPECT_EQ(TableLists[LookupKind].size(), 2U);
  // The fixture pins the layout; this second write shows that the read lost nothing the writer
  // stores.
  EXPECT_EQ(WriteDocument(false), w1);
}

// The table fixture saved in a run with a display (windows placed and
// stacked, the Diagram window in front, the table windows with the records
// they were read with), then opened and saved again without one: the tables
// and every window record come back byte for byte.
TEST(DocumentTables, DisplayRunsTableDocumentComesBackHeadless) {
  MakeParametricTabs();
  MakeLookupTabs();
  MakeArraysMain();
  MakeIntegralTabs();
  UpdateGuessesOption = true;
  TableWindows[ParametricKind]->Place = {{30, 40, 430, 340}, true, 3};
  TableWindows[LookupKind]->Place = {{50, 60, 450, 360}, false, 0};
  std::vector<std::uint8_t> w1;
  {
    // Lives only in this block. Once it is gone there is no display to ask for window places, so
    // the second save must take them from the records kept by the read.
    test::RecordingWindowPlaces places;
    places.Open(1) = {{14, 116, 614, 516}, true, false, 2};
    places.Open(5) = {{100, 200, 500, 400}, true, false, 4};
    places.Open(7) = {{210, 96, 810, 596}, true, false, 1};
    places.front = 7;
    places.diagramOffset = {5, 6};
    w1 = WriteDocument(false);
  }
  ASSERT_FALSE(WindowPlacesInstalled());
  ASSERT_TRUE(Open(w1));
  EXPECT_EQ(ErrorState, 0);
  EXPECT_EQ(StoredFrontWindowNo, 7);
  ASSERT_TRUE(KeptWindowRecords[7]);
  // The window was at 210 on the display.
  EXPECT_EQ(KeptWindowRecords[7]->Bounds.Left, 200);  // relative to the main window
  EXPECT_EQ(KeptWindowRecords[7]->Order, 1);
  EXPECT_EQ(KeptWindowRecords[7]->A, 5);
  EXPECT_EQ(TableWindows[ParametricKind]->Place.Order, 3);
  EXPECT_EQ(TableWindows[LookupKind]->Place.Bounds.Left, 50);
  EXPECT_EQ(FirstRun, 2);
  EXPECT_TRUE(UpdateGuessesOption);
  // Includes the window records, which this run could not have produced by itself.
  EXPECT_EQ(WriteDocument(false), w1);
}

// The documents of the model corpus: written here, solved by zol.
TEST(DocumentTables, CorpusDocuments) {
  const std::string models = std::string(ZOL_FIXTURES_DIR) + "/../models/";
  // Compares the current model with a stored one, or first rewrites that file when the variable is
  // set. The lambda takes the globals as they are, so the model must be complete before each call.
  auto check = [&](const std::string& name) {
    const std::vector<std::uint8_t> bytes = WriteDocument(false);
    if (std::getenv("ZOL_UPDATE_DOCUMENTS")) {
      std::ofstream out(models + name, std::ios::binary);
      out.write(reinterpret_cast<const char*>(bytes.data()),
                static_cast<std::streamsize>(bytes.size()));
    }
    EXPECT_EQ(FileBytes(models + name), bytes) << name;
  };
  TableForm& lookup = MakeLookupTable(2, 2, "Lookup 1");
  Column(lookup, 1).Title = "T";
  Column(lookup, 2).Title = "h";
  Enter(lookup, 1, {0, 100});
  Enter(lookup, 2, {10, 30});
  EquationsText = "q = Lookup('Lookup 1', 2, 'h')";
  check("lookup.zol");

  // Without both resets the Lookup table would be written into the second document as well.
  ResetAllGlobalState();
  ResetModel();
  const SmallInt x = static_cast<SmallInt>(AddMainVariable("X"));
  const SmallInt y = static_cast<SmallInt>(AddMainVariable("Y"));
  Enter(MakeParametricTable(3, {x, y}, "Table 1"), 1, {1, 2, 3});
  EquationsText = "Y = 2*X";
  check("param.zol");
}

TEST(DocumentTables, PurgeKeepsParametricVariablesWithNewNumbers) {
  // Takes number 1, so X starts as 2. The purge drops this one and X becomes 1, which the column
  // must follow.
  AddMainVariable("UNUSED");
  const SmallInt x = static_cast<SmallInt>(AddMainVariable("X"));
  // The table column is the only use of X; the purge must count it as one.
  MakeParametricTable(2, {x}, "Table 1");
  const std::vector<std::uint8_t> purged = WriteDocument(true);
  ASSERT_TRUE(Open(purged));
  ASSERT_EQ(MainBlock->NVars, 1);
  EXPECT_EQ(MainBlock->Variable[1]->Name, "X");
  EXPECT_EQ(Column(*TableWindows[ParametricKind], 1).VarNo, 1);
  EXPECT_EQ(Column(*TableWindows[ParametricKind], 1).Title, "X");
}

TEST(DocumentTables, DamagedDocumentsStopInOrder) {
  const std::vector<std::uint8_t> whole = FileBytes(DocumentPath("tables.zol"));
  ASSERT_FALSE(whole.empty());
  // Every prefix and random damage: no crash, no hang, no read outside.
  for (std::size_t size = 0; size < whole.size(); ++size)
    Open(std::vector<std::uint8_t>(whole.begin(), whole.begin() + size));
  // A fixed seed gives the same damage in each run, so a failing copy can be found again.
  std::mt19937 random(67);
  for (int copy = 0; copy < 10000; ++copy) {
    std::vector<std::uint8_t> bytes = whole;
    const int changes = 1 + static_cast<int>(random() % 8);
    for (int i = 0; i < changes; ++i)
      bytes[random() % bytes.size()] = static_cast<std::uint8_t>(random());
    // The result does not matter here, only that the read comes back.
    Open(bytes);
  }

  // A table count of 100,000 that the file cannot hold.
  ASSERT_TRUE(Open(whole));
  // The open document is written again to learn how its table section begins; the nine bytes of
  // the Parametric head then locate the section in the file.
  const std::vector<std::uint8_t> section = Section();
  std::vector<std::uint8_t> bytes = whole;
  const auto at = static_cast<std::size_t>(
      std::search(bytes.begin(), bytes.end(), section.begin(), section.begin() + 9) -
      bytes.begin());
  ASSERT_LT(at, bytes.size());
  // 100,000 is 0x0186A0, stored low byte first. The fourth byte is already zero from the old count
  // of 3.
  bytes[at] = 0xA0;
  bytes[at + 1] = 0x86;
  bytes[at + 2] = 0x01;
  EXPECT_TRUE(Open(bytes));
  EXPECT_EQ(ErrorState, ErrDocumentDamaged);
  EXPECT_FALSE(DocumentSaved);

  // A block of no rows stops with the block's own message.
  bytes = whole;
  // The first block follows the nine-byte head and one table record. It opens with 2 columns and 3
  // rows as 16-bit numbers, so clearing the byte at 2 makes the row count 0.
  const std::size_t firstBlock = at + 9 + StoredTableRecordSize;
  ASSERT_EQ(Hex(bytes, firstBlock, 4), "02 00 03 00");
  bytes[firstBlock + 2] = 0;
  EXPECT_TRUE(Open(bytes));
  EXPECT_EQ(ErrorState, ErrOpenFileUnexpected);
  EXPECT_FALSE(DocumentSaved);
  // Lookup tables come after the Parametric ones, so a read that stopped there never reached them.
  EXPECT_EQ(TableWindows[LookupKind], nullptr);
}

}  // namespace
}  // namespace zol
