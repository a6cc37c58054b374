// The tab information dialog's model on Lookup tables: what it shows and
// what its results do.
#include "windows/dialogs/tab_info/tab_info.h"

#include <gtest/gtest.h>

#include "core/program_flags.h"
#include "tests/support/fixture.h"
#include "tests/support/recorded_macro_lines.h"
#include "tests/support/temp_folder.h"
#include "tests/tables/table_fixture.h"

namespace zol {
namespace {

class TabInfoTest : public ::testing::Test {
 protected:
  // The Lookup tables "Lookup 1", "Data" and "Lookup 3", tab 2 shown.
  TableForm& ThreeTables() {
    for (const char* name : {"Lookup 1", "Data", "Lookup 3"}) {
      TableForm& table = test::MakeLookupTable(2, 2, name);
      // Each cell holds 10 * row + column, so the rows read 11, 12 and 21, 22 and a value tells
      // its own place. The saved text is later compared with these.
      for (std::int32_t r = 1; r <= 2; ++r)
        for (std::int32_t c = 1; c <= 2; ++c) test::TableColumn(table, c).Data[r] = 10 * r + c;
      table.MultipleTableRefresh();
    }
    TableForm& table = *TableWindows[LookupKind];
    // The three tables share the one Lookup window. ShowTable counts from 1, while TableTabInfo
    // and TableLists count from 0, so tab 2 here is index 1 in the tests.
    table.ShowTable(2);
    return table;
  }
  // The names in list order, which is how the tests see moves, copies and deletions.
  std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const auto& record : TableLists[LookupKind]) names.push_back(record->Name);
    return names;
  }
};

TEST_F(TabInfoTest, ShowsTheTabsFields) {
  TableForm& table = ThreeTables();
  TableLists[LookupKind][1]->Description = "pump data";
  TableLists[LookupKind][1]->TabColor = 0x00CEFFFF;
  const TabInfo info = TableTabInfo(table, 1);
  EXPECT_EQ("Information for Lookup Table 2", info.Caption);
  EXPECT_EQ(6, info.HelpTopic);
  EXPECT_EQ("Data", info.Title);
  EXPECT_EQ("pump data", info.Description);
  // Position is the index plus one, and PositionMax is the number of tables in the window.
  EXPECT_EQ(2, info.Position);
  EXPECT_EQ(3, info.PositionMax);
  EXPECT_TRUE(info.PositionEnabled);
  EXPECT_TRUE(info.TitleEnabled);
  EXPECT_EQ(0x00CEFFFFu, info.Color);
  EXPECT_FALSE(info.PlotGroupsVisible);
  EXPECT_EQ("Print Description when printing table", info.PrintCaption);

  TableNR[ArraysKind] = 2;
  TableNC[ArraysKind] = 1;
  const TabInfo arrays = TableTabInfo(NewTable(ArraysKind), 0);
  // The Arrays table offers neither a title nor a position to edit, unlike the Lookup tables
  // above.
  EXPECT_FALSE(arrays.TitleEnabled);
  EXPECT_FALSE(arrays.PositionEnabled);
}

TEST_F(TabInfoTest, OkStoresTheFieldsAndMovesTheTable) {
  TableForm& table = ThreeTables();
  TabInfo info = TableTabInfo(table, 1);
  info.Title = "Pump";
  info.Description = "head and flow";
  info.PrintDescription = true;
  info.Color = 0x0000FF00;
  // Set to true first, so that false afterwards shows that OK marked the document as changed.
  DocumentSaved = true;
  // The result is false while the window stays open; it is true when the window goes with its last
  // table, as in the deletion test.
  EXPECT_FALSE(ApplyTableTabInfo(table, 1, info, TabInfoOK));
  EXPECT_FALSE(DocumentSaved);
  // The title is held in three places, the window, its tab and the table's record, and OK has to
  // change them together.
  EXPECT_EQ("Pump", table.TableName);
  EXPECT_EQ("Pump", table.Tabs[1]);
  const MultipleTableRec& record = *TableLists[LookupKind][1];
  EXPECT_EQ("Pump", record.Name);
  EXPECT_EQ("head and flow", record.Description);
  EXPECT_TRUE(record.PrintDescription);
  EXPECT_EQ(0x0000FF00u, record.TabColor);

  // Position 3 moves it to the end.
  info = TableTabInfo(table, 1);
  info.Position = 3;
  ApplyTableTabInfo(table, 1, info, TabInfoOK);
  EXPECT_EQ((std::vector<std::string>{"Lookup 1", "Lookup 3", "Pump"}), Names());
  // The move renumbers the records, so that each ID is again the list index plus one.
  for (std::int32_t i = 0; i < 3; ++i) EXPECT_EQ(i + 1, TableLists[LookupKind][i]->ID);
  // The window still shows the moved table, now as number 3.
  EXPECT_EQ(3, table.MultipleTableID);
  EXPECT_EQ("Pump", table.Tabs[2]);
  // Positions outside the tabs leave the order alone.
  info = TableTabInfo(table, 2);
  // There are only three tabs, so 9 is out of range; the other fields would still be stored.
  info.Position = 9;
  ApplyTableTabInfo(table, 2, info, TabInfoOK);
  EXPECT_EQ((std::vector<std::string>{"Lookup 1", "Lookup 3", "Pump"}), Names());
}

