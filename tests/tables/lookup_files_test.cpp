#include "tables/lookup_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "core/error_state.h"
#include "core/folders.h"
#include "core/messages.h"
#include "core/string_pool.h"
#include "tests/support/fixture.h"
#include "tests/support/manual_clock.h"
#include "tests/support/temp_folder.h"
#include "tests/tables/table_fixture.h"

namespace zol {
namespace {

using test::FakeUI;
using test::MakeLookupTable;

// The counted form: 5 rows, 2 described columns.
const char* const kCounted =
    "-1 -2\r\nF2 Temperature [C]\r\nE3 Pressure [kPa]\r\n"
    "10 100\r\n20 200\r\n30 300\r\n40 400\r\n50 500\r\n";

// Lookup files in a fresh folder that is the model's folder.
class LookupFileTest : public ::testing::Test {
 protected:
  void SetUp() override { CurrentFolder = folder.Text(); }
  std::string Write(const std::string& name, const std::string& text) {
    return folder.Write(name, text);
  }
  LookupFileRec* Load(const std::string& name) {
    LookupFileRec* file = nullptr;
    FindLookupTable(name, &file);
    return file;
  }
  test::TempFolder folder;
};

TEST_F(LookupFileTest, NamesResolveToTablesAndFiles) {
  Write("t.txt", "1 1\n5\n");
  Write("t.csv", "1,2\n");
  Write("T.DATA.LKT", "");
  EXPECT_EQ(ParametricTableRef, FindLookupTable("pArametric"));
  EXPECT_EQ(1, FindLookupTable("t.txt"));
  EXPECT_EQ(2, FindLookupTable("T.CSV"));
  // The same file by its full path is the same table, read once.
  EXPECT_EQ(1, FindLookupTable(folder.Text() + "/t.txt"));
  EXPECT_EQ(2u, LookupFiles.size());

  // "t.data" looks for T.DATA.LKT, which ends before its table block.
  EXPECT_EQ(0, FindLookupTable("t.data"));
  EXPECT_EQ(ErrLookupRead, ErrorState);
  ErrorState = 0;
  EXPECT_EQ(0, FindLookupTable("TABLE"));
  EXPECT_EQ("A Lookup table or file with name TABLE was not found.",
            GetMessageText(ErrLookupTableNotFound));
  ErrorState = 0;

  // A tab of the Lookup table window wins over a file of the same name.
  MakeLookupTable(2, 2, "Lookup 1");
  MakeLookupTable(2, 2, "t.txt");
  EXPECT_EQ(-2, FindLookupTable("T.TXT "));
}

TEST_F(LookupFileTest, StringVariableNamesTheTableByItsText) {
  Write("t.txt", "1 1\n5\n");
  struct : TableNameReader {
    std::string StringVariableText(const std::string& name) override {
      return name == "F$" ? std::string("t.txt") : name;
    }
  } reader;
  SetTableNameReader(&reader);
  EXPECT_EQ(1, FindLookupTable("F$"));
  SetTableNameReader(nullptr);
}

TEST_F(LookupFileTest, CountedFormReadsDefinitionsAndRows) {
  const std::string crlf = Write("c.txt", kCounted);
  std::string lf = kCounted;
  std::erase(lf, '\r');
  Write("l.txt", lf);
  for (const char* name : {"c.txt", "l.txt"}) {
    SCOPED_TRACE(name);
    LookupFileRec* file = Load(name);
    ASSERT_NE(nullptr, file);
    EXPECT_EQ(5, file->NR);
    EXPECT_EQ(2, file->NC);
    const LookupFileColumnRec& t = file->Columns[0];
    EXPECT_EQ("Temperature", t.Name);
    EXPECT_EQ("C", t.Units);
    EXPECT_EQ((DecForm{FixedDecimal, 2}), t.Format);
    EXPECT_EQ((DecForm{FloatDecimal, 3}), file->Columns[1].Format);
    EXPECT_EQ("Pressure", file->Columns[1].Name);
    EXPECT_EQ(50, t.Data[4]);
    EXPECT_EQ(300, file->Columns[1].Data[2]);
  }
  EXPECT_EQ(crlf, LookupFiles.front()->FileName);
}

TEST_F(LookupFileTest, RowItems) {
  // Two tabs give an empty item; two blanks separate like one.
  Write("tabs.txt", "2 3\n1\t\t3\n4\t5\t6\n");
  LookupFileRec* file = Load("tabs.txt");
  ASSERT_NE(nullptr, file);
  EXPECT_EQ(UnsetValue, file->Columns[1].Data[0]);
  EXPECT_EQ(3, file->Columns[2].Data[0]);
  EXPECT_EQ(5, file->Columns[1].Data[1]);
  Write("blanks.txt", "1 3\n4  5 6\n");
  file = Load("blanks.txt");
  ASSERT_NE(nullptr, file);
  EXPECT_EQ(5, file->Columns[1].Data[0]);

  // A quoted item makes a string column.
  Write("s.txt", "2 2\n1 'Pump A'\n2 'b'\n");
  file = Load("s.txt");
  ASSERT_NE(nullptr, file);
  EXPECT_TRUE(file->Columns[1].IsString);
  EXPECT_EQ("Pump A", GetPoolString(static_cast<std::int32_t>(file->Columns[1].Data[0])));
}

TEST_F(LookupFileTest, CsvFileHasNoHeaderLine) {
  Write("v.csv", "1,2,3,\r\n4, 5,6\r\n");
  LookupFileRec* file = Load("v.csv");
  ASSERT_NE(nullptr, file);
  EXPECT_EQ(3, file->NC);
  EXPECT_EQ(2, file->NR);
  EXPECT_EQ(1, file->Columns[0].Data[0]);
  EXPECT_EQ(5, file->Columns[1].Data[1]);
}

TEST_F(LookupFileTest, DamagedFilesAreNotAdded) {
  struct Case {
    const char* name;
    const char* text;
    int error;
  };
  const Case cases[] = {
      {"n.txt", "1 1\n1x\n", ErrLookupRead},
      {"d.txt", "1 -1\n   \n5\n", ErrLookupRead},
      {"h.txt", "rows\n5\n", ErrLookupRead},
      {"big.txt", "2000000000 1000\n", ErrLookupRead},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Write(c.name, c.text);
    EXPECT_EQ(0, FindLookupTable(c.name));
    EXPECT_EQ(c.error, ErrorState);
    ErrorState = 0;
  }
  // A pipe is refused, not read.
  ASSERT_EQ(0, mkfifo((folder.Path() / "pipe.txt").c_str(), 0600));
  EXPECT_EQ(0, FindLookupTable("pipe.txt"));
  EXPECT_EQ(ErrFileReadIO, ErrorState);
  ErrorState = 0;
  EXPECT_TRUE(LookupFiles.empty());

  // A CSV item that is no number leaves 370 for the road to show, once.
  Write("bad.csv", "1,2\n3,1x\n");
  EXPECT_EQ(0, FindLookupTable("bad.csv"));
  EXPECT_EQ(ErrIllegalCharacterReading, ErrorState);
  EXPECT_EQ("An illegal character was encountered in position 2 of the string 1x while reading " +
                folder.Text() + "/bad.csv. ",
            GetMessageText(ErrIllegalCharacterReading));
  EXPECT_TRUE(FakeUI().alerts.empty());

  // "nan" and "inf" are no plain numbers either: they would poison the solve.
  for (const char* item : {"nan", "-inf"}) {
    SCOPED_TRACE(item);
    ErrorState = 0;
    Write("special.csv", std::string("1,2\n1,") + item + "\n");
    EXPECT_EQ(0, FindLookupTable("special.csv"));
    EXPECT_EQ(ErrIllegalCharacterReading, ErrorState);
  }
  EXPECT_TRUE(LookupFiles.empty());
}

TEST_F(LookupFileTest, ChangedFileIsReadAgainAfter100Ms) {
  test::UseManualClock(1000);
  const std::string path = Write("r.txt", "1 1\n5\n");
  LookupFileRec* file = Load("r.txt");
  ASSERT_NE(nullptr, file);
  auto touch = [&](const std::string& text) {
    const auto before = std::filesystem::last_write_time(path);
    Write("r.txt", text);
    std::filesystem::last_write_time(path, before + std::chrono::seconds(5));
  };

  touch("1 1\n6\n");
  test::ManualNow += 50;
  EXPECT_EQ(1, FindLookupTable("r.txt"));
  EXPECT_EQ(5, file->Columns[0].Data[0]);
  test::ManualNow += 100;
  EXPECT_EQ(1, FindLookupTable("r.txt"));
  EXPECT_EQ(6, file->Columns[0].Data[0]);

  // A rewrite that cannot be read keeps the values and reports its error.
  touch("1 1\n7x\n");
  test::ManualNow += 200;
  EXPECT_EQ(0, FindLookupTable("r.txt"));
  EXPECT_EQ(ErrLookupRead, ErrorState);
  ErrorState = 0;
  EXPECT_EQ(6, file->Columns[0].Data[0]);

  // A deleted file keeps the values loaded.
  std::filesystem::remove(path);
  test::ManualNow += 200;
  EXPECT_EQ(1, FindLookupTable("r.txt"));
  EXPECT_EQ(6, file->Columns[0].Data[0]);
}

TEST_F(LookupFileTest, ColumnsByNameOrNumber) {
  Write("c.txt", kCounted);
  LookupFileRec* file = Load("c.txt");
  ASSERT_NE(nullptr, file);
  EXPECT_EQ(3, ColumnNumberFromString(InternString("#3"), file, 1));
  EXPECT_EQ(2, FindTableColumn("PRESSURE", file, 1));
  EXPECT_EQ(UnsetValue, ColumnNumberFromString(InternString("#x"), file, 1));
  EXPECT_EQ("Unexpected error while evaluating #x.", GetMessageText(ErrorState));
  ErrorState = 0;
  EXPECT_EQ(0, FindTableColumn("Flow", file, 1));
  EXPECT_EQ("A column with the name Flow was not found.", GetMessageText(ErrorState));
  ErrorState = 0;

  // Without a Lookup table window.
  EXPECT_EQ(0, FindTableColumn("Flow", nullptr, -1));
  EXPECT_EQ("A Lookup table must exist to use this command.", GetMessageText(ErrorState));
  EXPECT_EQ(8, ErrorHelpContext);
  ErrorState = 0;

  // A tab's columns by their names without units.
  TableForm& tab = MakeLookupTable(2, 2, "Lookup 1");
  tab.theDataLink(2)->Title = "Flow\r[m3/s]";
  EXPECT_EQ(2, FindTableColumn("flow", nullptr, -1));
}

TEST_F(LookupFileTest, ModelResetKeepsOnlyLibraryFiles) {
  Write("a.txt", "1 1\n1\n");
  Write("b.txt", "1 1\n2\n");
  FindLookupTable("a.txt");
  LoadingLibrary = true;
  FindLookupTable("b.txt");
  LoadingLibrary = false;
  DisposeLookupFiles();
  ASSERT_EQ(1u, LookupFiles.size());
  EXPECT_EQ(2, LookupFiles.front()->Number);
  // A file loaded afterwards does not take the kept file's number.
  EXPECT_EQ(3, FindLookupTable("a.txt"));
}

}  // namespace
}  // namespace zol
