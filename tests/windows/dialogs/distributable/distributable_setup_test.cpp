// The Distributable Program Setup dialog without its window: the slots as
// the user fills, browses, reorders and deletes them, the ".MDI" buttons and
// the checks before OK.
#include "windows/dialogs/distributable/distributable_setup.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>

#include "core/charsets.h"
#include "core/equations_text.h"
#include "core/folders.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/program_flags.h"
#include "core/settings.h"
#include "core/sounds.h"
#include "files/distributable_model.h"
#include "files/document_writer.h"
#include "files/mdi_file.h"
#include "files/model_document.h"
#include "tests/support/fixture.h"
#include "tests/support/temp_folder.h"

namespace zol {
namespace {

// Fixture for the dialog's model: each test starts with a fresh DistributableSetup and its own
// temporary folder. The dialog's slots are numbered from 1, while the arrays in Record start at 0,
// so slot 4 is FileNames[3].
class SetupDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    // Only existence matters here: a slot whose file is missing is not stored, so each name a test
    // expects to keep must be on disk. The content "model" is a filler and not a real document.
    for (const char* name : {"pump.zol", "fan.zol", "a.zol", "b.zol", "c.zol"})
      folder.Write(std::string("w/") + name, "model");
    pump = folder.Text() + "/w/pump.zol";
    test::FakeUI().alerts.clear();
  }
  std::string Path(const std::string& name) { return folder.Text() + "/w/" + name; }

  test::TempFolder folder;
  std::string pump;
  DistributableSetup dialog;
};

TEST_F(SetupDialog, OpensOnTheDocumentWithDefaults) {
  dialog.Open(pump);
  // The program name is the document's path without its extension, so by default the program lands
  // beside the document.
  EXPECT_EQ(dialog.ExeName, folder.Text() + "/w/pump");
  EXPECT_EQ(dialog.MenuName, "Distributable Files");
  EXPECT_EQ(dialog.Slot, 1);
  EXPECT_EQ(dialog.Record.FileNames[0], pump);
  EXPECT_EQ(dialog.Record.MenuTexts[0], "pump");
  EXPECT_EQ(dialog.Switches, DefaultSwitchRows);
  // Switches holds the boxes of the slot on show, and Record.Switches holds one row for each slot.
  // Both must start from the same defaults.
  EXPECT_EQ(dialog.Record.Switches[0], DefaultSwitchRows);
  EXPECT_FALSE(dialog.AdjustEnabled());
  EXPECT_TRUE(test::FakeUI().alerts.empty());
}

TEST_F(SetupDialog, CompressedDocumentIsWarnedAboutAndTheDialogOpens) {
  // No pump.zoz exists in the folder. The warning comes from the name, and slot 1 then takes the
  // .zol file of the same stem, which does exist.
  dialog.Open(Path("pump.zoz"));
  ASSERT_EQ(test::FakeUI().alerts.size(), 1U);
  EXPECT_EQ(test::FakeUI().alerts[0].text, GetMessageText(ErrDistributableFileType));
  // The literal pins the wording, and the line before pins which message is used. A change to the
  // message table shows up here.
  EXPECT_EQ(test::FakeUI().alerts[0].text, "Distributable programs can only work with .ZOL files");
  EXPECT_EQ(dialog.Record.FileNames[0], pump);
}

TEST_F(SetupDialog, DecimalCommaClearsAndDisablesTheUSSetting) {
  const char kept = DecimalChar;
  DecimalChar = ',';
  // Set before Open, so that the 0 read back below proves the setting was cleared and was not
  // simply at its default.
  dialog.USSetting = true;
  dialog.Open(pump);
  // The decimal character is global, so it is put back at once. Collected then runs under the old
  // character, and its result has to come from what Open left in the dialog.
  DecimalChar = kept;
  EXPECT_FALSE(dialog.USEnabled);
  EXPECT_EQ(dialog.Collected().USSetting, 0);
}

