/*
 * Drives the File menu's commands through the program's global state and checks what they leave in
 * files, the editor, flags and recorded macro lines. Answers and chosen file names are queued in
 * FakeUI before a click, since the fake dialogs take them from there; with no chosen file queued,
 * a dialog counts as cancelled. The commands read and write globals such as DocumentFileName,
 * DocumentSaved and ModelCompiled, so a test puts them in the state it needs before the click and
 * often between two clicks. Smaller fakes cover the printer and the macro window, and tables of
 * cases cover the unit check switches and the menu state.
 */
#include "app/file_commands.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "files/preferences_file.h"
#include "app/shell_state.h"
#include "compiler/model_reset.h"
#include "compiler/unit_check_switches.h"
#include "core/equations_text.h"
#include "core/error_state.h"
#include "core/folders.h"
#include "core/main_window_shell.h"
#include "core/model.h"
#include "core/model_status.h"
#include "core/printer_orientation.h"
#include "core/program_flags.h"
#include "core/progress_window.h"
#include "core/settings.h"
#include "core/substance_table.h"
#include "files/document_writer.h"
#include "files/model_document.h"
#include "macros/macro_window_seam.h"
#include "tests/support/fixture.h"
#include "tests/support/recorded_macro_lines.h"
#include "tests/support/recording_equations_editor.h"
#include "tests/support/solve_text.h"
#include "tests/tables/table_fixture.h"
#include "plot/plot_list.h"
#include "tests/support/temp_folder.h"

namespace zol {
namespace {

namespace fs = std::filesystem;

// Registers itself as the shell for as long as it lives, so the commands reach these overrides
// without being handed an object. Its destructor sets the shell to null whatever was registered,
// so two of these must not overlap in time.
struct RecordingShell : FileCommandShell {
  int fileListBuilds = 0;
  bool timerRunning = true;
  // Used up from the front, one per question. Once empty, AskAutoSaveSaveAs answers false, which
  // is the "Disable Autosave" choice, so a test that queues nothing cannot loop on the question.
  std::deque<bool> autoSaveAnswers;  // true: "Save File As..."
  int autoSaveAsks = 0;
  std::vector<std::string> dialogs;
  RecordingShell() { SetFileCommandShell(this); }
  ~RecordingShell() override { SetFileCommandShell(nullptr); }
  void FixFileNameList() override { ++fileListBuilds; }
  void StopAutoSaveTimer() override { timerRunning = false; }
  void StartAutoSaveTimer() override { timerRunning = true; }
  bool AskAutoSaveSaveAs() override {
    ++autoSaveAsks;
    if (autoSaveAnswers.empty()) return false;
    const bool answer = autoSaveAnswers.front();
    autoSaveAnswers.pop_front();
    return answer;
  }
  void ShowPrintDialog() override { dialogs.push_back("Print"); }
  void ShowLatexReportDialog() override { dialogs.push_back("LaTeX"); }
  void ShowDistributableDialog() override { dialogs.push_back("Distributable"); }
};

// The main window's Save item, as the file commands leave it.
struct SaveItemShell : MainWindowShell {
  std::string saveItem;
  SaveItemShell() { SetMainWindowShell(this); }
  ~SaveItemShell() override { SetMainWindowShell(nullptr); }
  void SetSaveItemText(const std::string& text) override { saveItem = text; }
};

// Members are destroyed in reverse order, so the shell is unregistered while the editor and the
// folder still exist.
class FileCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Both copies are set because opening a document resets FormatInfo from StoredFormatInfo;
    // setting only one would change the length of the recent list at the first opening.
    StoredFormatInfo.NFileList = FormatInfo.NFileList = 8;
    // The first entry is where the Open dialog starts and the third is where the macro dialog
    // starts; other tests compare against both.
    PreferenceFolders = {folder.Text(), "", folder.Text() + "/macros"};
  }
  // A named, changed model on disk.
  std::string NamedChangedModel(const std::string& text = "x=2\r\ny=x^2") {
    // The file is written first and the flags are set afterwards, so the model counts as changed
    // whatever the write did to DocumentSaved, and the file on disk holds the same text as the
    // editor.
    const std::string name = folder.Text() + "/pump.ZOL";
    editor.SetContent(text, {});
    SaveDocument(name);
    DocumentFileName = name;
    DocumentSaved = false;
    editor.modified = true;
    return name;
  }

  test::TempFolder folder;
  test::RecordingEquationsEditor editor;
  RecordingShell shell;
  test::RecordedMacroLines recorded;
};

