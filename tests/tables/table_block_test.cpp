/*
 * Checks the bytes in which a table is saved, and the Lookup and stored Parametric files built
 * around them. A test makes a table, takes its bytes from WriteTableBlock, sometimes patches them,
 * and has ReadTableBlock or OpenLookupFile turn them back into a table. Results are read from
 * shared state: TableWindows, TableLists, TableNR and ErrorState, so a test closes windows and
 * clears the error between its cases. Fields are found by fixed offsets from the start or the end
 * of the bytes, so a change of layout has to be followed here.
 */
#include "tables/table_block.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "core/binary_io.h"
#include "core/charsets.h"
#include "core/error_state.h"
#include "core/windows/integral_table_window.h"
#include "core/folders.h"
#include "core/message_ids.h"
#include "core/string_pool.h"
#include "tables/lookup_file_io.h"
#include "tables/lookup_files.h"
#include "tables/table_model_links.h"
#include "tables/table_windows.h"
#include "tests/support/fixture.h"
#include "tests/support/temp_folder.h"
#include "tests/tables/table_fixture.h"

namespace zol {
namespace {

using test::MakeLookupTable;

// Window numbers, not table kinds, select the table: 4 Parametric, 6 Lookup, 8 Arrays, 10
// Integral.
std::vector<std::uint8_t> Block(int windowNo, bool fileForm = true) {
  ByteWriter out;
  WriteTableBlock(out, windowNo, false, fileForm);
  return out.Bytes();
}

// Low byte first. The cast back to 16 bits restores the sign, so FF FF reads as -1; the tests need
// this because negative counts act as marks. Both bytes must lie inside the vector.
std::int16_t Int16At(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  return static_cast<std::int16_t>(bytes[at] | bytes[at + 1] << 8);
}

// Walks the list of the table now shown. The Lookup window must be open and column c must exist,
// since the walk has no end check.
TDataLink& LookupColumn(std::int32_t c) {
  TDataLink* link = TableWindows[LookupKind]->FirstDataLink;
  while (link->Column != c) link = link->Next;
  return *link;
}

// Reads a block into a new Lookup table.
void ReadLookupBlock(const std::vector<std::uint8_t>& bytes, double version = 9) {
  // The version passed on decides how old values are read; 9 stands for a current file.
  ByteReader in(bytes);
  ReadTableBlock(in, 6, nullptr, version);
}

// Two zero bytes are the whole block when there is no window. Reading them back is no error and
// opens no window.
TEST(TableBlock, AnAbsentWindowWritesAnEmptyBlock) {
  EXPECT_EQ((std::vector<std::uint8_t>{0, 0}), Block(6));
  ReadLookupBlock({0, 0});
  EXPECT_EQ(nullptr, TableWindows[LookupKind]);
  EXPECT_EQ(0, ErrorState);
}

// A row count is stored in 16 bits up to 32759. From 32760 a mark takes its place and the count
// follows in 32 bits, which moves the later fields on by four bytes.
TEST(TableBlock, RowCounts) {
  for (std::int32_t rows : {32759, 32760}) {
    SCOPED_TRACE(rows);
    MakeLookupTable(rows, 1, "T");
    const std::vector<std::uint8_t> bytes = Block(6);
    if (rows < 32760) {
      EXPECT_EQ(rows, Int16At(bytes, 2));
    } else {
      EXPECT_EQ(LongRowCountMark, Int16At(bytes, 2));
      // The count is put together from two halves, the low one first. The mask keeps a low half of
      // 0x8000 or more from spreading its sign over the high half.
      EXPECT_EQ(rows, (Int16At(bytes, 4) & 0xFFFF) | (Int16At(bytes, 6) << 16));
    }
    // The block is read while the first table is still open, so destroying the window afterwards
    // has to clear both before the next row count.
    ReadLookupBlock(bytes);
    EXPECT_EQ(rows, TableNR[LookupKind]);
    DestroyTableWindow(LookupKind);
  }
}

// Saves a three-row Integral table, reads it into a fresh window of one row, and checks that
// OpenIntegralTable sees the loaded rows and not the single row the window began with.
TEST(TableBlock, ALoadedIntegralTableIsTheOneIntegralValueReads) {
  NewTableKind = IntegralKind;
  TableNR[IntegralKind] = 3;
  TableNC[IntegralKind] = 2;
  TableForm& saved = *CreateTableWindow();
  for (std::int32_t r = 1; r <= 3; ++r) {
    // Column 1 gets 0, 0.5, 1 and column 2 gets 0, 1, 2 in rows 1 to 3.
    saved.SetmyCell(0, (r - 1) / 2.0L, IntegralKind, r, 1, 0);
    saved.SetmyCell(0, r - 1.0L, IntegralKind, r, 2, 0);
  }
  saved.FirstDataLink->VarNo = 4;
  saved.FirstDataLink->Next->VarNo = 7;
  const std::vector<std::uint8_t> bytes = Block(10);
  // The document's table windows section makes the window afresh.
  DestroyTableWindow(IntegralKind);
  NewTableKind = IntegralKind;
  // One row is fewer than the block holds, so the read has to enlarge the columns.
  TableNR[IntegralKind] = 1;
  TableNC[IntegralKind] = 2;
  TableForm& loaded = *CreateTableWindow();
  loaded.FirstDataLink->VarNo = 4;
  loaded.FirstDataLink->Next->VarNo = 7;
  ByteReader in(bytes);
  ReadTableBlock(in, 10, nullptr, 9);
  ASSERT_EQ(0, ErrorState);
  const IntegralTableData* table = OpenIntegralTable();
  ASSERT_NE(nullptr, table);
  EXPECT_EQ(3, table->RowCount);
  ASSERT_EQ(2u, table->Columns.size());
  EXPECT_EQ(7, table->Columns[1].VarNo);
  // Slot 0 of a column is not a row and stays unset; the values start at index 1.
  EXPECT_EQ((std::vector<Extended>{UnsetValue, 0, 0.5L, 1}), table->Columns[0].Data);
  EXPECT_EQ((std::vector<Extended>{UnsetValue, 0, 1, 2}), table->Columns[1].Data);
}

// Bad row settings fall back to defaults without failing the read. Row 1 is valid and comes back
// whole, the colour 40 of row 2 becomes 0, and row 3 loses both its border and its colour.
TEST(TableBlock, RowInformationIsChecked) {
  TableForm& t = MakeLookupTable(3, 1, "T");
  t.RowInfo[1] = {true, false, 3};
  t.RowInfo[2] = {false, false, 40};
  std::vector<std::uint8_t> bytes = Block(6);
  // A negative row count tells the reader that row settings follow: 3 rows are written as -3.
  EXPECT_EQ(-3, Int16At(bytes, 2));
  // The settings start at offset 4 and take four bytes a row, so row 3 starts at 4 + 8, with its
  // colour two bytes further on.
  bytes[4 + 8] = 2;  // row 3: a Border byte that is neither 0 nor 1
  bytes[4 + 10] = 5;
  ReadLookupBlock(bytes);
  TableForm& back = *TableWindows[LookupKind];
  EXPECT_TRUE(back.RowInfo[1].Border);
  EXPECT_EQ(3, back.RowInfo[1].ColorNo);
  EXPECT_EQ(0, back.RowInfo[2].ColorNo);
  EXPECT_FALSE(back.RowInfo[3].Border);
  EXPECT_EQ(0, back.RowInfo[3].ColorNo);
}

// The stored column name is the title, a line feed, a byte for the width and, when the colour is
// not 0, a byte for the colour. Widths of 15 and 300 are both stored as 90, while 120 is kept.
// Titles of 28 and 30 characters are stored bare.
TEST(TableBlock, ColumnNamesCarryWidthAndColour) {
  struct Case {
    std::string title;
    std::int32_t width, color;
    std::string stored;
  };
  const Case cases[] = {
      {"T\r[C]", 15, 0, std::string("T\r[C]\n") + char(90)},
      {"T", 300, 3, std::string("T\n") + char(90) + char(3)},
      {"T", 120, 0, std::string("T\n") + char(120)},
      {std::string(28, 'a'), 120, 0, std::string(28, 'a')},
      {std::string(30, 'a'), 120, 7, std::string(30, 'a')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    TableForm& t = MakeLookupTable(1, 1, "T");
    LookupColumn(1).Title = c.title;
    LookupColumn(1).BackColorIndex = c.color;
    t.Grid.SetColWidth(1, c.width);
    const std::vector<std::uint8_t> bytes = Block(6);
    // The name follows the two 16-bit counts and begins with its length byte.
    const std::size_t at = 4;
    EXPECT_EQ(c.stored, std::string(bytes.begin() + at + 1, bytes.begin() + at + 1 + bytes[at]));
    ReadLookupBlock(bytes);
    EXPECT_EQ(c.title, LookupColumn(1).Title);
    // A long title has no room for the colour, so the 7 of the last case comes back as 0.
    EXPECT_EQ(c.title.size() < 28 ? c.color : 0, LookupColumn(1).BackColorIndex);
    DestroyTableWindow(LookupKind);
  }
}

// A text cell holds a number into the string pool, so the block has to carry the text itself. A
// number past the end of the pool, as in row 2, comes back as the empty string.
TEST(TableBlock, StringColumns) {
  MakeLookupTable(2, 1, "T");
  TDataLink& column = LookupColumn(1);
  column.LForm = {StrVar, 0};
  column.Data[1] = InternString("pump");
  column.Data[2] = StringValuesCount() + 5;
  const std::vector<std::uint8_t> bytes = Block(6);
  // The column count is negated when the block holds text: one column gives -1. A version string
  // with its length byte then follows at offset 2, ahead of the row count.
  EXPECT_EQ(-1, Int16At(bytes, 0));
  EXPECT_EQ("T9.068", std::string(bytes.begin() + 3, bytes.begin() + 3 + bytes[2]));
  ReadLookupBlock(bytes);
  EXPECT_TRUE(LookupColumn(1).isStrVar);
  EXPECT_EQ("pump", GetPoolString(static_cast<std::int32_t>(LookupColumn(1).Data[1])));
  EXPECT_EQ("", GetPoolString(static_cast<std::int32_t>(LookupColumn(1).Data[2])));
}

// Before version 4.72 the value 9.99E+98 meant an empty cell, so the same bytes give an unset cell
// at 4.71 and a plain number at 4.72.
TEST(TableBlock, OldEmptyMarkerBefore472) {
  MakeLookupTable(1, 1, "T");
  LookupColumn(1).Data[1] = 9.99E+98L;
  const std::vector<std::uint8_t> bytes = Block(6);
  ReadLookupBlock(bytes, 4.71);
  EXPECT_EQ(UnsetValue, LookupColumn(1).Data[1]);
  ReadLookupBlock(bytes, 4.72);
  EXPECT_EQ(9.99E+98L, LookupColumn(1).Data[1]);
}

// A failed read must set the error, drop the table it had begun and leave the open table "Kept" as
// it was.
TEST(TableBlock, DamagedBlocksLeaveNothing) {
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
    int error;
  };
  // The counts are column first, low byte first: E1 2E is 12001 columns, and 10 00 asks for 16
  // rows with no bytes behind them. The last case is 48 zero bytes, enough to pass the count
  // checks and fail later.
  const Case cases[] = {
      {"no rows", {1, 0, 0, 0}, ErrOpenFileUnexpected},
      {"too many columns", {0xE1, 0x2E, 1, 0}, ErrOpenFileUnexpected},
      {"rows the file cannot hold", {1, 0, 0x10, 0}, ErrOpenFileUnexpected},
      {"ends inside a column", std::vector<std::uint8_t>(4 + 31 + 11 + 2, 0), ErrLookupRead},
  };
  MakeLookupTable(1, 1, "Kept");
  for (Case c : cases) {
    SCOPED_TRACE(c.what);
    ErrorState = 0;
    // One column and one row make the counts valid, so that the read gets as far as the column
    // data before the bytes run out.
    if (c.error == ErrLookupRead) c.bytes[0] = 1, c.bytes[2] = 1;
    ReadLookupBlock(c.bytes);
    EXPECT_EQ(c.error, ErrorState);
    ASSERT_EQ(1u, TableLists[LookupKind].size());
    EXPECT_EQ("Kept", TableLists[LookupKind][0]->Name);
  }
}

// A stored table read into a model that lacks its variables makes them.
TEST(TableBlock, StoredTableMakesItsVariables) {
  // Stands in for the model when the reader asks for a variable by name. Names match without
  // regard to case, and a missing one is added at the end.
  struct MadeVariables : TableModelLinks {
    std::int32_t FindOrAddMainVariable(const std::string& name) override {
      for (std::int32_t n = 1; n <= MainBlock->NVars; ++n)
        if (UpperCase(MainBlock->Variable[n]->Name) == UpperCase(name)) return n;
      return test::AddMainVariable(name);
    }
  } links;
  SetTableModelLinks(&links);
  const SmallInt a = static_cast<SmallInt>(test::AddMainVariable("a"));
  const SmallInt b = static_cast<SmallInt>(test::AddMainVariable("b"));
  TableForm& p = test::MakeParametricTable(1, {a, b}, "P");
  p.SetmyCell(0, 7, ParametricKind, 1, 2, 1);
  const std::vector<std::uint8_t> bytes = Block(4, false);
  DestroyTableWindow(ParametricKind);
  // Emptying the model takes both steps: the count goes to 0, and the list shrinks to its unused
  // slot 0, since variables are numbered from 1.
  MainBlock->NVars = 0;
  MainBlock->Variable.resize(1);
  // "z" now has number 1, which "a" had when the table was saved. Columns matched by their old
  // numbers would therefore land on the wrong variable.
  test::AddMainVariable("z");

  ByteReader in(bytes);
  ReadTableBlock(in, StoredParametricTarget, nullptr, 9);
  // The links object is local, so the pointer is cleared before the first ASSERT, which may leave
  // the test early.
  SetTableModelLinks(nullptr);
  ASSERT_EQ(0, ErrorState);
  // "!1" fills the model to two variables first; then "a" and "b" are made.
  ASSERT_EQ(4, MainBlock->NVars);
  EXPECT_EQ("!1", MainBlock->Variable[2]->Name);
  EXPECT_EQ("a", MainBlock->Variable[3]->Name);
  EXPECT_EQ("b", MainBlock->Variable[4]->Name);
  // ParametricColumnVars counts from 0, so index 1 is the second column, now tied to "b" as
  // variable 4.
  EXPECT_EQ(4, ParametricColumnVars[1]);
  bool entered = false;
  EXPECT_EQ(7, TableWindows[ParametricKind]->ReadCell(0, 1, 2, entered, 2));
}

// Gives each test a temporary folder of its own as CurrentFolder, so that a table file can be
// found by its bare name.
class LookupTableFiles : public ::testing::Test {
 protected:
  void SetUp() override { CurrentFolder = folder.Text(); }
  test::TempFolder folder;
};

// Takes one Lookup table through its file twice: back into a window, then into the record used
// when an equation names the table.
TEST_F(LookupTableFiles, SavedAndLoadedBack) {
  TableForm& t = MakeLookupTable(2, 2, "Pump");
  LookupColumn(1).Title = "flow\r[m3/s]";
  LookupColumn(2).LForm = {StrVar, 0};
  LookupColumn(1).Data[2] = 0.25L;
  LookupColumn(2).Data[1] = InternString("low");
  t.WindowLeft = 40;
  t.WindowTop = 30;
  t.WindowWidth = 300;
  t.WindowHeight = 200;
  MultipleTableRec& record = *TableLists[LookupKind][0];
  record.Description = "pump curve";
  record.ShowDescriptionHint = false;
  record.PrintDescription = true;
  const std::string file = folder.Text() + "/Pump.lkt";
  SaveLookupFile(file, LookupKind, false, false, false, false, false, false);
  ASSERT_EQ(0, ErrorState);
  // The window's bounds (left, top, right, bottom) lie before the description.
  std::string saved;
  ASSERT_TRUE(ReadPlainFile(file, saved));
  const std::vector<std::uint8_t> raw(saved.begin(), saved.end());
  // Counted from the end because the block before it varies in length: the bounds take 8 bytes,
  // the description length 4, and 258 more bytes close the file.
  const std::size_t boundsAt = raw.size() - 256 - 2 - 4 - 8;
  // The edges are stored, not the size: 40 + 300 = 340 and 30 + 200 = 230. Loading has to subtract
  // to get 300 by 200 back.
  const std::int16_t bounds[] = {40, 30, 340, 230};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(bounds[i], Int16At(raw, boundsAt + 2 * i));
  DestroyTableWindow(LookupKind);

  ASSERT_EQ(0, OpenLookupFile(file, "", true));
  TableForm& back = *TableWindows[LookupKind];
  EXPECT_EQ("Pump", back.TableName);
  EXPECT_EQ(300, back.WindowWidth);
  EXPECT_EQ(200, back.WindowHeight);
  EXPECT_EQ(0.25L, LookupColumn(1).Data[2]);
  const MultipleTableRec& loaded = *TableLists[LookupKind][0];
  EXPECT_EQ("pump curve", loaded.Description);
  EXPECT_FALSE(loaded.ShowDescriptionHint);
  EXPECT_TRUE(loaded.PrintDescription);

  // Named in an equation, the file is read into a lookup-file record.
  DestroyTableWindow(LookupKind);
  LookupFileRec* named = nullptr;
  // With the window gone, the name "Pump" can only be met by the file Pump.lkt in CurrentFolder.
  ASSERT_EQ(1, FindLookupTable("Pump", &named));
  ASSERT_NE(nullptr, named);
  EXPECT_EQ(2, named->NR);
  // The title "flow", CR, "[m3/s]" is split into name and units without brackets. The record's
  // data count from 0, so Data[0] below is row 1.
  EXPECT_EQ("flow", named->Columns[0].Name);
  EXPECT_EQ("m3/s", named->Columns[0].Units);
  EXPECT_TRUE(named->Columns[1].IsString);
  EXPECT_EQ("low", GetPoolString(static_cast<std::int32_t>(named->Columns[1].Data[0])));
}

// Saves one file, then rewrites its version and description length for each case. The description
// is read from version 4.718 on; at 4.717 it stays empty although its bytes are there. A length of
// 300 is refused and leaves no window.
TEST_F(LookupTableFiles, DescriptionByVersion) {
  MakeLookupTable(1, 1, "T");
  TableLists[LookupKind][0]->Description = "saved";
  const std::string file = folder.Text() + "/t.lkt";
  SaveLookupFile(file, LookupKind, false, false, false, false, false, false);
  DestroyTableWindow(LookupKind);
  std::string bytes;
  ASSERT_TRUE(ReadPlainFile(file, bytes));
  const std::size_t lengthAt = bytes.size() - 256 - 2 - 4;
  struct Case {
    const char* version;
    std::int32_t length;
    const char* description;
    int error;
  };
  const Case cases[] = {
      {"W4.717", 5, "", 0},
      {"W4.718", 5, "saved", 0},
      {"W4.718", 0, "", 0},
      {"W4.718", 300, "", ErrLookupRead},
  };
  // The version reads alike under the decimal comma (where "." separates
  // thousands).
  for (const bool decimalComma : {false, true}) {
    DecimalChar = decimalComma ? ',' : '.';
    ThousandsChar = decimalComma ? '.' : ',';
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.version) + " " + std::to_string(c.length) +
                   (decimalComma ? " decimal comma" : ""));
      std::string changed = bytes;
      // The version field is 16 bytes: the length byte 6, six characters and nine zeros. Replacing
      // exactly 16 keeps the later offsets valid.
      changed.replace(0, 16, std::string(1, char(6)) + c.version + std::string(9, '\0'));
      // Writes the length low byte first: 300 becomes 2C 01 00 00.
      for (int i = 0; i < 4; ++i) changed[lengthAt + i] = static_cast<char>(c.length >> (8 * i));
      std::ofstream(file, std::ios::binary | std::ios::trunc) << changed;
      ErrorState = 0;
      OpenLookupFile(file, "", true);
      EXPECT_EQ(c.error, ErrorState);
      if (c.error != 0) {
        EXPECT_EQ(nullptr, TableWindows[LookupKind]);
        continue;
      }
      EXPECT_EQ(c.description, TableLists[LookupKind][0]->Description);
      DestroyTableWindow(LookupKind);
    }
  }
  // The separators are global, so they are put back for the tests that follow.
  DecimalChar = '.';
  ThousandsChar = ',';
}