TEST_F(TabInfoTest, DuplicateAndDelete) {
  TableForm& table = ThreeTables();
  // The copy goes to the end of the list, at index 3, not next to its source at index 1.
  ApplyTableTabInfo(table, 1, TableTabInfo(table, 1), TabInfoDuplicate);
  ASSERT_EQ(4u, TableLists[LookupKind].size());
  EXPECT_EQ("Data (copy)", TableLists[LookupKind][3]->Name);

  // Index 3 is the copy just made, so the list returns to the original three, and the window then
  // shows table 1.
  ApplyTableTabInfo(table, 3, TableTabInfo(table, 3), TabInfoDelete);
  EXPECT_EQ((std::vector<std::string>{"Lookup 1", "Data", "Lookup 3"}), Names());
  EXPECT_EQ(1, table.MultipleTableID);

  // The window's only table: the window goes, and the deletion is recorded.
  for (std::int32_t n = 3; n >= 2; --n) table.DeleteSingleTable(n);
  // The tables were deleted from the highest number down, so the numbers still to be deleted did
  // not shift. Only the first table is left.
  table.ShowTable(1);
  // The name is put straight into the window and its tab, and the recorded DELETELOOKUP line
  // carries it.
  table.TableName = "Pump";
  table.Tabs[0] = "Pump";
  test::RecordedMacroLines recorded;
  // Recording starts only now, after the deletions above, so exactly one line is expected.
  MacroRecording = true;
  EXPECT_TRUE(ApplyTableTabInfo(table, 0, TableTabInfo(table, 0), TabInfoDelete));
  // These checks go through the global tables, since the window behind the table reference is
  // gone.
  EXPECT_EQ(NoTableRows, TableNR[LookupKind]);
  EXPECT_EQ(nullptr, TableWindows[LookupKind]);
  EXPECT_EQ(nullptr, WindowTable[LookupTableSlot]);
  EXPECT_EQ((std::vector<std::string>{"DELETELOOKUP 'Pump'"}), recorded.lines);
}

TEST_F(TabInfoTest, SaveOffersTheFileTypesAndKeepsTheChoice) {
  TableForm& table = ThreeTables();
  test::TempFolder folder;
  auto& ui = test::FakeUI();
  struct Case {
    int type;
    std::string name;
    // An empty string means that the start of the file is not compared, only that something was
    // written.
    std::string starts;
  };
  // The same table in four forms: type 1 begins with the first row's values, 11 and 12 with a tab
  // between, and type 2 with the quoted column name.
  const std::vector<Case> cases{
      {1, "a.txt", "11\t12"},
      {2, "b.txt", "'Column1'"},
      {3, "c.txt", "2 -2\r\nA3 Column1"},
      {4, "d.lkt", ""},
  };
  // Each request must offer the type used by the save before it: 1 at first, then 1, 2 and 3 from
  // the earlier cases.
  int asked = 1;
  for (const Case& c : cases) {
    ui.fileAnswers.push_back({{folder.Text() + "/" + c.name}, c.type});
    ASSERT_TRUE(SaveTableFromTabInfo(table, "Pump"));
    const FileDialogRequest& request = ui.saveRequests.back();
    EXPECT_EQ("Save Table as", request.title);
    EXPECT_EQ("Pump", request.initialName);
    EXPECT_EQ(asked, request.filterIndex) << c.name;
    EXPECT_EQ(std::string(TableSaveFilter), request.filter);
    EXPECT_EQ(c.type, TableSaveFilterIndex);
    const std::string written = test::ReadFileBytes(folder.Text() + "/" + c.name);
    EXPECT_FALSE(written.empty()) << c.name;
    if (!c.starts.empty()) {
      EXPECT_EQ(c.starts, written.substr(0, c.starts.size())) << c.name;
    }
    asked = c.type;
  }
  // The binary form is not text.
  EXPECT_NE(std::string::npos, test::ReadFileBytes(folder.Text() + "/d.lkt").find('\0'));
  // Cancelled: nothing written, the type kept.
  EXPECT_FALSE(SaveTableFromTabInfo(table, "Pump"));
  // The four answers are used up, so the last request was cancelled and type 4 from the previous
  // save remains.
  EXPECT_EQ(4, TableSaveFilterIndex);
}

}  // namespace
}  // namespace zol