// Each row sets the state, queues the answers and compares both the result and whether a question
// appeared. A saved document or a running macro must give true without any question.
TEST_F(FileCommandsTest, CanClearAsksAndAnswers) {
  struct Case {
    const char* what;
    bool named, saved, macro;
    std::vector<int> answers;
    bool saveFails;
    bool result;
    bool asked;
  };
  const Case cases[] = {
      {"saved", true, true, false, {}, false, true, false},
      {"macro runs", true, false, true, {}, false, true, false},
      {"No", true, false, false, {mrNo}, false, true, true},
      {"Cancel", true, false, false, {mrCancel}, false, false, true},
      {"Yes, saved", true, false, false, {mrYes}, false, true, true},
      {"Yes, the write fails", true, false, false, {mrYes}, true, false, true},
      {"Yes, untitled, Save As cancelled", false, false, false, {mrYes}, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string name = NamedChangedModel();
    // The folder "gone" is not created, so the write fails and CanClear must return false even
    // though the answer was Yes.
    if (c.saveFails) DocumentFileName = folder.Text() + "/gone/pump.ZOL";
    if (!c.named) DocumentFileName.clear();
    DocumentSaved = c.saved;
    MacroRunning = c.macro;
    // Clears what earlier rows left, so the first alert found below belongs to this row.
    test::FakeUI().alerts.clear();
    test::FakeUI().answers.assign(c.answers.begin(), c.answers.end());
    EXPECT_EQ(CanClear(), c.result);
    // Reset before the assertions, because a failing ASSERT leaves the test at once and would
    // carry the flag into later tests.
    MacroRunning = false;
    ASSERT_EQ(test::FakeUI().alerts.empty(), !c.asked);
    if (!c.asked) continue;
    // The front alert is the question itself; a row whose write fails may add further alerts
    // behind it.
    const RecordingUserInterface::Alert& question = test::FakeUI().alerts.front();
    EXPECT_EQ(question.title, "File Changed");
    EXPECT_EQ(question.icon, AlertIcon::Question);
    EXPECT_EQ(question.buttons, ButtonYes | ButtonNo | ButtonCancel);
    EXPECT_EQ(question.text, c.named ? "File " + DocumentFileName + " has changed.  Save?"
                                     : "Untitled file has changed. Save?");
  }
}

TEST_F(FileCommandsTest, NewAfterNoStartsAnEmptyModelAndCancelKeepsEverything) {
  const std::string name = NamedChangedModel();
  // A real file is put where the automatic copy would be, so its disappearance after New can be
  // seen.
  AutoSaveFileName = folder.Write("~pump.ZOL");
  InstanceName = "pump";
  MacroRecording = true;

  // Cancel must leave text and instance name as they were. It must also record no macro line,
  // which the single "NEW" expected further down confirms after two clicks.
  test::FakeUI().answers = {mrCancel};
  New1Click();
  EXPECT_EQ(editor.text, "x=2\r\ny=x^2");
  EXPECT_EQ(InstanceName, "pump");

  // Created only now, so it sees just the second New. The caption starts as "Save pump.ZOL" to
  // show that New takes the file name out of it.
  SaveItemShell mainWindow;
  mainWindow.saveItem = "Save pump.ZOL";
  test::FakeUI().answers = {mrNo};
  New1Click();
  EXPECT_EQ(mainWindow.saveItem, "Save");
  EXPECT_EQ(editor.text, "");
  EXPECT_EQ(EquationsText, "");
  EXPECT_GT(editor.undoClears, 0);
  EXPECT_TRUE(editor.shown);
  EXPECT_TRUE(DocumentSaved);
  EXPECT_TRUE(DocumentFileName.empty());
  EXPECT_FALSE(fs::exists(folder.Path() / "~pump.ZOL"));
  EXPECT_EQ(InstanceName, "ZOL (New)");
  EXPECT_EQ(recorded.lines, std::vector<std::string>{"NEW"});

  // During a calculation New is refused: the text stays and ErrorState tells the caller why.
  CalcInProgress = true;
  editor.text = "z=1";
  New1Click();
  EXPECT_EQ(ErrorState, ErrUserCancelled);
  EXPECT_EQ(editor.text, "z=1");
}

// The dialog starts in the preference folder, while the chosen file lies in the subfolder "m".
// That difference shows that CurrentFolder and FolderList follow the file and not the dialog's
// start.
TEST_F(FileCommandsTest, OpenAsksForADocumentThenReadsAndCompilesIt) {
  const std::string name = folder.Write("m/pump.txt", "x=2\r\ny=x^2");
  MacroRecording = true;
  test::FakeUI().chosenFiles = {name};
  Open1Click();
  ASSERT_EQ(test::FakeUI().fileRequests.size(), 1u);
  // This reference is read only before the next Open1Click, which adds another request to the same
  // container.
  const FileDialogRequest& request = test::FakeUI().fileRequests[0];
  EXPECT_EQ(request.title, "Open ZOL file");
  EXPECT_EQ(request.filter,
            "ZOL (*.ZOL)|*.ZOL|Text (*.TXT)|*.TXT|Import (*.XPT)|*.XPT|Library file (*.LIB)|*.LIB|"
            "Compressed ZOL file (*.ZOZ)|*.ZOZ|All types (*.*)|*.*");
  EXPECT_EQ(request.defaultExtension, "ZOL");
  EXPECT_EQ(request.startFolder, folder.Text());

  EXPECT_EQ(DocumentFileName, name);
  EXPECT_EQ(CurrentFolder, folder.Text() + "/m");
  EXPECT_NE(std::find(FolderList.begin(), FolderList.end(), folder.Text() + "/m"),
            FolderList.end());
  EXPECT_EQ(editor.text, "x=2\r\ny=x^2");
  EXPECT_TRUE(ModelCompiled);
  EXPECT_FALSE(CompileOnlyMode);
  EXPECT_GT(editor.undoClears, 0);
  EXPECT_EQ(RecentFiles.back(), name);
  EXPECT_EQ(recorded.lines, std::vector<std::string>{"Open " + name});

  // With Ctrl held the document is read and not compiled.
  ModelCompiled = false;
  test::FakeUI().ctrlDown = true;
  test::FakeUI().chosenFiles = {name};
  Open1Click();
  EXPECT_FALSE(ModelCompiled);
  test::FakeUI().ctrlDown = false;

  // Cancel in the question shows no dialog.
  DocumentSaved = false;
  test::FakeUI().answers = {mrCancel};
  Open1Click();
  // The two earlier openings account for both requests; the cancelled one adds none.
  EXPECT_EQ(test::FakeUI().fileRequests.size(), 2u);
}

// The newest name stands last. Opening a, b and then a again gives {b, a}: the repeated name moves
// to the end and is not listed twice.
TEST_F(FileCommandsTest, RecentFilesKeepTheNewestAndDropWhatIsGone) {
  const std::string a = folder.Write("a.zol.txt", "x=1");
  const std::string b = folder.Write("b.zol.txt", "x=2");
  for (const std::string& name : {a, b, a}) ReadaFile(name);
  EXPECT_EQ(RecentFiles, (std::vector<std::string>{b, a}));

  // An opening resets the model's settings to the stored ones.
  StoredFormatInfo.NFileList = 2;
  // The stored limit of 2 takes effect during this opening. The list {b, a} gains c and loses its
  // oldest entry, b, which leaves {a, c}.
  const std::string c = folder.Write("c.txt", "x=3");
  ReadaFile(c);
  EXPECT_EQ(RecentFiles, (std::vector<std::string>{a, c}));

  // The item of a file deleted since: a warning, and the entry goes.
  fs::remove(a);
  // Remembered so that the check below shows the menu was rebuilt because of the removed entry and
  // not by an earlier opening.
  const int builds = shell.fileListBuilds;
  OpenFileItem(0);
  ASSERT_FALSE(test::FakeUI().alerts.empty());
  EXPECT_EQ(test::FakeUI().alerts.back().text, a + " no longer exists");
  EXPECT_EQ(test::FakeUI().alerts.back().icon, AlertIcon::Warning);
  EXPECT_EQ(RecentFiles, std::vector<std::string>{c});
  EXPECT_GT(shell.fileListBuilds, builds);

  // An existing item opens and compiles.
  ModelCompiled = false;
  // With a gone, index 0 now means c; the menu positions follow RecentFiles.
  OpenFileItem(0);
  EXPECT_EQ(DocumentFileName, c);
  EXPECT_TRUE(ModelCompiled);
}

// The trailing "+" makes the second equation invalid, so the check made by Save fails. The file is
// removed after the helper wrote it, so its existence later can only come from Save.
TEST_F(FileCommandsTest, SaveCompilesAsksAfterAnErrorAndNamesTheApplication) {
  const std::string name = NamedChangedModel("x=2\r\ny=x^2+");
  fs::remove(name);
  editor.caret = 3;
  editor.selLength = 2;
  ModelCompiled = false;
  // The first answer closes the error message and the second answers the question whether to
  // continue. No must leave the file unwritten.
  test::FakeUI().answers = {mrOk, mrNo};
  Save1Click();
  EXPECT_FALSE(fs::exists(name));
  bool asked = false;
  // Searches all alerts, since the error message itself is reported as well as the question.
  for (const auto& alert : test::FakeUI().alerts)
    asked |= alert.text ==
             "An error was encountered while checking the equations.  Continue the Save "
             "operation?";
  EXPECT_TRUE(asked);

  test::FakeUI().answers = {mrOk, mrYes};
  // Cleared again so that the second Save repeats the check and needs both answers once more.
  ModelCompiled = false;
  Save1Click();
  EXPECT_TRUE(fs::exists(name));
  EXPECT_TRUE(DocumentSaved);
  EXPECT_EQ(InstanceName, "pump");
  // The check can move the caret to the error, so the position from before the click has to be put
  // back.
  EXPECT_EQ(editor.caret, 3);
  EXPECT_EQ(editor.selLength, 2);
  EXPECT_TRUE(CheckOnlyMode);
  EXPECT_FALSE(CalcInProgress);

  // An untitled model goes to Save As.
  DocumentFileName.clear();
  // No file name is queued, so the dialog is cancelled; the test only needs to see that it was
  // asked for.
  Save1Click();
  ASSERT_EQ(test::FakeUI().saveRequests.size(), 1u);
}

// A text file holds only equations. Save therefore asks once tables or plots exist, and No, Yes
// and Cancel stand for text, ZOL document and no save.
TEST_F(FileCommandsTest, SaveOfATextModelAsksBeforeLeavingItsTablesAndPlotsOut) {
  test::SolveText("x=2\r\ny=x^2");
  editor.SetContent("x=2\r\ny=x^2", {});
  const std::string text = folder.Text() + "/pump.txt";
  DocumentFileName = text;
  DocumentSaved = false;
  // A missing file reads as an empty string, so the searches below simply find nothing and do not
  // fail on the read.
  auto savedText = [&] { return fs::exists(text) ? test::ReadFileBytes(text) : std::string(); };

  // Nothing but equations: saved as text without a question.
  Save1Click();
  EXPECT_TRUE(test::FakeUI().alerts.empty());
  EXPECT_NE(savedText().find("y=x^2"), std::string::npos);
  EXPECT_TRUE(DocumentSaved);

  // One table and two plots give the "a Parametric table and 2 plots" of the expected question.
  test::MakeParametricTable(3, {1, 2}, "Table 1");
  CreateMPRPtr();
  CreateMPRPtr();
  // The new x=3 marks what this model would write. Each round first puts "x=2" in the file, so
  // finding "x=3" afterwards proves the text was rewritten.
  editor.SetContent("x=3\r\ny=x^2", {});
  DocumentSaved = false;
  struct Case {
    const char* what;
    int answer;
    bool textWritten;
    bool documentWritten;
  };
  const Case cases[] = {{"Cancel", mrCancel, false, false},
                        {"Save as text", mrNo, true, false},
                        {"Save as ZOL document", mrYes, false, true}};
  const std::string document = folder.Text() + "/pump.ZOL";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    folder.Write("pump.txt", "x=2");
    fs::remove(document);
    DocumentFileName = text;
    DocumentSaved = false;
    test::FakeUI().alerts.clear();
    test::FakeUI().answers = {c.answer};
    test::FakeUI().chosenFiles = {document};
    Save1Click();
    ASSERT_EQ(test::FakeUI().alerts.size(), 1u);
    const auto& question = test::FakeUI().alerts.front();
    EXPECT_EQ(question.text,
              "This model has a Parametric table and 2 plots that a text file cannot hold.  "
              "Save it as a ZOL document?");
    EXPECT_EQ(test::FakeUI().buttonCaptions,
              (std::vector<std::string>{"Save as ZOL &document...", "Save as &text"}));
    // The mask looks at these three buttons only; other bits in the value do not matter to this
    // check.
    EXPECT_EQ(question.buttons & (ButtonYes | ButtonNo | ButtonCancel),
              ButtonYes | ButtonNo | ButtonCancel);
    EXPECT_EQ(savedText().find("x=3") != std::string::npos, c.textWritten);
    EXPECT_EQ(fs::exists(document), c.documentWritten);
    EXPECT_EQ(DocumentSaved, c.textWritten || c.documentWritten);
    // Only the Yes row changes the name. Saving as text keeps pump.txt as the document, and Cancel
    // keeps it too.
    EXPECT_EQ(DocumentFileName, c.documentWritten ? document : text);
  }
  // Save As proposed the document's name with the ZOL extension.
  ASSERT_EQ(test::FakeUI().saveRequests.size(), 1u);
  EXPECT_EQ(test::FakeUI().saveRequests.front().initialName, "pump.ZOL");
  EXPECT_EQ(test::FakeUI().saveRequests.front().startFolder, folder.Text());
  // Leaving the table out of the text file must not take it out of the model in memory.
  EXPECT_EQ(TableLists[ParametricKind].size(), 1u);
}