TEST_F(SetupDialog, BrowseFillsConsecutiveSlotsFromTheShownOne) {
  dialog.Open(pump);
  dialog.ChangeSlot(4);
  dialog.Target = BrowseTarget::FileName;
  // One answer holds all three files, as a single pick of several files does. Browse is expected
  // to ask once and spread the list over the slots.
  test::FakeUI().fileAnswers.push_back({{Path("a.zol"), Path("b.zol"), Path("c.zol")}});
  dialog.Browse();
  ASSERT_EQ(test::FakeUI().fileRequests.size(), 1U);
  EXPECT_TRUE(test::FakeUI().fileRequests[0].several);
  EXPECT_EQ(test::FakeUI().fileRequests[0].filter, "ZOL files (.ZOL)|*.ZOL");
  EXPECT_EQ(dialog.Slot, 4);
  EXPECT_EQ(dialog.FileName, Path("a.zol"));
  // Slot 4 is index 3, so a.zol, b.zol and c.zol go to indexes 3, 4 and 5 with the menu texts "a",
  // "b" and "c". Index 6 must stay empty.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(dialog.Record.FileNames[3 + i], Path(std::string(1, 'a' + i) + ".zol"));
    EXPECT_EQ(dialog.Record.MenuTexts[3 + i], std::string(1, 'a' + i));
  }
  EXPECT_TRUE(dialog.Record.FileNames[6].empty());

  // From slot 99 only two slots are left: the third file is not taken.
  dialog.ChangeSlot(99);
  test::FakeUI().fileAnswers.push_back({{Path("a.zol"), Path("b.zol"), Path("c.zol")}});
  dialog.Browse();
  EXPECT_EQ(dialog.Slot, 99);
  // Slots 99 and 100 are indexes 98 and 99. A third file would need index 100, past the last slot.
  EXPECT_EQ(dialog.Record.FileNames[98], Path("a.zol"));
  EXPECT_EQ(dialog.Record.FileNames[99], Path("b.zol"));
}

TEST_F(SetupDialog, SlotsAreStoredOnLeavingThemUnlessTheirFileIsMissing) {
  dialog.Open(pump);
  dialog.ChangeSlot(2);
  // The leading blanks test the trimming: without it the path would not name an existing file and
  // the slot would be dropped on leaving.
  dialog.FileName = "  " + Path("fan.zol");
  dialog.MenuText = "  Fan";
  dialog.HelpFile = " help.htm ";
  dialog.Switches[static_cast<int>(SwitchRow::CalculateMenu)] = 0;
  dialog.ChangeSlot(3);
  // This file was never written, so leaving slot 3 discards both its name and its menu text.
  dialog.FileName = Path("gone.zol");
  dialog.MenuText = "Gone";
  dialog.ChangeSlot(4);
  // A single dash is exempt from the file check and is stored as it stands.
  dialog.FileName = "-";
  dialog.ChangeSlot(1);
  EXPECT_EQ(dialog.Record.FileNames[1], Path("fan.zol"));
  EXPECT_EQ(dialog.Record.MenuTexts[1], "Fan");
  EXPECT_EQ(dialog.Record.HelpFiles[1], "help.htm");
  EXPECT_EQ(dialog.Record.Switches[1][static_cast<int>(SwitchRow::CalculateMenu)], 0);
  EXPECT_TRUE(dialog.Record.FileNames[2].empty());
  EXPECT_EQ(dialog.Record.FileNames[3], "-");
  // Coming back loads the fields and the switches from the record, so an edit made in slot 2 must
  // survive visits to slots 3, 4 and 1.
  dialog.ChangeSlot(2);
  EXPECT_EQ(dialog.MenuText, "Fan");
  EXPECT_EQ(dialog.Switches[static_cast<int>(SwitchRow::CalculateMenu)], 0);
}

TEST_F(SetupDialog, MaximizeRulesTheFitToScreenBox) {
  dialog.Open(pump);
  dialog.SetMaximize(true);
  EXPECT_TRUE(dialog.AdjustEnabled());
  // Checked while it is enabled, so that the 0 after SetMaximize(false) shows that turning
  // maximize off also clears the box.
  dialog.Switches[static_cast<int>(SwitchRow::FitDiagramToScreen)] = 1;
  dialog.SetMaximize(false);
  EXPECT_FALSE(dialog.AdjustEnabled());
  EXPECT_EQ(dialog.Switches[static_cast<int>(SwitchRow::FitDiagramToScreen)], 0);
}

