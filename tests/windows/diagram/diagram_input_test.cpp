// Typed input of the Diagram window without a display: the editor's place,
// the commit of what was typed, the Tab walk and the Diagram input lines
// that the set-up pass compiles.
#include <gtest/gtest.h>

#include <fstream>

#include "compiler/conditional_text.h"
#include "compiler/setup_pass_state.h"
#include "core/charsets.h"
#include "core/check_summary.h"
#include "core/held_value.h"
#include "core/model_status.h"
#include "core/user_interrupt.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/program_flags.h"
#include "core/progress_window.h"
#include "core/string_pool.h"
#include "diagram/diagram_input_lines.h"
#include "tests/support/fixture.h"
#include "tests/support/manual_clock.h"
#include "tests/support/solve_text.h"
#include "tests/support/temp_folder.h"
#include "tests/windows/diagram/diagram_fixture.h"
#include "windows/diagram/diagram_input_file.h"

namespace zol::test {
namespace {

class DiagramInputTest : public DiagramFixture {
 protected:
  void SetUp() override {
    DiagramFixture::SetUp();
    UseManualClock(50000);
    Main().WindowCanvas = &canvas;
  }
  // Opens the editor over item in use mode.
  void Edit(DiagramTextRec& item, const std::string& typed) {
    UseMode(Main());
    Main().SelectedText = &item;
    model.LoadShow(Main());
    model.theEditChange(Main(), typed);
  }
  std::vector<std::string> AlertTexts() {
    std::vector<std::string> texts;
    for (const auto& alert : FakeUI().alerts) texts.push_back(alert.text);
    FakeUI().alerts.clear();
    return texts;
  }
};

TEST_F(DiagramInputTest, EditorLiesOverTheValue) {
  const SmallInt x = AddVariable("x", 5);
  DiagramTextRec& item = AddText(DiagTextType::inputvar, "5", x);
  item.theRect = {25, 50, 60, 60};
  item.VarNameWidth = 30;
  // Design mode: placed, but hidden and disabled.
  Main().SelectedText = &item;
  model.LoadShow(Main());
  EXPECT_FALSE(Main().EditVisible || Main().EditEnabled);

  Edit(item, "5");
  // (25, 50, 36, 60) moved right by 30, grown by 3, and half a blank wider.
  EXPECT_EQ((TRect{52, 47, 72, 63}), Main().EditRect);
  EXPECT_TRUE(Main().EditVisible && Main().EditEnabled);

  // In use mode a left variable of 100 moves it.
  item.VarNo_Left = AddVariable("xpos", 100);
  model.LoadShow(Main());
  EXPECT_EQ(127, Main().EditRect.Left);

  // The editor (20 wide) widens to the text, "G" and 10 once it has less
  // room than the text, "G" and 5.
  const struct {
    const char* typed;
    int width;
  } typing[] = {{"1", 20}, {"12", 12 + 6 + 10}, {"123456789", 54 + 6 + 10}};
  for (const auto& c : typing) {
    SCOPED_TRACE(c.typed);
    model.LoadShow(Main());
    ASSERT_EQ(20, Main().EditRect.Right - Main().EditRect.Left);
    model.theEditChange(Main(), c.typed);
    EXPECT_EQ(c.width, Main().EditRect.Right - Main().EditRect.Left);
  }
}

TEST_F(DiagramInputTest, CommitChecksAndWrites) {
  const SmallInt x = AddVariable("x", 1);
  VariableRec& var = *MainBlock->Variable[x];
  var.DisplayF = {FixedDecimal, 1};
  var.Lower = 0;
  var.Upper = 10;
  var.Guess = 1;
  DiagramTextRec& item = AddText(DiagTextType::inputvar, "1.0", x);

  Edit(item, "abc");
  EXPECT_FALSE(model.UnloadHide(Main()));
  EXPECT_EQ((std::vector<std::string>{"Illegal input for x."}), AlertTexts());
  EXPECT_TRUE(Main().EditVisible && Main().EditSelectAll && Main().HasError);
  // Within a second the refusal is silent; after it, it speaks again.
  ManualNow += 1000;
  EXPECT_FALSE(model.UnloadHide(Main()));
  EXPECT_TRUE(AlertTexts().empty());
  ManualNow += 1;
  EXPECT_FALSE(model.UnloadHide(Main()));
  EXPECT_EQ(1u, AlertTexts().size());

  ManualNow += 2000;
  CalcsDone = true;
  model.theEditChange(Main(), "12");
  EXPECT_FALSE(model.UnloadHide(Main()));
  EXPECT_EQ((std::vector<std::string>{"The value of x must be between 0.0 and 10.0."}),
            AlertTexts());
  EXPECT_FALSE(CalcsDone);

  // A bound itself passes; only the value is written, not the guess.
  DocumentSaved = true;
  CalcsDone = true;
  model.theEditChange(Main(), "10");
  EXPECT_TRUE(model.UnloadHide(Main()));
  EXPECT_EQ(10, var.Value);
  EXPECT_EQ(10, item.Value);
  EXPECT_EQ(1, var.Guess);
  EXPECT_EQ("10.0", item.theText);
  EXPECT_FALSE(DocumentSaved || CalcsDone || Main().EditVisible || Main().HasError);
  EXPECT_EQ(nullptr, Main().ETextPtr);

  // No bounds at all: the infinity markers or the "no bound" code.
  for (const Extended none : {UnsetGuess, InfinityValue}) {
    var.Lower = -none;
    var.Upper = none;
    if (none == UnsetGuess) var.Lower = UnsetGuess;
    Edit(item, "-1e6");
    EXPECT_TRUE(model.UnloadHide(Main()));
    EXPECT_EQ(-1e6L, var.Value);
  }

  // A string variable takes any text, in its value and its guess.
  const SmallInt s = AddVariable("s$", 0);
  MainBlock->Variable[s]->isStringVar = true;
  Edit(AddText(DiagTextType::inputvar, "", s), "Water");
  EXPECT_TRUE(model.UnloadHide(Main()));
  EXPECT_EQ(InternString("Water"), MainBlock->Variable[s]->Value);
  EXPECT_EQ(InternString("Water"), MainBlock->Variable[s]->Guess);

  // Leaving the editor stops a running animation, and still commits.
  Edit(item, "4");
  AnimationRunning = true;
  model.theEditExit(Main());
  EXPECT_EQ(ErrUserCancelled, ErrorState);
  EXPECT_EQ(4, var.Value);
  AnimationRunning = false;
  ErrorState = 0;

  // No variable: nothing is written and the editor closes.
  Edit(AddText(DiagTextType::inputvar, "3", 0), "7");
  EXPECT_TRUE(model.UnloadHide(Main()));
  EXPECT_FALSE(Main().EditVisible);
  EXPECT_TRUE(AlertTexts().empty());
}

// The refresh commits a pending input first; then every item shows its
// variable, numbers their guesses, and a drop-down chooses the entry equal
// to its variable's string and runs that entry's change once.
TEST_F(DiagramInputTest, UpdateInputsCommitsThenShowsTheVariables) {
  RecordingShell shell;
  DiagramShells().Set(&shell);
  const SmallInt x = AddVariable("x", 7);
  VariableRec& var = *MainBlock->Var(x);
  var.Guess = 2.5L;
  var.DisplayF = {FixedDecimal, 2};
  DiagramTextRec& number = AddText(DiagTextType::inputvar, "7.00", x);
  const SmallInt s = AddVariable("s$", 0);
  MainBlock->Var(s)->isStringVar = true;
  DiagramTextRec& name = AddText(DiagTextType::inputvar, "", s);
  const SmallInt m = AddVariable("m$", 0);
  MainBlock->Var(m)->isStringVar = true;
  MainBlock->Var(m)->Value = InternString("Steel//k=45");
  DiagramTextRec& list = AddText(DiagTextType::inputvar, "Water", m);
  list.DropDown.emplace().Entries = {"Water", "Steel//k=45"};
  list.DropDown->ItemIndex = 0;
  Edit(name, "Oil");
  CalcsDone = true;
  model.UpdateInputs();
  EXPECT_FALSE(Main().EditVisible);
  EXPECT_EQ(InternString("Oil"), MainBlock->Var(s)->Value);
  EXPECT_EQ(MainBlock->Var(s)->Value, name.Value);
  EXPECT_EQ("2.50", number.theText);
  EXPECT_EQ(2.5L, var.Value);
  EXPECT_EQ(1, list.DropDown->ItemIndex);
  EXPECT_EQ("Steel//k=45", list.theText);
  EXPECT_EQ((std::vector<std::string>{"update", "show"}), shell.calls);  // one change
  EXPECT_FALSE(CalcsDone);
  DiagramShells().Set(nullptr);
}

// Under the decimal comma the statements after "//" of a point-written
// string read with commas, so the entry written with commas is chosen; its
// change undoes the entry chosen before and runs while the refresh says so
// (no file dialog may open then).
TEST_F(DiagramInputTest, UpdateInputsRewritesTheDropDownsStatements) {
  struct FlagShell : RecordingShell {
    DiagramModel* refreshing = nullptr;
    void DoDiagramUpdate() override {
      calls.push_back(refreshing->UpdatingInputs() ? "update while refreshing" : "update");
    }
  } shell;
  shell.refreshing = &model;
  DiagramShells().Set(&shell);
  SetLanguageCharacters(',');
  SourceDecimalChar = '.';
  const SmallInt m = AddVariable("m$", 0);
  MainBlock->Var(m)->isStringVar = true;
  MainBlock->Var(m)->Value = InternString("Steel 1.5//k=4.5");
  DiagramTextRec& list = AddText(DiagTextType::inputvar, "Water//t=?", m);
  list.DropDown.emplace().Entries = {"Water//t=?", "Steel 1.5//k=4.5", "Steel 1.5//k=4,5"};
  list.DropDown->ItemIndex = 0;
  DiagramTextRec& t = AddText(DiagTextType::inputvar, "20", AddVariable("t", 20));
  model.UpdateInputs();
  SetLanguageCharacters('.');
  EXPECT_EQ(2, list.DropDown->ItemIndex);
  EXPECT_EQ("Steel 1.5//k=4,5", list.theText);
  EXPECT_EQ(DiagTextType::outputvar, t.TextType) << "Water's t=? undone";
  EXPECT_EQ((std::vector<std::string>{"update while refreshing", "show"}), shell.calls);
  EXPECT_FALSE(model.UpdatingInputs());
  DiagramShells().Set(nullptr);
}

TEST_F(DiagramInputTest, TabWalksTheShownInputs) {
  const SmallInt a = AddVariable("a", 1), b = AddVariable("b", 2), c = AddVariable("c", 3),
                 d = AddVariable("d", 4);
  DiagramTextRec& itemA = AddText(DiagTextType::inputvar, "1", a);
  DiagramTextRec& itemB = AddText(DiagTextType::inputvar, "2", b);
  itemB.HideVarNo = AddVariable("hideB", 1.0L);
  DiagramTextRec& itemC = AddText(DiagTextType::inputvar, "3", c);
  DiagramTextRec& itemD = AddText(DiagTextType::inputvar, "4", d);
  itemD.HideVarNo = AddVariable("hideD", 0.5L);

  // Design mode: Tab does nothing.
  Main().SelectedText = &itemA;
  model.RespondtoTabKey(Main());
  EXPECT_EQ(&itemA, Main().SelectedText);

  Edit(itemA, "1");
  model.RespondtoTabKey(Main());
  EXPECT_EQ(&itemC, Main().ETextPtr);
  model.RespondtoTabKey(Main());
  EXPECT_EQ(&itemD, Main().ETextPtr);
  // The last input commits and opens nothing.
  model.theEditChange(Main(), "8");
  model.RespondtoTabKey(Main());
  EXPECT_EQ(8, MainBlock->Variable[d]->Value);
  EXPECT_FALSE(Main().EditVisible);
  EXPECT_EQ(nullptr, Main().ETextPtr);

  // A refused input keeps the focus.
  Edit(itemC, "abc");
  model.RespondtoTabKey(Main());
  EXPECT_EQ(&itemC, Main().ETextPtr);
  EXPECT_TRUE(Main().EditVisible);
}

TEST_F(DiagramInputTest, ClickOpensTheEditorOverInputsOnly) {
  const SmallInt x = AddVariable("x", 5);
  DiagramTextRec& input = AddText(DiagTextType::inputvar, "5", x);
  input.theRect = {25, 50, 80, 62};
  DiagramTextRec& output = AddText(DiagTextType::outputvar, "", x);
  output.theRect = {25, 100, 80, 112};
  UseMode(Main());
  model.SelectTextAt(Main(), 30, 105);
  EXPECT_FALSE(Main().EditVisible);
  model.SelectTextAt(Main(), 30, 55);
  EXPECT_EQ(&input, Main().ETextPtr);
  EXPECT_TRUE(Main().EditVisible);
  // A pending refused input stops the click.
  model.theEditChange(Main(), "abc");
  model.SelectTextAt(Main(), 30, 105);
  EXPECT_EQ(&input, Main().ETextPtr);
  model.theEditChange(Main(), "5");
  ASSERT_TRUE(model.UnloadHide(Main()));

  // Items drawn over the input that a click passes through to it.
  const SmallInt hideOn = AddVariable("hideOn", 1);
  const struct {
    const char* what;
    DiagTextType type;
    bool hidden;
    SmallInt hideVarNo;
    SmallInt right;
  } covers[] = {
      {"output", DiagTextType::outputvar, false, 0, 80},
      {"plain text", DiagTextType::justtext, false, 0, 80},
      {"stored hidden", DiagTextType::inputvar, true, 0, 80},
      {"hidden by its variable", DiagTextType::inputvar, false, hideOn, 80},
      {"not measured yet", DiagTextType::inputvar, false, 0, NotMeasured},
  };
  for (const auto& c : covers) {
    SCOPED_TRACE(c.what);
    DiagramTextRec& cover = AddText(c.type, "9", x);
    cover.theRect = {20, 45, c.right, 65};
    cover.Hidden = c.hidden;
    cover.HideVarNo = c.hideVarNo;
    model.SelectTextAt(Main(), 27, 52);
    EXPECT_EQ(&input, Main().ETextPtr);
    ASSERT_TRUE(model.UnloadHide(Main()));
    Diagram.TextList.pop_back();
  }

  // A hidden input beneath the output does not take its clicks.
  DiagramTextRec& beneath = AddText(DiagTextType::inputvar, "5", x);
  beneath.theRect = output.theRect;
  beneath.Hidden = true;
  std::swap(Diagram.TextList[1], Diagram.TextList[2]);
  model.SelectTextAt(Main(), 30, 105);
  EXPECT_FALSE(Main().EditVisible);
}

TEST_F(DiagramInputTest, ActivationShowsTheVariables) {
  const SmallInt x = AddVariable("x", 2.5L);
  MainBlock->Variable[x]->DisplayF = {FixedDecimal, 2};
  DiagramTextRec& item = AddText(DiagTextType::inputvar, "", x);
  DiagramTextRec& orphan = AddText(DiagTextType::inputvar, "7", 99);
  model.FormActivate(Main());
  EXPECT_EQ("2.50", item.theText);
  // An item whose variable is gone stays as it is.
  EXPECT_EQ("7", orphan.theText);
  ASSERT_EQ(2u, Diagram.TextList.size());
}

TEST_F(DiagramInputTest, AddDiagramInputLineTakesStatementsOnly) {
  AddDiagramInputLine("x=1", -1);
  AddDiagramInputLine("x 2", -1);
  AddDiagramInputLine("CALL p(1)", -1);
  AddDiagramInputLine("$COMMON a", -1);
  AddDiagramInputLine("", -1);
  AddDiagramInputLine("y.HIDE", -1);
  std::vector<std::string> statements;
  for (const auto& line : DiagramInputLines) statements.push_back(line.Statement);
  EXPECT_EQ((std::vector<std::string>{"y.HIDE", "x=1", "CALL p(1)", "$COMMON a"}), statements);
}

// The set-up pass over the Diagram's input items.
class DiagramInputLinesTest : public DiagramInputTest {
 protected:
  void SetUp() override {
    DiagramInputTest::SetUp();
    model.MainWindow().Visible = true;
    UseDiagramInput = true;
  }
  // An input item of variable name, made as the window would hold it.
  DiagramTextRec& Input(const std::string& name, Extended held, bool isString = false) {
    const SmallInt n = AddVariable(name, held);
    MainBlock->Variable[n]->isStringVar = isString;
    MainBlock->Variable[n]->HoldValue = held;
    MainBlock->Variable[n]->Value = UnsetGuess;
    MainBlock->Variable[n]->InUse = 0;
    return AddText(DiagTextType::inputvar, isString ? GetPoolString(held) : "", n);
  }
  std::vector<std::string> Collected() { return CollectedStatements(); }
};

TEST_F(DiagramInputLinesTest, CollectionGivesStatements) {
  Input("x", 5);
  DiagramTextRec& small = Input("t", 0.000123L);
  MainBlock->Variable[small.VarNo]->DisplayF = {FixedDecimal, 3};
  Input("n", UnsetValue);  // no held value: no statement
  DiagramTextRec& hidden = Input("h", 1);
  hidden.HideVarNo = AddVariable("hideIt", 1);
  DiagramTextRec& stored = Input("k", 2);
  stored.Hidden = true;
  Input("s$", InternString("Water"), true);
  EXPECT_EQ((std::vector<std::string>{"x=5", "t=0.000123"}), Collected());
  const VariableRec& s = *MainBlock->Variable[MainBlock->NVars];
  EXPECT_EQ(InternString("Water"), s.Value);
  EXPECT_EQ(-1, s.InUse);
  EXPECT_EQ(3, DiagramInputCount);

  // Nothing while the window is hidden or its inputs take no part.
  Main().Visible = false;
  EXPECT_TRUE(Collected().empty());
  Main().Visible = true;
  UseDiagramInput = false;
  EXPECT_TRUE(Collected().empty());
}

TEST_F(DiagramInputLinesTest, SetUpPassCompilesTheInputs) {
  const SmallInt x = AddVariable("x", 5);
  AddText(DiagTextType::inputvar, "5", x);
  SolveText(JoinLines({"y*exp(y) = x"}));
  ASSERT_EQ(0, ErrorState) << AlertTexts().front();
  const auto equations = MainEquations();
  ASSERT_EQ(2u, equations.size());
  EXPECT_TRUE(equations[1]->isDiagramEqn && equations[1]->EHide);
  EXPECT_NEAR(1.3267246652422002,
              static_cast<double>(MainBlock->Variable[FindVariable("y")]->Value), 1e-6);

  // Check/Format counts the input.
  CheckLines({"y*exp(y) = x"});
  EXPECT_EQ(1, DiagramInputCount);
  const std::string summary =
      "There is one equation and 2 variables with 1 set in the Diagram.  No syntax errors were "
      "detected.  Compilation time: ";
  EXPECT_EQ(summary, CheckSummaryText(MainBlock, 0).substr(0, summary.size()));
}

TEST_F(DiagramInputLinesTest, InputsThatCannotBeSet) {
  // The Equations set x too: the Diagram line fails with its own words.
  const SmallInt x = AddVariable("x", 5);
  AddText(DiagTextType::inputvar, "5", x);
  SolveText(JoinLines({"x = 3", "y = x"}));
  std::vector<std::string> alerts = AlertTexts();
  ASSERT_EQ(1u, alerts.size());
  EXPECT_EQ(0u,
            alerts[0].find("Diagram input error: The value of variable x has been previously set."))
      << alerts[0];

  // Two items set one string variable: information 177, nothing solved.
  Diagram.TextList.clear();
  Input("s$", InternString("Water"), true);
  Input("s$", InternString("Water"), true).VarNo = static_cast<SmallInt>(MainBlock->NVars);
  Diagram.TextList.back()->VarNo = Diagram.TextList.front()->VarNo;
  SolveText(JoinLines({"y = 2"}));
  alerts = AlertTexts();
  ASSERT_EQ(1u, alerts.size());
  EXPECT_EQ(
      "s$ has already been specified in the Equations, Diagram or Parametric Table "
      "windows.  This variable cannot be reset in the Diagram Window.  ",
      alerts[0]);
  EXPECT_FALSE(ModelReady);
}

TEST_F(DiagramInputLinesTest, IncludeInADiagramLine) {
  TempFolder folder;
  const std::string library = folder.Write("parts.lib", "z = 1\r\n");
  folder.Write("extra.txt", "z = 3\r\n");
  const struct {
    std::string line;
    std::string alert;  // empty: read
  } cases[] = {
      {"$INCLUDE nofile.txt",
       "Diagram input error: File nofile.txt referenced in a $Include statement was not found."},
      {"$INCLUDE " + library, "Diagram input error: $INCLUDE " + library +
                                  "   Only .TXT files can be specified in $Include statements "
                                  "with Diagram input."},
      {"$INCLUDE " + folder.Text() + "/extra.txt", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    ErrorState = 0;
    InterruptRequested = false;
    CurrentBlock = MainBlock;
    IfActive = true;
    setup_pass::Pass.source = setup_pass::LineSource::Outside;
    {
      const Held<bool> diagramLine(CompilingDiagramInput, true);
      setup_pass::ProcessSetUpLine(c.line);
    }
    const std::vector<std::string> alerts = AlertTexts();
    if (c.alert.empty()) {
      EXPECT_TRUE(alerts.empty()) << alerts[0];
      EXPECT_EQ(0, ErrorState);
      EXPECT_GT(FindVariable("z"), 0);
    } else {
      ASSERT_EQ(1u, alerts.size());
      EXPECT_EQ(0u, alerts[0].find(c.alert)) << alerts[0];
    }
  }
}

}  // namespace
}  // namespace zol::test