TEST_F(FileCommandsTest, SaveAsNamesTheDocumentOnlyOnceItIsWritten) {
  // The ZOL extension is dropped in either case of letters, other extensions stay, and the result
  // is cut at 30 characters: 40 letters "a" plus ".zol" give 30 letters.
  EXPECT_EQ(DocumentInstanceName("/m/pump.ZOL"), "pump");
  EXPECT_EQ(DocumentInstanceName("/m/pump.txt"), "pump.txt");
  EXPECT_EQ(DocumentInstanceName("/m/" + std::string(40, 'a') + ".zol"), std::string(30, 'a'));
  // Indices count from 1 in the order of the Save As filter checked below: ZOL, LIB, XPT, TXT,
  // ZOZ. An unknown extension or an empty name falls back to 1.
  for (const auto& [name, index] : {std::pair{"a.ZOL", 1},
                                    {"a.lib", 2},
                                    {"a.XPT", 3},
                                    {"a.txt", 4},
                                    {"a.ZOZ", 5},
                                    {"a.EES", 1},
                                    {"", 1}})
    EXPECT_EQ(SaveAsFilterIndex(name), index) << name;

  const std::string old = NamedChangedModel();
  test::SolveText("x=2\r\ny=x^2");
  // A failed write leaves the name, the caption and the list alone.
  test::FakeUI().chosenFiles = {folder.Text() + "/gone/new.ZOL"};
  // Emptied so that a name added by the failed save would show.
  RecentFiles.clear();
  EXPECT_FALSE(SaveAs1Click());
  EXPECT_EQ(DocumentFileName, old);
  EXPECT_TRUE(RecentFiles.empty());
  const FileDialogRequest& request = test::FakeUI().saveRequests.back();
  EXPECT_EQ(request.initialName, "pump.ZOL");
  EXPECT_EQ(request.startFolder, folder.Text());
  EXPECT_EQ(request.filterIndex, 1);
  EXPECT_EQ(request.filter,
            "ZOL file (*.ZOL)|*.ZOL|Library file (*.LIB)|*.LIB|Export file (*.XPT)|*.XPT|"
            "Text files (*.TXT)|*.TXT|Compressed ZOL file (*.ZOZ)|*.ZOZ");

  // Six names plus the chosen one come out as six, with the chosen one last, although the fixture
  // sets NFileList to 8.
  RecentFiles = {"/1", "/2", "/3", "/4", "/5", "/6"};
  const std::string chosen = folder.Text() + "/other.ZOL";
  test::FakeUI().chosenFiles = {chosen};
  EXPECT_TRUE(SaveAs1Click());
  EXPECT_TRUE(fs::exists(chosen));
  EXPECT_EQ(DocumentFileName, chosen);
  EXPECT_EQ(InstanceName, "other");
  EXPECT_EQ(RecentFiles.size(), 6u);
  EXPECT_EQ(RecentFiles.back(), chosen);
}

