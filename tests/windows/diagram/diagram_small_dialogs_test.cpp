// The contracts of the Diagram window's small dialogs: Insert Variable,
// Change Window Size, the allowable strings and Paste Special.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "compiler/alpha_order.h"
#include "compiler/variables.h"
#include "core/clipboard_formats.h"
#include "core/dialog_state.h"
#include "core/folders.h"
#include "core/model.h"
#include "core/sounds.h"
#include "tests/support/fixture.h"
#include "windows/diagram/diagram_strings_dialog.h"
#include "windows/diagram/diagram_zoom_dialog.h"
#include "windows/diagram/insert_variable_dialog.h"
#include "windows/diagram/paste_format_dialog.h"

namespace zol::test {

// Variables are numbered in order of creation: b is 1, arr[1] is 2, @hidden 3, a 4 and kept_out 5.
// The list is alphabetical, so a variable's place in it differs from its number, and the test
// checks that the dialog hands back the number.
TEST(InsertVariableDialog, ListsTheMainBlocksVariablesAndMapsTheBoxes) {
  BlockList.clear();
  CreateMainBlock();
  for (const char* name : {"b", "arr[1]", "@hidden", "a", "kept_out"}) CreateVariable(name);
  // Variable 5 is kept_out; this mark alone keeps it off the list, as its name is an ordinary one.
  MainBlock->Variable[5]->InUse = -9;
  // The alphabetical index as the set-up pass leaves it.
  MainBlock->NAlphaVar = static_cast<SmallInt>(MainBlock->NVars);
  // The sort rearranges the numbers already in the index, so each variable is entered once before
  // it runs.
  for (SmallInt n = 1; n <= MainBlock->NVars; ++n) MainBlock->AlphaVar[n] = n;
  SortAlphaVar(1, MainBlock->NAlphaVar);

  TInsertVarintoRTFDlg dialog;
  EXPECT_TRUE(DialogActive);
  dialog.FillList();
  std::vector<std::string> names;
  for (const auto& entry : dialog.List) names.push_back(entry.Name);
  // Arrays are hidden by default, so arr[1] is missing here as well as @hidden and kept_out.
  EXPECT_EQ(names, (std::vector<std::string>{"a", "b"}));
  dialog.HideArrays = false;
  dialog.FillList();
  ASSERT_EQ(dialog.List.size(), 3u);
  EXPECT_EQ(dialog.List[1].Name, "arr[1]");
  EXPECT_EQ(dialog.List[1].VarNo, 2);

  struct Case {
    bool name, value, units;
    std::int32_t type;  // 0: refused
  };
  const std::vector<Case> cases = {
      {false, true, false, 1}, {false, true, true, 2},   {true, true, true, 3},
      {false, false, true, 4}, {true, false, false, 5},  {true, true, false, 6},
      {true, false, true, 0},  {false, false, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.name) + std::to_string(c.value) + std::to_string(c.units));
    // A value that no choice of boxes gives, so that a refused click can be seen to leave
    // InsertType alone.
    dialog.InsertType = -1;
    dialog.Name = c.name;
    dialog.Value = c.value;
    dialog.Units = c.units;
    // Entry 2 of a, arr[1], b is b, the first variable created, hence the VarNo of 1 below.
    dialog.Selected = 2;
    FakeUI().sounds.clear();
    // Clears the time of the last beep, so that the sound counted for one refusal does not depend
    // on how soon it follows another.
    LastBeepTime = 0;
    EXPECT_EQ(dialog.OKBtnClick(), c.type != 0);
    EXPECT_EQ(dialog.InsertType, c.type == 0 ? -1 : c.type);
    EXPECT_EQ(FakeUI().sounds.size(), c.type == 0 ? 1u : 0u);
    if (c.type != 0) {
      EXPECT_EQ(dialog.VarNo, 1);
    }
  }
}

