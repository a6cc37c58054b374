/*
 * Stores a small Parametric table in a file, reads it back and checks what the table windows, the
 * document flags and the user's alerts look like afterwards. The fixture builds the model and its
 * table in the program's global state, and Store runs the menu command with the fake user
 * interface answering the file question. Tests then retrieve through the menu command, or pass the
 * file's bytes to RetrieveStoredTable when they need its result or want to damage the bytes first.
 * DocumentSaved and the fake's answers must be set after Store and before the retrieve they are
 * meant for.
 */
#include "app/stored_tables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "compiler/table_model_links.h"
#include "core/error_state.h"
#include "core/folders.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/program_flags.h"
#include "core/user_interface.h"
#include "tables/lookup_file_io.h"
#include "tests/support/fixture.h"
#include "tests/support/temp_folder.h"
#include "tests/tables/table_fixture.h"

namespace zol {
namespace {

using test::CellText;
using test::EnterColumn;
using test::FakeUI;

// A failed read is recorded as a failure without ending the test, so the caller still gets a
// vector.
std::vector<std::uint8_t> FileBytes(const std::string& name) {
  std::string bytes;
  EXPECT_TRUE(ReadPlainFile(name, bytes));
  return {bytes.begin(), bytes.end()};
}

// A model TANK.ZOL with a Parametric table of X and Y, three runs, placed
// at (20, 10) and 300 x 200; stored into folder/name.
class StoredTables : public ::testing::Test {
 protected:
  void SetUp() override {
    test::AddMainVariable("X");
    test::AddMainVariable("Y");
    TableForm& table = test::MakeParametricTable(3, {1, 2}, "Run: 1");
    EnterColumn(table, 1, {1, 2, 3});
    EnterColumn(table, 2, {2, 4, 6});
    table.WindowTop = 10;
    table.WindowLeft = 20;
    table.WindowWidth = 300;
    table.WindowHeight = 200;
    DocumentFileName = "/models/TANK.ZOL";
  }

  // The answer for the file question has to be in place before the command runs. The path comes
  // back even when nothing could be written, as with the missing folder below.
  std::string Store(const std::string& name) {
    const std::string file = folder.Text() + "/" + name;
    FakeUI().chosenFiles = {file};
    StoreParametricTable1Click();
    return file;
  }

  // The cells of the shown table, row by row.
  static std::vector<std::string> Cells() {
    // The window must exist: between DestroyTableWindow and a retrieve there is none to read. The
    // bounds 3 and 2 are the runs and columns made in SetUp.
    TableForm& table = *TableWindows[ParametricKind];
    std::vector<std::string> cells;
    for (std::int32_t row = 1; row <= 3; ++row)
      for (std::int32_t col = 1; col <= 2; ++col) cells.push_back(CellText(table, row, col));
    return cells;
  }

  static std::size_t TableCount() { return TableLists[ParametricKind].size(); }

