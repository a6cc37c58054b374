// Diagram buttons without a display: the status texts, the design-mode
// selection and drag, the use-mode actions of their kinds, the macro link
// and the diagram's inputs file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/charsets.h"
#include "core/drawing_state.h"
#include "core/error_state.h"
#include "core/folders.h"
#include "core/held_value.h"
#include "core/print_job.h"
#include "core/program_flags.h"
#include "core/string_pool.h"
#include "tests/support/fixture.h"
#include "tests/support/recording_print_page.h"
#include "tests/support/temp_folder.h"
#include "tests/windows/diagram/diagram_fixture.h"
#include "windows/diagram/diagram_input_file.h"
#include "windows/diagram/macro_link.h"
#include "windows/diagram/plot_button.h"

namespace zol::test {
namespace {

// Logs calls as text in the order they arrive, so a test can compare the whole sequence with an
// expected list; an empty log proves that no target was reached.
struct RecordingTargets : DiagramButtonTargets {
  std::vector<std::string> calls;
  // The answer CanClear gives; false plays a document that may not be replaced. The question is
  // logged either way.
  bool canClear = true;
  bool CanClear() override {
    calls.push_back("CanClear");
    return canClear;
  }
  void OpenFileName(const std::string& name) override { calls.push_back("Open " + name); }
  void PrintCommand() override { calls.push_back("Print dialog"); }
  void OpenLookupFile(const std::string& path) override { calls.push_back("Lookup " + path); }
};

// Stands in for the macro runner and keeps what the latest call was given. The tests read it after
// RunMacroWithArguments has returned.
struct RecordingMacroRunner : DiagramMacroRunner {
  std::string file;
  MacroArgumentList arguments;
  bool flagsWhileRunning = false;
  bool fails = false;
  int runs = 0;
  void RunMacro(const std::string& f, const MacroArgumentList& a) override {
    ++runs;
    file = f;
    arguments = a;
    // Sampled during the call because both flags are down again once the run has returned.
    flagsWhileRunning = MacroRunning && DiagramMacroRunning;
    // Thrown last, so that a failing run is still counted and its arguments are recorded.
    if (fails) throw std::bad_alloc();
  }
};

// Puts the recording targets and runner into the process-wide slots and points CurrentFolder at a
// scratch folder. The tests build on the global Diagram, so whatever they add there has to be
// removed again in TearDown.
class PlotButtonTest : public DiagramFixture {
 protected:
  RecordingTargets targets;
  RecordingMacroRunner runner;
  std::filesystem::path folder;