TEST_F(SetupDialog, ReorderListDeletesAndMovesSlots) {
  dialog.Open(pump);
  dialog.ChangeSlot(2);
  dialog.FileName = "-";
  dialog.ChangeSlot(3);
  dialog.FileName = Path("fan.zol");
  dialog.MenuText = "Fan";
  dialog.HelpFile = "fan.htm";
  // Slot 3 is still on show with typed text. Entering the tab has to store it first, or "Fan"
  // would be missing from the list.
  dialog.ChangeTab(SetupTab::Reorder);
  EXPECT_EQ(dialog.ReorderTexts(), (std::vector<std::string>{"pump", "-", "Fan"}));
  dialog.ShowFileNames = true;
  EXPECT_EQ(dialog.ReorderTexts()[2], Path("fan.zol"));
  // Selected counts from 0, so this is the dash in slot 2.
  dialog.Selected = 1;
  dialog.DeleteReorderLine();
  dialog.ChangeTab(SetupTab::FileInformation);
  // The file name and help file of slot 3 move up to slot 2 together, and slot 3 is left empty.
  // Moving only one of them would attach help to the wrong model.
  EXPECT_EQ(dialog.Record.FileNames[1], Path("fan.zol"));
  EXPECT_EQ(dialog.Record.HelpFiles[1], "fan.htm");
  EXPECT_TRUE(dialog.Record.FileNames[2].empty());
  EXPECT_TRUE(dialog.Record.MenuTexts[2].empty());
  EXPECT_EQ(dialog.Slot, 1);

  dialog.ChangeTab(SetupTab::Reorder);
  dialog.Selected = 0;
  // 99 lies far beyond a list of two lines and must be limited to its end: pump, Fan becomes Fan,
  // pump.
  dialog.MoveReorderLine(99);
  dialog.ChangeTab(SetupTab::Startup);
  EXPECT_EQ(dialog.Record.MenuTexts[0], "Fan");
  EXPECT_EQ(dialog.Record.MenuTexts[1], "pump");
}

TEST_F(SetupDialog, CollectedRecordCutsLongTexts) {
  dialog.Open(pump);
  // Typing a message also selects the message choice, as the check of Choice below shows.
  dialog.TypeMessage(std::string(2000, 'm'));
  dialog.MenuName = std::string(80, 'n');
  EXPECT_EQ(dialog.Choice, StartupChoice::Message);
  // Encoding and decoding sends the texts through the fixed-size record, where they are cut: 2000
  // characters become 1022 and 80 become 75.
  const DistributableRec record =
      DecodeDistributableRec(EncodeDistributableRec(dialog.Collected()).data());
  EXPECT_EQ(record.StartupText, std::string(1022, 'm'));
  EXPECT_EQ(record.MenuName, std::string(75, 'n'));
  EXPECT_EQ(record.StartupMode, 1);
}

TEST_F(SetupDialog, MDIFileSavedIsReadBackAndRefillsTheDialog) {
  dialog.Open(pump);
  dialog.ChangeSlot(2);
  dialog.FileName = Path("fan.zol");
  dialog.MenuText = "Fan";
  dialog.Choice = StartupChoice::Figure;
  dialog.FigureName = Path("start.bmp");
  dialog.Splash[1] = "second";
  const std::string mdi = Path("pump.mdi");
  test::FakeUI().chosenFiles = {mdi};
  // Slot 2 is on show and not yet left, so saving has to store it first. For a figure, the
  // record's StartupText carries the picture's path.
  ASSERT_TRUE(dialog.SaveMDI());
  std::string name;
  DistributableRec read;
  ASSERT_TRUE(ReadMDIFile(mdi, name, read));
  EXPECT_EQ(name, folder.Text() + "/w/pump");
  EXPECT_EQ(read.FileNames[1], Path("fan.zol"));
  EXPECT_EQ(read.StartupText, Path("start.bmp"));

  DistributableSetup other;
  // Opened on a different document, so that each value compared below must have come from the MDI
  // file.
  other.Open(Path("a.zol"));
  test::FakeUI().chosenFiles = {mdi};
  ASSERT_TRUE(other.OpenMDI());
  EXPECT_EQ(other.ExeName, name);
  EXPECT_EQ(other.Record.FileNames, dialog.Record.FileNames);
  EXPECT_EQ(other.Record.MenuTexts, dialog.Record.MenuTexts);
  EXPECT_EQ(other.Choice, StartupChoice::Figure);
  EXPECT_EQ(other.FigureName, Path("start.bmp"));
  EXPECT_EQ(other.Splash[1], "second");
  // The file was saved with slot 2 on show, but after loading the dialog shows slot 1 again.
  EXPECT_EQ(other.FileName, pump);
}