  test::TempFolder folder;
};

TEST_F(StoredTables, StoreProposesTheTabsCaption) {
  Store("Run2.par");
  ASSERT_EQ(FakeUI().saveRequests.size(), 1U);
  // The tab reads "Run: 1". Its colon is replaced by a space, which together with the space
  // already there gives two before the 1.
  EXPECT_EQ(FakeUI().saveRequests[0].initialName, "Run  1.par");
  EXPECT_EQ(FakeUI().saveRequests[0].title, "Store Parametric Table in File");
}

TEST_F(StoredTables, AFailedStoreIsReportedOnce) {
  // No folder "missing" is made inside the temporary folder, so the file cannot be created.
  Store("missing/t.par");
  ASSERT_EQ(FakeUI().alerts.size(), 1U);
  EXPECT_NE(FakeUI().alerts[0].text.find("t.par"), std::string::npos) << FakeUI().alerts[0].text;
  EXPECT_EQ(ErrorState, 0);
}

TEST_F(StoredTables, RetrieveGivesTheStoredTableBackAtItsPlace) {
  const std::vector<std::string> stored = Cells();
  const std::string file = Store("Run2.par");
  // With the old window gone, the single table counted below can only have come from the file.
  DestroyTableWindow(ParametricKind);
  DocumentSaved = true;
  FakeUI().chosenFiles = {file};
  RetrieveParametricTable1Click();
  EXPECT_TRUE(FakeUI().alerts.empty());
  ASSERT_EQ(TableCount(), 1U);
  TableForm& table = *TableWindows[ParametricKind];
  EXPECT_EQ(Cells(), stored);
  // The name comes from the file, Run2.par without its extension, and replaces the tab's "Run: 1".
  EXPECT_EQ(table.TableName, "Run2");
  EXPECT_EQ(table.Tabs.at(0), "Run2");
  EXPECT_EQ(table.WindowTop, 10);
  EXPECT_EQ(table.WindowLeft, 20);
  EXPECT_EQ(table.WindowWidth, 300);
  EXPECT_EQ(table.WindowHeight, 200);
  EXPECT_FALSE(DocumentSaved);

  // A file without the extension keeps its whole name.
  const std::string plain = Store("data");
  EXPECT_EQ(RetrieveStoredTable(FileBytes(plain), plain), StoredTableRead::Retrieved);
  EXPECT_EQ(TableWindows[ParametricKind]->TableName, "data");
}

TEST_F(StoredTables, AnotherModelsTableAsksBeforeItIsRetrieved) {
  const std::string file = Store("t.par");
  DocumentFileName = "/models/other.zol";
  // Set after Store, so that the false seen below is the retrieve's doing. It is expected even
  // when the answer is no.
  DocumentSaved = true;
  FakeUI().answers = {mrNo};
  EXPECT_EQ(RetrieveStoredTable(FileBytes(file), file), StoredTableRead::Declined);
  ASSERT_EQ(FakeUI().alerts.size(), 1U);
  EXPECT_EQ(FakeUI().alerts[0].text, GetMessageText(MsgTableFromOtherFile));
  EXPECT_EQ(TableCount(), 1U);
  EXPECT_FALSE(DocumentSaved);

  FakeUI().answers = {mrYes};
  EXPECT_EQ(RetrieveStoredTable(FileBytes(file), file), StoredTableRead::Retrieved);
  EXPECT_EQ(TableCount(), 2U);
}

TEST_F(StoredTables, DamagedFilesAreRefusedAndChangeNoTable) {
  const std::string file = Store("t.par");
  const std::vector<std::uint8_t> good = FileBytes(file);
  std::vector<std::uint8_t> badVersion = good;
  const std::string version = "9.0a8";
  // The file starts with a length byte and then the version's characters. Here byte 0 becomes 5
  // and bytes 1 to 5 hold "9.0a8", whose fourth character, the "a", is the one the alert names.
  badVersion[0] = static_cast<std::uint8_t>(version.size());
  std::copy(version.begin(), version.end(), badVersion.begin() + 1);
  const std::vector<std::uint8_t> cutInHeader(good.begin(), good.begin() + 200);
  const std::vector<std::uint8_t> cutInBlock(good.begin(), good.begin() + 320);

  const std::vector<std::string> before = Cells();
  // The compiler finds or makes the columns' variables.
  RegisterTableModelLinks();
  // Counted once the links are registered and before any damaged read, so a variable left behind
  // by a refused column would show as a higher count.
  const std::int32_t variables = MainBlock->NVars;
  EXPECT_EQ(RetrieveStoredTable(badVersion, "/m/bad.par"), StoredTableRead::Refused);
  ASSERT_EQ(FakeUI().alerts.size(), 1U);
  EXPECT_EQ(FakeUI().alerts[0].text,
            "An illegal character was encountered in position 4 of the string 9.0a8 while "
            "reading /m/bad.par. ");
  // Alerts are cleared between the reads so that each count of one belongs to a single refusal.
  FakeUI().alerts.clear();
  EXPECT_EQ(RetrieveStoredTable(cutInHeader, file), StoredTableRead::Refused);
  ASSERT_EQ(FakeUI().alerts.size(), 1U);
  // The argument must be set before GetMessageText, which fills it into the expected text.
  SetErrorArg(1, "100");
  EXPECT_EQ(FakeUI().alerts[0].text, GetMessageText(ErrUnexpectedIO));
  FakeUI().alerts.clear();
  EXPECT_EQ(RetrieveStoredTable(cutInBlock, file), StoredTableRead::Refused);
  EXPECT_EQ(FakeUI().alerts.size(), 1U);
  FakeUI().alerts.clear();
  // Cut in the last column, after the columns named their variables.
  const std::vector<std::uint8_t> cutInLastColumn(good.begin(), good.end() - 44);
  EXPECT_EQ(RetrieveStoredTable(cutInLastColumn, file), StoredTableRead::Refused);
  EXPECT_EQ(TableCount(), 1U);
  EXPECT_EQ(Cells(), before);
  EXPECT_EQ(MainBlock->NVars, variables) << "no variable of the refused columns stays";
  EXPECT_EQ(ErrorState, 0);
}

}  // namespace
}  // namespace zol