// The two counts sit on either side of the limit: 200 unused variables bring no question and 201
// do.
TEST_F(FileCommandsTest, SaveAsOffersThePurgeAboveTwoHundredUnusedVariables) {
  for (const int unused : {200, 201}) {
    SCOPED_TRACE(unused);
    // Drops the variables added in the previous round, so the counts do not add up across rounds.
    ResetModel();
    test::SolveText("x=2");
    for (int n = 0; n < unused; ++n) {
      auto v = std::make_unique<VariableRec>();
      v->Name = "u" + std::to_string(n);
      v->InUse = 0;
      MainBlock->Variable.push_back(std::move(v));
      // NVars is kept apart from the vector's size, so both must grow together for the model to
      // stay consistent.
      ++MainBlock->NVars;
    }
    ModelCompiled = true;
    test::FakeUI().alerts.clear();
    test::FakeUI().answers = {mrYes};
    SaveAs1Click();  // the dialog is cancelled: nothing written or read
    const bool offered = !test::FakeUI().alerts.empty();
    EXPECT_EQ(offered, unused == 201);
    if (offered) {
      EXPECT_EQ(test::FakeUI().alerts[0].text,
                "There are 201 unused variables in this ZOL program.  Purge these variables?");
    }
    // Even after Yes to the purge, a cancelled dialog must leave nothing on disk.
    EXPECT_TRUE(folder.Names().empty());
  }
  // Yes and a name: the purged document is written and read back.
  test::FakeUI().answers = {mrYes};
  const std::string purged = folder.Text() + "/purged.ZOL";
  test::FakeUI().chosenFiles = {purged};
  EXPECT_TRUE(SaveAs1Click());
  EXPECT_TRUE(fs::exists(purged));
  EXPECT_EQ(MainBlock->NVars, 1);
}