// The inner block ends the dialog's life, since DialogActive is expected to fall back to false
// when the dialog is destroyed.
TEST(ChangeWindowSizeDialog, OpensOnFitAndTakesTheTypedValue) {
  {
    TDiagZoomDlg dialog;
    EXPECT_TRUE(DialogActive);
    // The scale is a percentage, and -100 stands for fitting the diagram to the window.
    EXPECT_EQ(dialog.ScaleFactor(), -100);
    dialog.Choice = 3;
    EXPECT_EQ(dialog.ScaleFactor(), 150);
    dialog.Value = 333;
    // After this call the typed 333 takes the place of the 150 percent that Choice 3 gave.
    dialog.ValueEntered();
    EXPECT_EQ(dialog.ScaleFactor(), 333);
  }
  EXPECT_FALSE(DialogActive);
}

TEST(PasteSpecialDialog, ListsTheKnownFormatsInTheClipboardsOrder) {
  struct Case {
    const char* name;
    std::vector<std::string> offered;
    bool showEnhMeta;
    std::vector<std::string> captions;
    std::string chosen;
  };
  const std::vector<Case> cases = {
      {"text alone", {TextClipboardFormat}, false, {"Text"}, TextClipboardFormat},
      {"pictures",
       {MetafileClipboardFormat, SvgClipboardFormat, BitmapClipboardFormat, JpegClipboardFormat,
        "application/x-unknown"},
       true,
       {"Enhanced metafile", "Picture", "BitMap"},
       MetafileClipboardFormat},
      {"metafile hidden",
       {MetafileClipboardFormat, RtfClipboardFormat},
       false,
       {"Formatted Text (RTF)"},
       RtfClipboardFormat},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TPasteSpecialDlg dialog;
    dialog.ShowEnhMeta = c.showEnhMeta;
    dialog.FormActivate(c.offered);
    std::vector<std::string> captions;
    for (const auto& entry : dialog.List) captions.push_back(entry.Caption);
    EXPECT_EQ(captions, c.captions);
    // The number counts the entries listed, not the formats offered: with the metafile hidden,
    // entry 0 is the RTF text although the metafile comes first on the clipboard.
    EXPECT_EQ(dialog.FormatNo, 0);
    EXPECT_EQ(dialog.ChosenFormat(), c.chosen);
  }
}

TEST(AllowableStringsDialog, ReadsAFileReadOnlyAndShortensTheProgramsFolder) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / "zol_allowable_strings";
  std::filesystem::create_directories(folder);
  const std::filesystem::path file = folder / "fluids.txt";
  // Binary mode keeps the line ends exactly as written. Reading drops the one at the end of the
  // file and keeps the one between the strings.
  std::ofstream(file, std::ios::binary) << "Water\r\nAir\r\n";
  ProgramFolder = folder.string() + "/";

  TGetDiagramStrings dialog;
  EXPECT_TRUE(DialogActive);
  dialog.theChoices = "typed";
  dialog.FileNameEdit = file.string();
  dialog.SetReadFromFile(true);
  EXPECT_EQ(dialog.theChoices, "Water\r\nAir");
  EXPECT_TRUE(dialog.MemoReadOnly());
  EXPECT_TRUE(dialog.BrowseEnabled());
  // Switching the file off makes the strings editable again but keeps those that were read.
  dialog.SetReadFromFile(false);
  EXPECT_FALSE(dialog.MemoReadOnly());
  EXPECT_FALSE(dialog.FileNameEnabled());
  EXPECT_EQ(dialog.theChoices, "Water\r\nAir");

  // Browse: a file of the program's folder keeps its bare name.
  FakeUI().chosenFiles.push_back(file.string());
  dialog.theChoices.clear();
  dialog.Browse();
  ASSERT_EQ(FakeUI().fileRequests.size(), 1u);
  EXPECT_EQ(FakeUI().fileRequests[0].title, "Read strings from file:");
  EXPECT_EQ(FakeUI().fileRequests[0].filter, "Text files (*.txt)|*.txt|All files (*.*)|*.*");
  EXPECT_TRUE(dialog.CB1);
  EXPECT_EQ(dialog.FileNameEdit, "fluids.txt");
  EXPECT_EQ(dialog.theChoices, "Water\r\nAir");
  // The bare name is found again in the program's folder.
  dialog.SetReadFromFile(false);
  // Emptied first, so that the strings found afterwards can have come from nowhere but the file.
  dialog.theChoices.clear();
  dialog.SetReadFromFile(true);
  EXPECT_EQ(dialog.theChoices, "Water\r\nAir");
  std::filesystem::remove_all(folder);
}

}  // namespace zol::test