// OK's refusals keep the dialog open and write nothing.
TEST_F(SetupDialog, OkRefusesAndStaysOpen) {
  bool noticed = false;
  // Records being called and returns true. As noticed must stay false, each refusal has to come
  // before the notice is reached.
  const auto notice = [&](const std::string&) { return noticed = true; };
  struct Case {
    std::string document, exeName;
    int message;  // 0: the error sound and the "File Information" tab
  };
  // Makes w/zol count as the running program, so the third case asks to write the new program over
  // it.
  ProgramFileOverride = Path("zol");
  folder.Write("w/zol", "program");
  FormatInfo.Sounds[ErrorEventSound] = 1;  // the bell, heard by the fake
  for (const Case& c : {Case{"", "", 0}, Case{pump, Path("pump.txt"), ErrDistributableName},
                        Case{pump, Path("zol"), ErrDistributableTarget}}) {
    SCOPED_TRACE(c.exeName);
    test::FakeUI().alerts.clear();
    test::FakeUI().sounds.clear();
    DistributableSetup setup;
    setup.Open(c.document);
    setup.ExeName = c.exeName;
    EXPECT_FALSE(setup.Ok(notice, {}));
    EXPECT_FALSE(noticed);
    if (c.message == 0) {
      EXPECT_EQ(setup.Tab, SetupTab::FileInformation);
      EXPECT_TRUE(test::FakeUI().alerts.empty());
      EXPECT_EQ(test::FakeUI().sounds.size(), 1U);
    } else {
      ASSERT_EQ(test::FakeUI().alerts.size(), 1U);
      // Only the first ten characters are compared, so the rest of the alert may differ from the
      // text in the table.
      EXPECT_EQ(test::FakeUI().alerts[0].text.substr(0, 10),
                GetMessageText(c.message).substr(0, 10));
    }
  }
  // The override is global and this fixture has no TearDown, so it is cleared here for the tests
  // that follow.
  ProgramFileOverride.clear();
}

// The program packs each document as it is on disk: the open document with
// changes not yet saved is saved first, or the dialog stays open.
TEST_F(SetupDialog, OkSavesTheChangedOpenDocumentFirst) {
  EquationsText = "x = 1";
  ASSERT_TRUE(SaveDocument(pump));
  // The longer equations make a larger file, so a changed size is the sign that the document was
  // written.
  const auto size = [&] { return std::filesystem::file_size(pump); };
  const auto before = size();
  EquationsText = "x = 1\r\ny = 2*x + 3";
  DocumentFileName = pump;
  int noticed = 0;
  // Returning false stops Ok after the notice, so no program is built and Ok returns false in all
  // three cases.
  const auto notice = [&](const std::string&) {
    ++noticed;
    return false;
  };
  struct Case {
    bool saved;
    std::deque<int> answers;
    int questions, notices;
    bool written;
  };
  // Cancel ends before the notice, a saved document goes to it without a question, and Yes saves
  // first and then reaches it. The writing case stays last, because before is measured only once.
  for (const Case& c : {Case{false, {mrCancel}, 1, 0, false}, Case{true, {}, 0, 1, false},
                        Case{false, {mrYes}, 1, 1, true}}) {
    SCOPED_TRACE(c.questions + 10 * c.notices);
    DocumentSaved = c.saved;
    test::FakeUI().alerts.clear();
    test::FakeUI().answers = c.answers;
    noticed = 0;
    DistributableSetup setup;
    setup.Open(pump);
    EXPECT_FALSE(setup.Ok(notice, {}));
    EXPECT_EQ(c.questions, static_cast<int>(test::FakeUI().alerts.size()));
    if (c.questions > 0) {
      EXPECT_EQ("File " + pump + " has changed.  Save?", test::FakeUI().alerts[0].text);
    }
    EXPECT_EQ(c.notices, noticed);
    EXPECT_EQ(c.written, size() != before);
    EXPECT_EQ(c.written || c.saved, DocumentSaved);
  }
  DocumentFileName.clear();
  EquationsText.clear();
}

TEST_F(SetupDialog, OkOnAnotherTabShowsTheFirstOne) {
  dialog.Open(pump);
  dialog.ChangeTab(SetupTab::Reorder);
  // The callback would agree, so the false result comes from being on another tab: Ok only
  // switches back and has to be pressed again.
  EXPECT_FALSE(dialog.Ok([](const std::string&) { return true; }, {}));
  EXPECT_EQ(dialog.Tab, SetupTab::Startup);
}

}  // namespace
}  // namespace zol