// Each line takes five characters with its CR and LF, so caret 12 lies between "c=" and "3". The
// text must go in at exactly that offset, even in the middle of a line, and the macro line records
// the same number.
TEST_F(FileCommandsTest, MergeInsertsAtTheCaretAndRecordsThePlace) {
  editor.SetContent("a=1\r\nb=2\r\nc=3\r\n", {});
  editor.caret = 12;
  DocumentSaved = true;
  MacroRecording = true;
  const std::string part = folder.Write("part.txt", "d=4");
  test::FakeUI().chosenFiles = {part};
  Merge1Click();
  EXPECT_EQ(test::FakeUI().fileRequests.back().title, "Merge ZOL file at cursor position");
  EXPECT_EQ(editor.text.substr(12, 3), "d=4");
  EXPECT_FALSE(DocumentSaved);
  EXPECT_EQ(recorded.lines, std::vector<std::string>{"Merge " + part + "  /12"});

  // Set to true again so that the false seen after the cancelled dialog comes from this second
  // call.
  DocumentSaved = true;
  Merge1Click();  // cancelled
  EXPECT_FALSE(DocumentSaved);
}

// Each row raises one condition that must hold the automatic save back, with everything else ready
// for it. Afterwards the same call without any of them must write the copy.
TEST_F(FileCommandsTest, AutoSaveWritesTheCopyBesideANamedDocumentOnly) {
  const std::string name = NamedChangedModel();
  editor.caret = 4;
  editor.selLength = 1;
  editor.firstLine = 1;
  const std::string copy = folder.Text() + "/~pump.ZOL";
  struct Case {
    const char* what;
    bool* flag;
  };
  // Stands in the table for the opposite of editor.modified, so that this row can be switched by
  // pointer like the global flags.
  bool notModified = false;
  const Case skipped[] = {{"not modified", &notModified},  {"dialog", &DialogActive},
                          {"macro runs", &MacroRunning},   {"recording", &MacroRecording},
                          {"request", &DDECommandRunning}, {"calculation", &CalcInProgress}};
  for (const Case& c : skipped) {
    SCOPED_TRACE(c.what);
    *c.flag = true;
    editor.modified = !notModified;
    AutoSaveTimerTimer();
    *c.flag = false;
    EXPECT_FALSE(fs::exists(copy));
  }
  editor.modified = true;
  AutoSaveTimerTimer();
  ASSERT_TRUE(fs::exists(copy));
  // The copy must match byte for byte what the writer produces for the current model.
  const std::vector<std::uint8_t> expected = WriteDocument(false);
  EXPECT_EQ(test::ReadFileBytes(copy), std::string(expected.begin(), expected.end()));
  // The copy does not count as a save: the document stays changed, so closing it would still ask.
  // Caret, selection and first visible line are unchanged because the user may be typing when the
  // timer fires.
  EXPECT_FALSE(DocumentSaved);
  EXPECT_TRUE(editor.modified);
  EXPECT_EQ(editor.caret, 4);
  EXPECT_EQ(editor.selLength, 1);
  EXPECT_EQ(editor.firstLine, 1);
  EXPECT_EQ(AutoSaveFileName, copy);

  // Opening another document deletes the copy.
  ReadaFile(folder.Write("other.txt", "z=1"));
  EXPECT_FALSE(fs::exists(copy));
}

