// The Save Table dialog's choices, its save request and the rule that turns
// a chosen name, type and option boxes into the file written.
#include "windows/tables/save_table_dialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/folders.h"
#include "core/recording_user_interface.h"
#include "tests/support/temp_folder.h"
#include "tests/tables/table_fixture.h"

namespace zol {
namespace {

// The number by which Activate is told that the Lookup window is in front.
constexpr int LookupWindowNo = 6;

class SaveTableDialogTest : public ::testing::Test {
 protected:
  RecordingUserInterface& ui = *test::CurrentFakeUI;

  // Parametric tables "Table 1" and "Table 2", Lookup tables "Pump" and
  // "Fan" (Fan shown), and an Integral window without run tabs.
  void OpenWindows() {
    const auto x = test::AddMainVariable("X");
    test::MakeParametricTable(2, {static_cast<SmallInt>(x)}, "Table 1");
    test::MakeParametricTable(2, {static_cast<SmallInt>(x)}, "Table 2");
    test::MakeLookupTable(3, 2, "Pump");
    test::MakeLookupTable(2, 2, "Fan");
    TableNR[IntegralKind] = 2;
    TableNC[IntegralKind] = 1;
    NewTable(IntegralKind);
  }

  static std::string FirstLine(const std::string& file) {
    // Read in binary so that line ends arrive unchanged; the carriage return of a CR LF pair is
    // then removed by hand. A file that cannot be opened gives an empty string.
    std::ifstream in(file, std::ios::binary);
    std::string line;
    std::getline(in, line);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
  }
};

TEST_F(SaveTableDialogTest, TheWindowInFrontIsChosenWithItsShownTab) {
  OpenWindows();
  SaveTableDialog dialog;
  dialog.Activate(LookupWindowNo);
  // The list holds one line for each window, not for each table: five tables in three windows. The
  // Lookup window is the second line, and its shown tab, Fan, is index 1.
  ASSERT_EQ(3u, dialog.Windows.size());
  EXPECT_EQ("Parametric Table", dialog.Windows[0].Caption);
  EXPECT_EQ("Lookup Table", dialog.Windows[1].Caption);
  EXPECT_EQ("Integral Table", dialog.Windows[2].Caption);
  EXPECT_EQ(1, dialog.WindowIndex);
  EXPECT_EQ(LookupKind, dialog.TN);
  EXPECT_EQ((std::vector<std::string>{"Pump", "Fan"}), dialog.Tabs);
  EXPECT_EQ(1, dialog.TabIndex);
  EXPECT_TRUE(dialog.SaveEnabled);

  // Another tab is shown at once and stays shown.
  dialog.TableIDBoxChange(0);
  EXPECT_EQ("Pump", TableWindows[LookupKind]->TableName);
  // The Parametric window starts at its first tab; back to the Lookup
  // window its tab chosen before returns.
  dialog.WhichTableBoxChange(0);
  EXPECT_EQ(ParametricKind, dialog.TN);
  EXPECT_EQ((std::vector<std::string>{"Table 1", "Table 2"}), dialog.Tabs);
  EXPECT_EQ(0, dialog.TabIndex);
  EXPECT_EQ("Table 1", TableWindows[ParametricKind]->TableName);
  // Each window keeps its own choice of tab. The Parametric window is left at 1 and the Lookup
  // window at 0, and both are found again when the dialog returns to them.
  dialog.TableIDBoxChange(1);
  dialog.WhichTableBoxChange(1);
  EXPECT_EQ(0, dialog.TabIndex);
  EXPECT_EQ("Pump", TableWindows[LookupKind]->TableName);
  dialog.WhichTableBoxChange(0);
  EXPECT_EQ(1, dialog.TabIndex);
  // The Integral window without run tabs offers no tab list.
  dialog.WhichTableBoxChange(2);
  EXPECT_FALSE(dialog.TabsVisible);
  EXPECT_TRUE(dialog.SaveEnabled);

  // No table window in front: the first line.
  SaveTableDialog other;
  other.Activate(0);
  EXPECT_EQ(0, other.WindowIndex);
  EXPECT_EQ(ParametricKind, other.TN);
}

TEST_F(SaveTableDialogTest, TheSaveRequestProposesTypeAndNameByKind) {
  OpenWindows();
  SaveTableDialog dialog;
  dialog.Activate(LookupWindowNo);
  dialog.TableIDBoxChange(0);
  struct Case {
    int window;
    std::string title;
    int type;
    std::string name;
  };
  // The Lookup window proposes type 3 and the others type 1. The title and name take the chosen
  // tab's name where there are tabs; the Integral window, having none, uses its caption.
  for (const Case& c : {Case{1, "Save Lookup Table:Pump", 3, "Pump"},
                        Case{0, "Save Parametric Table:Table 1", 1, "Table 1"},
                        Case{2, "Save Integral Table", 1, "Integral Table"}}) {
    SCOPED_TRACE(c.title);
    dialog.WhichTableBoxChange(c.window);
    const FileDialogRequest request = dialog.SaveRequest();
    EXPECT_EQ(c.title, request.title);
    EXPECT_EQ(c.type, request.filterIndex);
    EXPECT_EQ(c.name, request.initialName);
    EXPECT_EQ(SaveTableFilter, request.filter);
    EXPECT_EQ("txt", request.defaultExtension);
    EXPECT_TRUE(request.confirmOverwrite);
    ASSERT_EQ(3u, request.checkBoxes.size());
    EXPECT_EQ("Include column header information", request.checkBoxes[0].text);
    EXPECT_EQ("Use ZOL Lookup file text format", request.checkBoxes[1].text);
    EXPECT_EQ("Transpose rows and columns", request.checkBoxes[2].text);
    // No box starts out ticked, whatever the kind of table.
    for (const FileDialogCheckBox& box : request.checkBoxes) EXPECT_FALSE(box.checked);
  }
}

TEST_F(SaveTableDialogTest, FileTypesShowTheirBoxes) {
  // One state passes through all the cases, so each also tests the change from the type before it:
  // boxes hidden for type 3 must come back for type 1.
  FileDialogState state{1, "txt", SaveTableBoxes()};
  const auto visible = [&state] {
    return std::vector<bool>{state.checkBoxes[0].visible, state.checkBoxes[1].visible,
                             state.checkBoxes[2].visible};
  };
  struct Case {
    int type;
    std::vector<bool> shown;
    std::string extension;
  };
  for (const Case& c :
       {Case{2, {false, false, true}, "csv"}, Case{3, {false, false, false}, "lkt"},
        Case{1, {true, true, true}, "txt"}, Case{4, {true, true, true}, "txt"},
        Case{2, {false, false, true}, "csv"}, Case{5, {false, false, true}, "csv"}}) {
    SCOPED_TRACE(c.type);
    state.filterIndex = c.type;
    // The -1 means that no box was clicked and only the type changed. Otherwise the second
    // argument is the index of the box clicked.
    SaveTableBoxRule(state, -1);
    EXPECT_EQ(c.shown, visible());
    EXPECT_EQ(c.extension, state.defaultExtension);
  }
  // Ticking the lookup-format box hides the transpose box; clearing it
  // shows it again.
  state.filterIndex = 1;
  SaveTableBoxRule(state, -1);
  state.checkBoxes[LookupFormatBox].checked = true;
  SaveTableBoxRule(state, LookupFormatBox);
  EXPECT_FALSE(state.checkBoxes[TransposeBox].visible);
  state.checkBoxes[LookupFormatBox].checked = false;
  SaveTableBoxRule(state, LookupFormatBox);
  EXPECT_TRUE(state.checkBoxes[TransposeBox].visible);
}

TEST_F(SaveTableDialogTest, TheNameTypeAndBoxesSettleTheFileWritten) {
  test::TempFolder folder;
  // Three rows of a and b: 1 2, 3 4, 5 6. A file written row by row therefore starts with 1 and 2,
  // a transposed one with 1, 3, 5.
  TableForm& table = test::MakeLookupTable(3, 2, "Pump");
  test::TableColumn(table, 1).Title = "a";
  test::TableColumn(table, 2).Title = "b";
  test::EnterColumn(table, 1, {1, 3, 5});
  test::EnterColumn(table, 2, {2, 4, 6});
  // The field boxes is what the user ticked, flags is what takes effect once the name and type are
  // taken into account.
  struct Case {
    std::string file;
    int type;
    SaveTableFlags boxes, flags;
    std::string firstLine;  // empty: the binary lookup file
  };
  const SaveTableFlags all{true, true, true};
  // Name and type can override the boxes. With the same type 1 and the same ticks, t.txt loses the
  // column names while t.dat keeps them. In u.dat the lookup format drops the transposing, and its
  // first line gives 3 rows and 2 columns; v.txt, which has names too, starts with "3 -2".
  const Case cases[] = {
      {"t.lkt", 3, all, {}, ""},
      {"t.csv", 2, all, {false, false, true}, "1,3,5"},
      {"u.csv", 2, {true, true, false}, {}, "1,2"},
      {"t.txt", 1, {true, false, true}, {false, false, true}, "1\t3\t5"},
      {"u.txt", 4, {}, {true, false, false}, "'a','b'"},
      {"v.txt", 5, {false, false, true}, {true, true, false}, "3 -2"},
      {"t.dat", 1, {true, false, true}, {true, false, true}, "'a'\t1\t3\t5"},
      {"u.dat", 1, {false, true, true}, {false, true, false}, "3 2"},
      {"bare", 1, {true, false, true}, {true, false, true}, "'a'\t1\t3\t5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    // The rule is checked by itself first. The same name, type and boxes then go through the
    // dialog, so a failure shows whether the rule or the writing is at fault.
    EXPECT_EQ(c.flags, SettleSaveTableFlags(c.file, c.type, c.boxes));
    const std::string path = (folder.Path() / c.file).string();
    // The answer is queued before Save asks for it, with the ticks in the order of the request's
    // boxes: column names, lookup format, transpose.
    ui.fileAnswers.push_back(
        {{path}, c.type, {c.boxes.ColumnNames, c.boxes.LookupFormat, c.boxes.Transpose}});
    SaveTableDialog dialog;
    dialog.Activate(LookupWindowNo);
    dialog.Save();
    ASSERT_TRUE(std::filesystem::exists(path));
    if (c.firstLine.empty()) {
      std::ifstream in(path, std::ios::binary);
      const std::string bytes((std::istreambuf_iterator<char>(in)), {});
      ASSERT_GT(bytes.size(), 2u);
      EXPECT_EQ('W', bytes[1]);
    } else {
      EXPECT_EQ(c.firstLine, FirstLine(path));
    }
  }
  // The folder is remembered; a cancelled dialog writes nothing.
  EXPECT_NE(std::find_if(FolderList.begin(), FolderList.end(),
                         [&](const std::string& f) { return f.starts_with(folder.Text()); }),
            FolderList.end());
  SaveTableDialog dialog;
  dialog.Activate(LookupWindowNo);
  // Each queued answer has been used by now, so this request counts as cancelled. It is still
  // recorded, which makes ten requests for the nine cases.
  dialog.Save();
  EXPECT_EQ(std::size(cases) + 1, ui.saveRequests.size());
}

TEST_F(SaveTableDialogTest, AFailedSaveIsShownAndTheNextOneStillWrites) {
  test::TempFolder folder;
  test::MakeLookupTable(3, 2, "Pump");
  // The folder in this path is never created, so the file cannot be opened for writing.
  const std::string missing = (folder.Path() / "no such folder" / "t.txt").string();
  const std::string good = (folder.Path() / "t.txt").string();
  for (const std::string& path : {missing, good}) {
    ui.fileAnswers.push_back({{path}, 1, {false, false, false}});
    SaveTableDialog dialog;
    dialog.Activate(LookupWindowNo);
    dialog.Save();
  }
  // Two saves but a single alert: it belongs to the first, as its text shows by naming the folder,
  // and the second save goes through without one.
  ASSERT_EQ(1u, ui.alerts.size());
  EXPECT_NE(std::string::npos, ui.alerts[0].text.find("no such folder"));
  EXPECT_TRUE(std::filesystem::exists(good));
}

}  // namespace
}  // namespace zol