  void SetUp() override {
    DiagramFixture::SetUp();
    DiagramButtonTargetSlot().Set(&targets);
    DiagramMacroRunners().Set(&runner);
    // The process id keeps test processes that run at the same time out of each other's folder.
    folder = std::filesystem::temp_directory_path() / ("zol_buttons_" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    CurrentFolder = folder.string();
  }
  // The slots hold plain pointers to members of this fixture, so they are emptied before those
  // members go. The Diagram lists outlive a test and would otherwise hand its items to the next
  // one.
  void TearDown() override {
    DiagramButtonTargetSlot().Set(nullptr);
    DiagramMacroRunners().Set(nullptr);
    Diagram.ButtonList.clear();
    Diagram.TextList.clear();
    Diagram.CheckButtonList.clear();
    Diagram.RadioGroupList.clear();
    Diagram.HotAreaList.clear();
    std::filesystem::remove_all(folder);
    DiagramFixture::TearDown();
  }

  // Diagram.ButtonList owns the new button through a pointer, so the returned reference stays
  // valid while further buttons are added, until TearDown clears the list.
  DiagramButtonRec& Button(TButtonType type, std::int32_t left = 0, std::int32_t top = 0) {
    auto& button = *Diagram.ButtonList.emplace_back(std::make_unique<DiagramButtonRec>());
    button.ButtonType = type;
    // HoldLeft is the stored place and Left the place on screen. They start equal, which is right
    // for a window that is not scrolled.
    button.HoldLeft = button.Left = left;
    button.HoldTop = button.Top = top;
    return button;
  }
  // What file means depends on action: with 2 it is a model file, with 4 the number of a window as
  // text, with 6 a lookup file.
  DiagramButtonRec& Link(std::int32_t action, const std::string& file) {
    DiagramButtonRec& button = Button(TButtonType::LinkBButton);
    button.LinkButtonNo = action;
    button.LinkButtonFileName = file;
    return button;
  }
  // Press and release without a move between them. In design mode this selects the button; the
  // action runs only after UseMode.
  void Click(DiagramButtonRec& button, ControlPress press = {}) {
    ButtonLeftButtonDown(model, Main(), button, press);
    ButtonLeftButtonUp(model, Main(), button);
  }
  // Empty contents are enough where a test only needs the name to exist. The temporary stream
  // closes at the end of the statement, so the file is complete on return.
  void WriteFile(const std::string& name, const std::string& text = "") {
    std::ofstream(folder / name, std::ios::binary) << text;
  }
  std::vector<std::string> AlertTexts() {
    std::vector<std::string> texts;
    for (const auto& alert : FakeUI().alerts) texts.push_back(alert.text);
    return texts;
  }
};

TEST_F(PlotButtonTest, StatusTextNamesTheKindAndItsTarget) {
  // The status text drops the part from the dot on: "Run.left" is shown as " Solve Run".
  const SmallInt run = AddVariable("Run.left", 0);
  struct Case {
    TButtonType type;
    std::int32_t tag, linkNo, table;
    std::string file, expected;
    // Placed last with a default so that just the Solve row has to name a variable.
    SmallInt leftVar = 0;
  } cases[] = {
      {TButtonType::PlotBButton, 2, 0, 0, "", " Show plot 2"},
      {TButtonType::LinkBButton, 0, 2, 0, "tank.zol", " Run ZOL file tank.zol"},
      {TButtonType::LinkBButton, 0, 7, 0, "tank.zol", ""},
      {TButtonType::PrintBButton, 0, 0, 0, "", " Print "},
      {TButtonType::CalcBButton, 3, 0, 2, "", "Min/Max table 2"},
      {TButtonType::CalcBButton, 0, 0, 0, "", " Solve Run", run},
      {TButtonType::HelpBButton, 0, 0, 0, "help.txt", " Open help file help.txt"},
      {TButtonType::LoadBButton, 0, 0, 0, "", " Load "},
  };
  for (const Case& c : cases) {
    DiagramButtonRec button;
    button.ButtonType = c.type;
    button.Tag = c.tag;
    button.LinkButtonNo = c.linkNo;
    button.CalcButtonTableID = c.table;
    button.LinkButtonFileName = c.file;
    button.VarNo[0] = c.leftVar;
    EXPECT_EQ(c.expected, ButtonStatusText(button));
  }
}

// "Open" is 4 bytes, and with 4 blanks that makes 8 * 6 = 48 pixels; the glyph adds 20, giving 68.
TEST_F(PlotButtonTest, CaptionWidthHasFourBlanksAndRoomForAGlyph) {
  // The recording canvas measures 6 pixels a byte.
  EXPECT_EQ(48, SizeButtonCaption(canvas, "Open", false));
  EXPECT_EQ(68, SizeButtonCaption(canvas, "Open", true));
}

// UseMode is not called, so presses select instead of acting. The three presses build on each
// other: each starts from the selection the one before left behind.
TEST_F(PlotButtonTest, DesignPressSelectsAsTheKeysSay) {
  DiagramButtonRec& a = Button(TButtonType::PrintBButton);
  DiagramButtonRec& b = Button(TButtonType::PrintBButton);
  b.Selected = true;
  ButtonLeftButtonDown(model, Main(), a, {0, 0, 0, 0, false, true});  // Shift adds
  EXPECT_TRUE(a.Selected && b.Selected);
  ButtonLeftButtonDown(model, Main(), a, {0, 0, 0, 0, true, false});  // Ctrl toggles
  EXPECT_FALSE(a.Selected);
  EXPECT_TRUE(b.Selected);
  ButtonLeftButtonDown(model, Main(), a, {});  // plain: the others go
  EXPECT_TRUE(a.Selected);
  EXPECT_FALSE(b.Selected);
}

TEST_F(PlotButtonTest, DragTakesTheOtherSelectedItemsAlongAndRunsNoAction) {
  DiagramButtonRec& dragged = Link(4, "0");
  dragged.HoldLeft = dragged.Left = 50;
  DiagramButtonRec& other = Button(TButtonType::PrintBButton, 5, 40);
  other.Selected = true;
  DiagramTextRec& text = AddText(DiagTextType::justtext, "Note");
  // The left edge is 3, less than the 10 pixels the drag goes left, so this item reaches the
  // window edge before the dragged button does.
  text.theRect = {3, 100, 60, 120};
  text.Selected = true;
  Main().ScrollX = 30;  // the stored places are not the on-screen ones
  DocumentSaved = true;
  // The third and fourth numbers are the point the drag is measured from: a move to (490, 510) is
  // 10 left and 10 down. Shift is held because a plain press would deselect the other two items,
  // which then would stay behind.
  ButtonLeftButtonDown(model, Main(), dragged, {0, 0, 500, 500, false, true});
  ButtonMouseMove(model, Main(), dragged, 490, 510);
  // The stored place goes from 50 to 40; on screen, scrolled by 30, that is 40 - 30 = 10.
  EXPECT_EQ(40, dragged.HoldLeft);
  EXPECT_EQ(10, dragged.Left);
  EXPECT_EQ(0, other.HoldLeft);  // clamped at 0
  EXPECT_EQ(50, other.HoldTop);
  // The clamp limits the shift and does not squeeze the item: both edges move by 3, so 3 becomes
  // 0, 60 becomes 57 and the width stays 57.
  EXPECT_EQ(0, text.theRect.Left);
  EXPECT_EQ(57, text.theRect.Right);
  ButtonLeftButtonUp(model, Main(), dragged);
  EXPECT_FALSE(dragged.MoveButton);
  EXPECT_FALSE(DocumentSaved);
  EXPECT_TRUE(targets.calls.empty());
}

TEST_F(PlotButtonTest, LinkToAMissingModelWarnsThenAsks) {
  UseMode(Main());
  struct Case {
    std::string file;
    bool warned;
    // The dialog's filter follows the extension of the link's text: 1 for .zol, 2 for .txt, 3 for
    // the wildcard. A wildcard names no particular file, so it brings no warning.
    int filterIndex;
  } cases[] = {{"tank.zol", true, 1}, {"data.txt", true, 2}, {"*.*", false, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    // Emptied for each row, so that the count of one and index 0 below refer to this click.
    FakeUI().alerts.clear();
    FakeUI().fileRequests.clear();
    Click(Link(2, c.file));
    EXPECT_EQ(c.warned ? std::vector<std::string>{"File " + c.file + " was not found."}
                       : std::vector<std::string>{},
              AlertTexts());
    ASSERT_EQ(1u, FakeUI().fileRequests.size());
    EXPECT_EQ("Open ZOL File", FakeUI().fileRequests[0].title);
    EXPECT_EQ(c.filterIndex, FakeUI().fileRequests[0].filterIndex);
  }
  EXPECT_TRUE(targets.calls.empty());  // every dialog was cancelled

  // A chosen file replaces the open document only when it may go.
  FakeUI().chosenFiles.push_back((folder / "kept.zol").string());
  // The dialog returns a file, but CanClear refuses, so no Open may follow it.
  targets.canClear = false;
  Click(Link(2, "*pick"));
  EXPECT_EQ(std::vector<std::string>{"CanClear"}, targets.calls);
  targets.canClear = true;
  targets.calls.clear();
  FakeUI().chosenFiles.push_back((folder / "other.zol").string());
  DiagramButtonRec& link = Link(2, "*pick");
  Click(link);
  // The chosen file lies in CurrentFolder, and the link keeps its name without the folder.
  EXPECT_EQ("other.zol", link.LinkButtonFileName);
  EXPECT_EQ((std::vector<std::string>{"CanClear", "Open other.zol"}), targets.calls);

  // Now the file exists and no dialog answer is queued: the Open below can only come from the
  // link's own text.
  WriteFile("tank.zol");
  targets.calls.clear();
  Click(Link(2, "tank.zol"));
  EXPECT_EQ((std::vector<std::string>{"CanClear", "Open tank.zol"}), targets.calls);
}

TEST_F(PlotButtonTest, UseModeActionsOfLinksPrintAndHelp) {
  UseMode(Main());
  // The two hot areas supply windows 1 and 2 for the link texts below, which leaves "3" without a
  // window.
  AddHotArea("Pump", {0, 0, 10, 10}, 0);
  AddHotArea("Valve", {20, 0, 30, 10}, 0);
  Click(Link(3, "3"));
  EXPECT_EQ(
      std::vector<std::string>{
          "Clicking this button will start file 3 in the Distributable version."},
      AlertTexts());
  // Link 4 shows the window it names in front; other texts show nothing.
  const struct {
    // "0" and "-1" both lead to the main window, blanks around a number are ignored, and text that
    // is no number shows nothing.
    const char* file;
    DiagramWindowState* front;
  } windows[] = {{"0", &Main()}, {"2", model.Window(2)}, {"-1", &Main()},
                 {"3", nullptr}, {"abc", nullptr},       {" 1 ", model.Window(1)}};
  for (const auto& [file, front] : windows) {
    SCOPED_TRACE(file);
    // Reset before each click, so that a link which shows nothing is seen as null and not as the
    // window of the row before.
    model.FrontWindow = nullptr;
    Click(Link(4, file));
    EXPECT_EQ(front, model.FrontWindow);
    if (front) {
      EXPECT_TRUE(front->Visible);
    }
  }
  EXPECT_TRUE(targets.calls.empty());
  DiagramButtonRec& print = Button(TButtonType::PrintBButton);
  // With 5 the button asks for the Print dialog. The next test leaves this number alone and gets a
  // print without the dialog.
  print.LinkButtonNo = 5;
  Click(print);
  EXPECT_EQ(std::vector<std::string>{"Print dialog"}, targets.calls);

  // Removes the message of link 3, so that alerts[0] is the one about the help file.
  FakeUI().alerts.clear();
  DiagramButtonRec& help = Button(TButtonType::HelpBButton);
  help.LinkButtonFileName = "help.txt";
  Click(help);
  ASSERT_EQ(std::vector<std::string>{"File help.txt was not found."}, AlertTexts());
  EXPECT_EQ(AlertIcon::Error, FakeUI().alerts[0].icon);
}

// A print button without dialog prints its window on one job titled after
// the document, and ends the job also when it failed to start.
TEST_F(PlotButtonTest, PrintButtonPrintsItsWindowAndAlwaysEndsTheJob) {
  UseMode(Main());
  RecordedPrint record;
  RecordingPrintTargets printTargets(record);
  // This name has to turn up in printTargets.pdfs once per click, also for the job that fails to
  // begin.
  const Held<std::string> pdf(PrintFileName, "diagram.pdf");
  AddText(DiagTextType::justtext, "label").theRect = {20, 20, NotMeasured, NotMeasured};
  DiagramButtonRec& print = Button(TButtonType::PrintBButton);
  struct Case {
    std::string document, title;
    bool failBegin;
  } cases[] = {
      {"/tmp/t/Tank.zol", "Tank.zol", false}, {"", "(Untitled)", false}, {"", "(Untitled)", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title + (c.failBegin ? " failing" : ""));
    DocumentFileName = c.document;
    // Assigned in place because printTargets was built on this object. FailBegin has to be set
    // after the reset, which would wipe it.
    record = {};
    record.FailBegin = c.failBegin;
    PreviewMode = true;        // a button prints to the printer, not the preview
    PreviewAtLastPage = true;  // what FinishPrinting puts back
    Click(print);
    EXPECT_EQ(std::vector<std::string>{"diagram.pdf"}, printTargets.pdfs);
    // This list belongs to printTargets and is not covered by the reset of record.
    printTargets.pdfs.clear();
    EXPECT_EQ(1, record.Jobs);
    EXPECT_EQ(c.title, record.Title);
    EXPECT_EQ(1, record.Copies);
    // Jobs counts the failed attempt too, but Ended stays 0 for it, as nothing was begun. What
    // shows the clean-up after a failure is the check of the four flags below.
    EXPECT_EQ(c.failBegin ? 0 : 1, record.Ended);
    EXPECT_EQ(c.failBegin, record.Sheets.empty());
    if (!c.failBegin) {
      const std::vector<std::string> texts = record.Texts(0);
      EXPECT_NE(std::find(texts.begin(), texts.end(), "label"), texts.end());
    }
    EXPECT_FALSE(PrintingActive || Printing || PreviewMode || PreviewAtLastPage);
  }
  EXPECT_TRUE(targets.calls.empty());  // no Print dialog
  // A global that TearDown leaves alone, so the test empties it itself.
  DocumentFileName.clear();
}

TEST_F(PlotButtonTest, LookupLinkKeepsTheBareNameAndReadsTheFile) {
  UseMode(Main());
  DiagramButtonRec& link = Link(6, "old.csv");
  FakeUI().chosenFiles.push_back((folder / "data.csv").string());
  Click(link);
  EXPECT_EQ(3, FakeUI().fileRequests.at(0).filterIndex);
  // Two forms of one choice: the link keeps "data", without folder and extension, while the target
  // receives the full path.
  EXPECT_EQ("data", link.LinkButtonFileName);
  EXPECT_EQ(std::vector<std::string>{"Lookup " + (folder / "data.csv").string()}, targets.calls);
}

// Needs no fixture, since it works on strings alone. A comma with a blank after it is one cut, two
// commas in a row enclose an empty argument, and "[A, B]" stays whole because its comma and blank
// are inside brackets.
TEST(MacroArgumentTest, ArgumentsAreCutAtBlanksAndSeparatorsOutsideBrackets) {
  struct Case {
    std::string text;
    std::vector<std::string> arguments;
  } cases[] = {{"T1, 'ABC' [1,2]", {"T1", "'ABC'", "[1,2]"}},
               {"[A, B]", {"[A, B]"}},
               {"A B", {"A", "B"}},
               {"  A,,B", {"A", "", "B"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::string rest = c.text;
    std::vector<std::string> found;
    // Each call takes one argument off the front of rest, and the loop relies on that to end.
    while (!rest.empty()) {
      std::string argument;
      NextMacroArgument(rest, 255, argument);
      found.push_back(argument);
    }
    EXPECT_EQ(c.arguments, found);
  }
}

TEST_F(PlotButtonTest, MacroLinkRunsTheMacroWithItsArguments) {
  WriteFile("RUN.EMF");
  // A variable given as an argument is replaced by its value, so T1 reaches the runner as "3.5".
  // Other text is put in capitals: 'abc' becomes 'ABC', and [1,2] passes through unchanged.
  const SmallInt t1 = AddVariable("T1", 3.5);
  (void)t1;
  struct Case {
    std::string text;
    // No value means that nothing followed the file name, which differs from an empty list. A
    // colon before the arguments is dropped, and an illegal character ends the list but keeps what
    // came before it: "a (b" still runs with "A".
    MacroArgumentList arguments;
    std::vector<std::string> alerts;
    int errorState;
  } cases[] = {
      {"run.emf T1, 'abc' [1,2]", std::vector<std::string>{"3.5", "'ABC'", "[1,2]"}, {}, 0},
      {"RUN.EMF : 5", std::vector<std::string>{"5"}, {}, 0},
      {"RUN.EMF", std::nullopt, {}, 0},
      {"RUN.EMF a (b", std::vector<std::string>{"A"}, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    runner.runs = 0;
    FakeUI().alerts.clear();
    ErrorState = 0;
    RunMacroWithArguments(c.text);
    ASSERT_EQ(1, runner.runs);
    EXPECT_EQ("RUN.EMF", runner.file);
    EXPECT_EQ(c.arguments, runner.arguments);
    EXPECT_TRUE(runner.flagsWhileRunning);
    EXPECT_FALSE(MacroRunning || DiagramMacroRunning);
  }
  // The alerts are emptied at the start of each row, so this count belongs to the last one.
  EXPECT_EQ(1u, FakeUI().alerts.size());  // message 16 for the parenthesis
  EXPECT_NE(std::string::npos, FakeUI().alerts[0].text.find("The illegal character is (."));
  // A run that ends in an exception clears the flags too.
  runner.fails = true;
  EXPECT_THROW(RunMacroWithArguments("RUN.EMF"), std::bad_alloc);
  EXPECT_FALSE(MacroRunning || DiagramMacroRunning);
}

// Neither file exists in the folder. RUN.TXT still gets the message about its extension, which
// shows that the extension is checked before the file is looked for.
TEST_F(PlotButtonTest, MacroLinkFailuresRunNothing) {
  struct Case {
    std::string text, alert;
    int errorState, helpContext;
  } cases[] = {
      {"RUN.TXT", "The macro file name must have a .EMF filename extension.", 625, 221},
      {"RUN.EMF X", "File RUN.EMF was not found.", 374, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    FakeUI().alerts.clear();
    // Both are cleared per row; otherwise the 221 of the first row could pass for the result of
    // the second, which expects 0.
    ErrorState = ErrorHelpContext = 0;
    RunMacroWithArguments(c.text);
    EXPECT_EQ(0, runner.runs);
    EXPECT_EQ(std::vector<std::string>{c.alert}, AlertTexts());
    EXPECT_EQ(c.errorState, ErrorState);
    EXPECT_EQ(c.helpContext, FakeUI().alerts.at(0).helpContext);
  }
  ErrorState = 0;
}

TEST_F(PlotButtonTest, InputsFileHoldsModelLineSortedVariablesAndControls) {
  const SmallInt x = AddVariable("X", 7, "kPa");
  VariableRec& var = *MainBlock->Var(x);
  // Differs from the Value of 7, so the expected 1.01325E+02 shows that the file holds the guess.
  var.Guess = 101.325L;
  var.Lower = 0;
  var.DisplayF = {FixedDecimal, 2};
  const SmallInt f = AddVariable("F$", 0);
  MainBlock->Var(f)->isStringVar = true;
  // A string variable's Value refers to an entry of the string pool; the file has the text itself
  // in quotes.
  MainBlock->Var(f)->Value = InternString("Water");
  MainBlock->Var(f)->DisplayF = {StrVar, 0};
  // AlphaVar counts from 1, hence the increment before the store. X goes in ahead of F$, yet F$ is
  // expected first in the file, so the order there comes from sorting by name.
  for (SmallInt n : {x, f}) MainBlock->AlphaVar[++MainBlock->NAlphaVar] = n;
  Diagram.RadioGroupList.emplace_back(std::make_unique<DiagramRadioGroupRec>());
  Diagram.RadioGroupList.emplace_back(std::make_unique<DiagramRadioGroupRec>())->ItemIndex = 1;
  Diagram.CheckButtonList.emplace_back(std::make_unique<DiagramCheckBoxRec>())->Checked = true;
  DocumentFileName = "/tmp/t/Tank.zol";
  const std::vector<std::string> lines = DiagramInputsFileLines();
  // One model line, two variables, two radio groups and one check box. A wrong count has to stop
  // the test here because the lines are indexed next.
  ASSERT_EQ(6u, lines.size());
  // Two slashes mark the line and the third begins the path.
  EXPECT_EQ("///tmp/t/Tank.zol", lines[0]);
  EXPECT_TRUE(lines[1].starts_with("F$\t'Water'\t"));
  // The upper bound was left untouched and is written as infinity; FixedDecimal with 2 digits
  // becomes F2.
  EXPECT_EQ("X\t1.01325E+02\t0.0000E+00\tinfinity\tF2\t1\tkPa", lines[2]);
  EXPECT_EQ((std::vector<std::string>{"//RG1=-1", "//RG2=1", "//CB1=1"}),
            std::vector<std::string>(lines.begin() + 3, lines.end()));
  EXPECT_EQ("/tmp/t/Tank.VAR", DefaultDiagramInputsFile());
  DocumentFileName.clear();
  EXPECT_EQ("", DefaultDiagramInputsFile());
  // Without a document name there is no model line and the file begins with a variable.
  EXPECT_FALSE(DiagramInputsFileLines()[0].starts_with("//"));
}

TEST_F(PlotButtonTest, SavedInputsLoadBackExactlyAndRefreshTheItems) {
  const SmallInt x = AddVariable("X", 101.325L);
  MainBlock->AlphaVar[++MainBlock->NAlphaVar] = x;
  VariableRec& var = *MainBlock->Var(x);
  var.DisplayF = {FixedDecimal, 3};
  DiagramTextRec& input = AddText(DiagTextType::inputvar, "101.325", x);
  auto& group = *Diagram.RadioGroupList.emplace_back(std::make_unique<DiagramRadioGroupRec>());
  group.Items = {"a", "b"};
  group.ItemIndex = 1;
  DiagramButtonRec& save = Button(TButtonType::SaveBButton);
  DiagramButtonRec& load = Button(TButtonType::LoadBButton);
  const std::string file = (folder / "inputs.var").string();
  // One answer for the dialog of the save and one for that of the load, used in turn.
  FakeUI().chosenFiles = {file, file};
  WriteDiagramInputsFile(model, save);
  ASSERT_EQ(file, save.LinkButtonFileName);

  // The value is held by the variable and by the input item, and the choice by the group. All are
  // changed, so that each later check can only pass if the load restored it.
  var.Value = var.Guess = 7;  // typed into the input item
  input.SetText("7");
  group.ItemIndex = 0;
  save.LinkButtonFileName.clear();
  // Set so that the check below can see the load withdraw it: results computed from the old inputs
  // no longer hold.
  CalcsDone = true;
  LoadDiagramInputsFile(model, load);
  // Compared exactly, without a tolerance: the written number has to read back as the same long
  // double as the literal.
  EXPECT_EQ(101.325L, var.Guess);
  EXPECT_EQ(101.325L, var.Value);
  EXPECT_EQ(101.325L, input.Value);
  EXPECT_EQ("101.325", input.theText);
  EXPECT_EQ(1, group.ItemIndex);
  EXPECT_FALSE(CalcsDone);
  EXPECT_FALSE(ReadingModel);
  EXPECT_EQ(file, save.LinkButtonFileName);  // the next save proposes it
}

TEST_F(PlotButtonTest, SavedInputsNeverReplaceTheModel) {
  struct Case {
    const char* model;
    // A dot in a folder name is no extension, so "/tmp/t.d/cycle" just gains .VAR, while
    // "Tank.ZOL.txt" loses both of its extensions.
    const char* proposed;
  } cases[] = {
      {"/tmp/t/Tank.zol", "/tmp/t/Tank.VAR"},     {"/tmp/t/cycle.txt", "/tmp/t/cycle.VAR"},
      {"/tmp/t/cycle.var", "/tmp/t/cycle.VAR"},   {"/tmp/t.d/cycle", "/tmp/t.d/cycle.VAR"},
      {"/tmp/t/Tank.ZOL.txt", "/tmp/t/Tank.VAR"}, {"", ""},
  };
  for (const Case& c : cases) {
    DocumentFileName = c.model;
    EXPECT_EQ(c.proposed, DefaultDiagramInputsFile()) << c.model;
  }

  // Chosen in the dialog all the same, the model file is left alone.
  const std::string modelFile = (folder / "cycle.txt").string();
  { std::ofstream(modelFile) << "x = 1"; }
  DocumentFileName = modelFile;
  DiagramButtonRec& save = Button(TButtonType::SaveBButton);
  FakeUI().alerts.clear();
  FakeUI().chosenFiles = {modelFile};
  WriteDiagramInputsFile(model, save);
  EXPECT_EQ("x = 1", test::ReadFileBytes(modelFile));
  EXPECT_EQ(std::vector<std::string>{"The inputs would replace the model " + modelFile +
                                     " itself, so none were written: give the inputs file "
                                     "another name."},
            AlertTexts());
  // The refused name is not kept on the button either, so the next save does not propose it.
  EXPECT_EQ("", save.LinkButtonFileName);
  DocumentFileName.clear();
}

TEST_F(PlotButtonTest, ControlLinesApplyInTheirOrder) {
  for (int i = 0; i < 2; ++i)
    Diagram.RadioGroupList.emplace_back(std::make_unique<DiagramRadioGroupRec>());
  Diagram.CheckButtonList.emplace_back(std::make_unique<DiagramCheckBoxRec>());
  // The numbers in the names are ignored and lines are matched by position: RG7 sets the first
  // group to 2, RG1 uses up the second although "x" is no number, and RG9 finds no third group.
  // For check boxes " 3 " counts as checked, and CB2 has no box left. The model line and the
  // variable line are passed over.
  ApplyControlLines({"//model", "X\t1", "//RG7=2", "//RG1=x", "//RG9=5", "//CB1= 3 ", "//CB2=1"});
  EXPECT_EQ(2, Diagram.RadioGroupList[0]->ItemIndex);
  EXPECT_EQ(-1, Diagram.RadioGroupList[1]->ItemIndex);  // "x" is skipped
  EXPECT_TRUE(Diagram.CheckButtonList[0]->Checked);
}

TEST_F(PlotButtonTest, LoadAndLookupButtonsGiveStatements) {
  Main().Visible = true;
  UseDiagramInput = true;
  // Five fillers make D$ variable 6, the same number as the lookup action. A load button keeps a
  // variable in LinkButtonNo where a link button keeps its action, so the kind has to be tested
  // before the number.
  for (int i = 1; i <= 5; ++i) AddVariable("V" + std::to_string(i), 0);
  const SmallInt d = AddVariable("D$", 0);
  ASSERT_EQ(6, d);
  DiagramButtonRec& load = Button(TButtonType::LoadBButton);
  load.LinkButtonNo = d;
  load.LinkButtonFileName = "case1.var";
  // The caption becomes the variable's name: outer blanks are cut, the inner one turns into an
  // underscore and "$" is added, giving My_data$.
  Link(6, "pump").Caption = " My data ";
  DiagramButtonRec& sixthLoad = Button(TButtonType::LoadBButton);
  sixthLoad.LinkButtonNo = d;  // variable 6: no lookup link
  sixthLoad.LinkButtonFileName = "b.var";
  // The statements follow the order of the buttons in the list, and D$ is given twice because two
  // load buttons name it.
  EXPECT_EQ((std::vector<std::string>{"D$='case1.var'", "My_data$='pump'", "D$='b.var'"}),
            CollectedStatements());
  UseDiagramInput = false;
}

}  // namespace
}  // namespace zol::test