TEST_F(FileCommandsTest, AutoSaveOfAnUntitledModelAsksForAName) {
  editor.SetContent("x=1", {});
  editor.modified = true;
  DocumentFileName.clear();
  // No answer is queued, so the shell answers false and the timer must stay stopped.
  AutoSaveTimerTimer();  // "Disable Autosave"
  EXPECT_FALSE(shell.timerRunning);
  EXPECT_EQ(shell.autoSaveAsks, 1);

  // "Save File As..." cancelled asks again; with a name the timer runs again.
  shell.autoSaveAnswers = {true, true};
  test::FakeUI().fileAnswers = {};
  test::FakeUI().chosenFiles = {};
  RecordingUserInterface& ui = test::FakeUI();
  int dialogs = 0;
  // Runs as the dialog is requested, so the name can be supplied for the second dialog only. A
  // name queued beforehand would be taken by the first.
  ui.onFileDialog = [&](const FileDialogRequest&) {
    if (++dialogs == 2) ui.chosenFiles = {folder.Text() + "/named.ZOL"};
  };
  AutoSaveTimerTimer();
  EXPECT_EQ(shell.autoSaveAsks, 3);
  EXPECT_TRUE(shell.timerRunning);
  EXPECT_EQ(DocumentFileName, folder.Text() + "/named.ZOL");
  // The callback holds references to local variables and must be gone before the test returns.
  ui.onFileDialog = nullptr;
}

// Start is the offset of the opening brace and end lies one past the closing one: in the first
// case the directive starts at 5, is 9 characters long and ends at 14. Without a closing brace end
// is empty, but the numbers read so far are kept.
TEST(UnitCheckSwitches, ReadTheLineNumbersUpToWhereTheyStopMakingSense) {
  struct Case {
    const char* text;
    std::size_t start;
    std::optional<std::size_t> end;
    std::vector<std::int32_t> lines;
  };
  // A character that is neither digit nor blank ends the numbers, so "3 x 7" gives only 3, while
  // the closing brace is still found. A number takes at most ten digits, so 12345678901 becomes
  // 1234567890 and 1.
  const Case cases[] = {
      {"x=1\r\n{$NC$3 7}", 5, 14, {3, 7}},
      {"{$NC$ 3  99\r\n7 }y", 0, 16, {3, 99, 7}},
      {"{$NC$3 x 7}", 0, 11, {3}},
      {"{$NC$3 7", 0, std::nullopt, {3, 7}},
      {"{$NC$3 x 7", 0, std::nullopt, {3}},
      {"{$NC$12345678901}", 0, 17, {1234567890, 1}},
      {"{$NC$}", 0, 6, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto found = FindUnitCheckSwitches(c.text);
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->start, c.start);
    EXPECT_EQ(found->end, c.end);
    EXPECT_EQ(found->lines, c.lines);
  }
  // Without the second "$" the text is not a directive at all.
  EXPECT_FALSE(FindUnitCheckSwitches("x=1 {$NC 3}").has_value());
}

TEST_F(FileCommandsTest, OpenedTextSwitchesOffTheUnitChecksOfItsLines) {
  for (const auto& [directive, off] :
       {std::pair{"{$NC$3 7}", std::vector<int>{3, 7}}, {"{$NC$3 99 7}", std::vector<int>{3}}}) {
    SCOPED_TRACE(directive);
    const std::string name = folder.Write(
        "nc.txt", std::string("a=1\r\nb=2\r\nc=a+b\r\nd=3\r\ne=4\r\nf=5\r\ng=d+e\r\n") + directive);
    // Lets the next opening go ahead without a question, also in the second round.
    DocumentSaved = true;
    test::FakeUI().chosenFiles = {name};
    Open1Click();
    EXPECT_EQ(editor.text.find("{$NC$"), std::string::npos);
    // Taking the directive out of the text must not mark the freshly opened document as changed.
    EXPECT_TRUE(DocumentSaved);
    EXPECT_EQ(editor.caret, 0);
    EXPECT_EQ(editor.selLength, 0);
    for (EquationRec* eqn : test::MainEquations()) {
      const bool switchedOff = std::find(off.begin(), off.end(), eqn->LineNo) != off.end();
      EXPECT_EQ(eqn->DoCheckUnits, !switchedOff) << eqn->LineNo;
    }
  }
}