// Pins the layout of a stored Parametric table: a 288-byte header, the same block WriteTableBlock
// gives with fileForm false, and 40 zero bytes.
TEST_F(LookupTableFiles, StoredParametricTableLayout) {
  const SmallInt x = static_cast<SmallInt>(test::AddMainVariable("x"));
  TableForm& p = test::MakeParametricTable(1, {x}, "P");
  p.WindowTop = 10;
  p.WindowLeft = 20;
  p.WindowWidth = 300;
  p.WindowHeight = 400;
  DocumentFileName = "/models/pump.zol";
  const std::string file = folder.Text() + "/t.par";
  p.StoreTable(file);
  std::string bytes;
  ASSERT_TRUE(ReadPlainFile(file, bytes));
  const std::vector<std::uint8_t> raw(bytes.begin(), bytes.end());
  EXPECT_EQ("9.068", bytes.substr(1, raw[0]));
  // The document name is stored in capitals without its folder, after the 16 bytes of the version.
  // Its field runs to offset 272.
  EXPECT_EQ("PUMP.ZOL", bytes.substr(17, raw[16]));
  // Top, left, width and height, in four bytes each; a Lookup file instead stores edges, left
  // first. Reading the low two bytes is enough for values this small.
  const std::int32_t expected[] = {10, 20, 300, 400};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(expected[i], Int16At(raw, 272 + 4 * i));
  ByteWriter block;
  WriteTableBlock(block, 4, false, false);
  ASSERT_EQ(288 + block.Bytes().size() + 40, raw.size());
  EXPECT_TRUE(std::equal(block.Bytes().begin(), block.Bytes().end(), raw.begin() + 288));
  EXPECT_EQ(std::string(40, '\0'), bytes.substr(bytes.size() - 40));
}

}  // namespace
}  // namespace zol