// The expected states are built from one plain state, so each row spells out only the items that
// its condition changes.
TEST(FileMenu, ItemsFollowTheProgramsState) {
  struct Case {
    const char* what;
    bool saved, recording, distributable;
    FileMenuState expected;
  };
  FileMenuState plain;
  plain.makeMacroCaption = "Open or Create Macro";
  FileMenuState saved = plain;
  saved.saveChecked = true;
  FileMenuState recording = plain;
  recording.makeMacroCaption = "Close Macro";
  recording.distributable = recording.loadTextbook = false;
  FileMenuState distributable = plain;
  distributable.latexReport = distributable.open = distributable.newItem =
      distributable.distributable = distributable.save = distributable.saveAs =
          distributable.merge = distributable.loadLibrary = distributable.makeMacro =
              distributable.loadTextbook = false;
  const Case cases[] = {{"changed", false, false, false, plain},
                        {"saved", true, false, false, saved},
                        {"recording", false, true, false, recording},
                        {"distributable", false, false, true, distributable}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DocumentSaved = c.saved;
    MacroRecording = c.recording;
    DistributableMode = c.distributable;
    FileMenuState state;
    ASSERT_TRUE(File1Click(state));
    EXPECT_EQ(state.saveChecked, c.expected.saveChecked);
    EXPECT_EQ(state.makeMacroCaption, c.expected.makeMacroCaption);
    // Puts the enabled flags in one fixed order, so a single comparison covers them all; the
    // caption and the check mark are compared apart.
    const auto items = [](const FileMenuState& s) {
      return std::vector<bool>{s.open,          s.newItem,     s.merge,        s.save,
                               s.saveAs,        s.loadLibrary, s.loadTextbook, s.makeMacro,
                               s.distributable, s.latexReport};
    };
    EXPECT_EQ(items(state), items(c.expected));
  }
  // The last row left distributable mode on. It is cleared so that the refusal below comes from
  // the calculation alone.
  DistributableMode = false;
  CalcInProgress = true;
  FileMenuState state;
  // Set beforehand to show that a refused call leaves the caller's state as it was.
  state.open = false;
  EXPECT_FALSE(File1Click(state));
  EXPECT_FALSE(state.open);
  EXPECT_EQ(ErrorState, ErrUserCancelled);
}

struct FakePrinter : PrinterOrientation {
  bool installed = true;
  bool landscape = true;
  bool PrinterInstalled() const override { return installed; }
  bool Landscape() const override { return landscape; }
  void SetLandscape(bool value) override { landscape = value; }
};

// Acts as the user in the print setup dialog: it chooses the printer "Office" and confirms. It
// keeps only a reference, so the printer must outlive it.
struct PrinterSetupShell : RecordingShell {
  FakePrinter& printer;
  int copies;
  explicit PrinterSetupShell(FakePrinter& p, int c) : printer(p), copies(c) {}
  bool RunPrintSetupDialog() override {
    printer.Choose("Office", copies);
    return true;
  }
};

// Each block ends the life of its shell before the next one registers; otherwise the older
// destructor would unregister the newer shell.
TEST(PrintSetup, RecordsTheChosenPrinter) {
  test::RecordedMacroLines recorded;
  MacroRecording = true;
  FakePrinter printer;
  SetPrinterOrientation(&printer);
  {
    PrinterSetupShell shell(printer, 2);
    PrintSetup1Click();
  }
  {
    // Zero copies are recorded as COPIES=1.
    PrinterSetupShell shell(printer, 0);
    printer.landscape = false;
    PrintSetup1Click();
  }
  {
    // Without an installed printer nothing is recorded, which is why three clicks give two lines.
    PrinterSetupShell shell(printer, 1);
    printer.installed = false;
    PrintSetup1Click();
  }
  // The global pointer refers to a local object and is cleared before that object goes.
  SetPrinterOrientation(nullptr);
  EXPECT_EQ(recorded.lines, (std::vector<std::string>{
                                "PRINTSETUP  PRINTER='Office'  ORIENTATION=LANDSCAPE  COPIES=2",
                                "PRINTSETUP  PRINTER='Office'  ORIENTATION=PORTRAIT  COPIES=1"}));
}

struct RecordingMacroWindow : MacroWindowSeam {
  std::vector<std::string> calls;
  void Create() override { calls.push_back("Create"); }
  void LoadMacroFile(const std::string& name) override { calls.push_back("Load " + name); }
  void SaveMacroFile() override { calls.push_back("Save"); }
  void Free() override { calls.push_back("Free"); }
};

// One command does both jobs, depending on whether a macro is being recorded: the first click
// opens the file and the second saves and closes it.
TEST_F(FileCommandsTest, MakeMacroOpensTheFileAndCloseMacroSavesIt) {
  RecordingMacroWindow window;
  SetMacroWindow(&window);
  // Typed without an extension, so the ".emf" in the expected load comes from the command.
  const std::string typed = folder.MakeFolder("m") + "/mac";
  test::FakeUI().chosenFiles = {typed};
  MakeMacro1Click();
  const FileDialogRequest& request = test::FakeUI().saveRequests.back();
  EXPECT_EQ(request.title, "Enter filename of new or existing macro file");
  EXPECT_EQ(request.startFolder, folder.Text() + "/macros");
  // The dialog also serves to open an existing macro, so picking one must not ask about
  // overwriting it.
  EXPECT_FALSE(request.confirmOverwrite);
  EXPECT_EQ(CurrentFolder, folder.Text() + "/m");
  EXPECT_TRUE(MacroRecording);
  EXPECT_EQ(window.calls, (std::vector<std::string>{"Create", "Load " + typed + ".emf"}));

  MakeMacro1Click();
  EXPECT_FALSE(MacroRecording);
  // Still the one request from the first click: closing asks for no name.
  EXPECT_EQ(test::FakeUI().saveRequests.size(), 1u);
  EXPECT_EQ(window.calls.back(), "Free");
  // Save must come before Free, or the window's contents would be lost. The calls run Create,
  // Load, Save and finally Free.
  EXPECT_EQ(window.calls[2], "Save");
  SetMacroWindow(nullptr);
}

TEST_F(FileCommandsTest, DialogCommandsKeepTheSolutionShown) {
  NamedChangedModel();
  test::SolveText("x=2\r\ny=x^2");
  ASSERT_TRUE(SolveSucceeded);
  // Cleared after solving, so that a true value at the end shows that the distributable command
  // compiled the model.
  ModelCompiled = false;
  Print1Click();
  CreateLaTEXreport1Click();
  EXPECT_TRUE(SolveSucceeded);
  EXPECT_EQ(test::MainValue("y"), 4);
  // The commands before this point also write the automatic copy, since the document is named and
  // changed.
  EXPECT_TRUE(fs::exists(folder.Path() / "~pump.ZOL"));
  StandAlone1Click();
  EXPECT_TRUE(ModelCompiled);
  EXPECT_EQ(shell.dialogs, (std::vector<std::string>{"Print", "LaTeX", "Distributable"}));
  EXPECT_GE(editor.undoClears, 3);

  // An untitled model's report writes no copy.
  fs::remove(folder.Path() / "~pump.ZOL");
  DocumentFileName.clear();
  CreateLaTEXreport1Click();
  EXPECT_FALSE(fs::exists(folder.Path() / "~pump.ZOL"));
}

}  // namespace
}  // namespace zol

namespace zol {
namespace {

// Loading borrows the model's state but must hand back the user's text, caret and changed flag.
// One library supplies a function, the other a substance.
TEST_F(FileCommandsTest, LoadLibraryKeepsTheEquationsAndMakesItsRoutinesCallable) {
  // A library written as the Save As of a ".LIB" writes it.
  EquationsText = "FUNCTION f(x)\r\n  f := 2*x\r\nEND\r\n";
  const std::string lib = folder.Text() + "/m.lib";
  ASSERT_TRUE(SaveDocument(lib));
  const std::string mhe = folder.Write("x.mhe", "Fluidx|test fluid\r\n");
  // Forgets the function after it was saved, so that f can only come from the library file later
  // on.
  ResetModel();
  editor.SetContent("a = 1\r\nb = a", {});
  editor.caret = 2;
  editor.selLength = 3;
  DocumentSaved = false;
  MacroRecording = true;
  test::FakeUI().fileAnswers = {FileDialogAnswer{{lib, mhe}, 1}};
  LoadLibrary1Click();
  const FileDialogRequest& request = test::FakeUI().fileRequests.back();
  EXPECT_EQ(request.title, "Load Library");
  EXPECT_TRUE(request.several);
  EXPECT_EQ(recorded.lines, (std::vector<std::string>{"LoadLib " + lib, "LoadLib " + mhe}));
  EXPECT_EQ(editor.text, "a = 1\r\nb = a");
  EXPECT_EQ(editor.caret, 2);
  EXPECT_EQ(editor.selLength, 3);
  EXPECT_FALSE(DocumentSaved);
  EXPECT_FALSE(LoadingLibrary);
  EXPECT_FALSE(SolveSucceeded);
  bool registered = false;
  // The substance table is counted from 1, and the entry at SubstanceCount is included.
  for (std::int32_t n = 1; n <= SubstanceCount; ++n)
    registered |= SubstanceTable[static_cast<std::size_t>(n)].Name == "Fluidx";
  EXPECT_TRUE(registered);
  // The library's f doubles its argument, so f(3) gives 6.
  test::SolveText("y = f(3)");
  EXPECT_EQ(test::MainValue("y"), 6);

  // A dynamic library outside the user library folders stops the loop; the
  // file before it stays loaded.
  const std::string before = folder.Write("before.mhe", "Fluidb|test fluid\r\n");
  const std::string broken = folder.Write("broken.dlf", "not a library");
  const std::string after = folder.Write("after.mhe", "Fluidy|test fluid\r\n");
  test::FakeUI().alerts.clear();
  test::FakeUI().fileAnswers = {FileDialogAnswer{{before, broken, after}, 1}};
  LoadLibrary1Click();
  ASSERT_EQ(test::FakeUI().alerts.size(), 1u);
  EXPECT_NE(test::FakeUI().alerts[0].text.find("broken.dlf"), std::string::npos);
  // The failing file is recorded before the loop stops, and the one after it leaves neither a
  // macro line nor a substance.
  EXPECT_EQ(recorded.lines.back(), "LoadLib " + broken);
  const auto isRegistered = [](const std::string& name) {
    for (std::int32_t n = 1; n <= SubstanceCount; ++n)
      if (SubstanceTable[static_cast<std::size_t>(n)].Name == name) return true;
    return false;
  };
  EXPECT_TRUE(isRegistered("Fluidb"));
  EXPECT_FALSE(isRegistered("Fluidy"));
}

}  // namespace
}  // namespace zol
