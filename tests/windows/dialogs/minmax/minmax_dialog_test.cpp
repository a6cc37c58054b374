// The Min/Max dialog's model against models compiled and set up in-process
// (SetUpMinMax), and the solve step that shows it through its handler.
#include "windows/dialogs/minmax/minmax_dialog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "compiler/minmax_dialog_handler.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/model_status.h"
#include "core/program_flags.h"
#include "core/settings.h"
#include "core/sounds.h"
#include "solver/minmax_driver.h"
#include "solver/minmax_settings.h"
#include "tables/table_form.h"
#include "tables/table_run_settings.h"
#include "tables/table_store.h"
#include "tests/support/fixture.h"
#include "tests/support/recorded_macro_lines.h"
#include "tests/support/solve_text.h"
#include "tests/support/temp_folder.h"
#include "tests/tables/table_fixture.h"
#include "tests/windows/dialogs/minmax/minmax_problem.h"

namespace zol {
namespace {

// FindVariable takes no block, so CurrentBlock is set to the main one first. It stays there after
// the call.
VariableRec& Var(const std::string& name) {
  CurrentBlock = MainBlock;
  return *MainBlock->Variable[FindVariable(name)];
}

// With limits in place, OK does not have to ask for bounds.
void Limit(const std::string& name, Extended lower, Extended upper) {
  Var(name).Lower = lower;
  Var(name).Upper = upper;
}

using test::SetUpProblem;

// Returns the texts in list order, not in the order they were clicked.
std::vector<std::string> Texts(const std::vector<MinMaxItem>& items, bool selectedOnly = false) {
  std::vector<std::string> texts;
  for (const MinMaxItem& item : items)
    if (!selectedOnly || item.Selected) texts.push_back(item.Text);
  return texts;
}

// Gives -1 when the text is not in the list, so a misspelt name in a test reaches the click as -1.
std::int32_t IndexOf(const std::vector<MinMaxItem>& items, const std::string& text) {
  for (size_t i = 0; i < items.size(); ++i)
    if (items[i].Text == text) return static_cast<std::int32_t>(i);
  return -1;
}

// The objective comes first, because the second list refuses whatever is the objective at that
// time. Old marks are cleared directly, and the new ones go through the click so that its rules on
// refusing and dropping apply.
void Choose(MinMaxForm& form, const std::string& objective,
            const std::vector<std::string>& independents) {
  form.ListBox1Click(IndexOf(form.ListBox1, objective));
  for (MinMaxItem& item : form.ListBox2) item.Selected = false;
  for (const std::string& name : independents) form.ListBox2Click(IndexOf(form.ListBox2, name));
}

// An empty text stands for no alert at all.
std::string LastAlert() {
  return test::FakeUI().alerts.empty() ? "" : test::FakeUI().alerts.back().text;
}

// The minimum is f = 2 at x = 0.3. Two variables and one equation leave one degree of freedom;
// Bowl has three variables to its one equation and leaves two.
const std::vector<std::string> Parabola = {"f = (x-0.3)^2 + 2"};
const std::vector<std::string> Bowl = {"f = (x-1)^2 + (y-2)^2"};

TEST(MinMaxDialog, OneDegreeOfFreedom) {
  SetUpProblem(Parabola);
  // The genetic method is not offered for one variable, so the form must fall back to another; the
  // quadratic one is expected below.
  MinMaxSettings.Method = GeneticMethod;
  MinMaxForm form(false);
  form.FormActivate();
  EXPECT_EQ(form.Caption, "Find Minimum or Maximum");
  EXPECT_EQ(form.HelpContext, 46);
  EXPECT_EQ(form.SelectText + " " + form.Label2Text, "Select 1 independent variable");
  EXPECT_EQ(form.AlgorithmCaption[0], "Golden Section search");
  EXPECT_EQ(form.AlgorithmCaption[1], "Quadratic approximations");
  EXPECT_EQ(form.AlgorithmVisible, (std::array<bool, 4>{true, true, false, false}));
  EXPECT_EQ(form.Method, QuadraticMethod);
  EXPECT_FALSE(form.GeneticControls());
  EXPECT_EQ(form.TolV, "1.000E-04");
  EXPECT_EQ(form.MaxItV, std::to_string(MinMaxSettings.MaxFunctionCalls));
  EXPECT_EQ(Texts(form.ListBox1), (std::vector<std::string>{"f", "x"}));
  EXPECT_EQ(Texts(form.ListBox2), (std::vector<std::string>{"f", "x"}));
  EXPECT_EQ(form.ListBox1Index, 0);
  // No independent variable is chosen yet, so there is nothing to set bounds for.
  EXPECT_FALSE(form.BoundsEnabled());
}

TEST(MinMaxDialog, ListRules) {
  SetUpProblem(Bowl);
  MinMaxForm form(false);
  form.FormActivate();
  EXPECT_EQ(form.SelectText + " " + form.Label2Text, "Select 2 independent variables");
  EXPECT_EQ(form.AlgorithmCaption,
            (std::array<std::string, 4>{"Direct search method", "Variable metric method",
                                        "Genetic method", "Nelder-Mead simplex method"}));
  // The objective is refused among the independent variables.
  form.ListBox1Click(IndexOf(form.ListBox1, "f"));
  // Cleared so that the single sound counted below is that of the refused click.
  test::FakeUI().sounds.clear();
  form.ListBox2Click(IndexOf(form.ListBox2, "f"));
  EXPECT_EQ(test::FakeUI().sounds.size(), 1u);
  EXPECT_TRUE(Texts(form.ListBox2, true).empty());
  // A third choice drops the first other one.
  SetUpProblem({"f = (x-1)^2 + (y-2)^2", "g = 2*x", "h = 3*y"});
  MinMaxForm three(false);
  three.FormActivate();
  // Five variables and three equations allow two choices. The list runs f, g, h, x, y, so when g
  // comes as the third, the first other marked item, x, is dropped, leaving g and y.
  Choose(three, "f", {"x", "y", "g"});
  EXPECT_EQ(Texts(three.ListBox2, true), (std::vector<std::string>{"g", "y"}));
  EXPECT_EQ(MinMaxSettings.NIndependent, 2);
  // The stored variable numbers count from 1, so the second choice, y, is at index 2.
  EXPECT_EQ(MinMaxSettings.IndependentVarNos[2], FindVariable("y"));
}

TEST(MinMaxDialog, ArrayVariablesBlockNamesAndFixedBlocks) {
  SetUpProblem({"f = (a[1]-1)^2 + (x-2)^2"});
  MinMaxForm form(false);
  form.FormActivate();
  EXPECT_EQ(Texts(form.ListBox2), (std::vector<std::string>{"a[1]", "f", "x"}));
  Choose(form, "f", {"a[1]", "x"});
  // Hiding the arrays removes a[1] along with its mark. Showing them again brings back the item
  // but not the mark, so x alone stays chosen.
  form.ShowArrays2CBClick(false);
  EXPECT_EQ(Texts(form.ListBox2), (std::vector<std::string>{"f", "x"}));
  EXPECT_EQ(Texts(form.ListBox2, true), (std::vector<std::string>{"x"}));
  form.ShowArrays2CBClick(true);
  EXPECT_EQ(Texts(form.ListBox2, true), (std::vector<std::string>{"x"}));
  // Each list has its own arrays switch; the second list was showing its arrays when this one hid
  // them.
  form.ShowArrays1CBClick(false);
  EXPECT_EQ(Texts(form.ListBox1), (std::vector<std::string>{"f", "x"}));

  // Two equations that fix a and b between them leave only f and x.
  SetUpProblem({"a + b = 3", "a - b = 1", "f = (x-a)^2 + b"});
  // The first two equations give a = 2 and b = 1 whatever x is, so neither can be varied or
  // optimised.
  MinMaxForm fixed(false);
  fixed.FormActivate();
  EXPECT_EQ(Texts(fixed.ListBox1), (std::vector<std::string>{"f", "x"}));

  test::CheckLines({"MODULE Pump(a : b)", "b = 2*a", "END", "CALL Pump(2 : c)"});
  ASSERT_EQ(ErrorState, 0);
  // The number after @ is looked up and replaced by the module's name. With no block 9 the bare
  // number remains, and an @ at the end is left as it is.
  EXPECT_EQ(MinMaxDisplayName("@1\\x"), "Pump\\x");
  EXPECT_EQ(MinMaxDisplayName("@9\\x"), "9\\x");
  EXPECT_EQ(MinMaxDisplayName("x@"), "x@");
}

TEST(MinMaxDialog, GeneticControls) {
  SetUpProblem(Bowl);
  MinMaxForm form(false);
  form.FormActivate();
  form.AlgorithmClick(GeneticMethod);
  ASSERT_TRUE(form.GeneticControls());
  // 32 individuals = 2^5, 128 generations = 8 * 2^4, MutationPosition 2.
  EXPECT_EQ(form.IndividualsTB, 5);
  EXPECT_EQ(form.GenerationsTB, 4);
  EXPECT_EQ(form.MaxMutationRateTB, 2);
  // The first click on a panel turns its slider into a text field, filled with the value the
  // slider stood for.
  form.IndPanelClick();
  form.GenPanelClick();
  form.MutPanelClick();
  EXPECT_EQ(form.IndEdit + " " + form.GenEdit + " " + form.MutEdit, "32 128 0.175");
  form.IndEdit = "100";
  form.GenEdit = "300";
  form.MutEdit = "0.5";
  // A second click turns the text back into a slider position. 300 lies between 8 * 2^5 = 256 and
  // 8 * 2^6 = 512 and goes up to position 6.
  form.GenPanelClick();
  form.MutPanelClick();
  EXPECT_EQ(form.GenerationsTB, 6);
  EXPECT_EQ(form.MaxMutationRateTB, 6);
  Limit("x", 0, 5);
  Limit("y", 0, 5);
  Choose(form, "f", {"x", "y"});
  EXPECT_EQ(form.OKBtnClick(), MinMaxForm::OKOutcome::Close);
  // The individuals panel was not clicked back, so the typed 100 is kept exactly and is stored
  // negative. The generations come from the slider: 8 * 2^6 = 512.
  EXPECT_EQ(MinMaxSettings.Individuals, -100);
  EXPECT_EQ(MinMaxSettings.Generations, 8 * 64);
  EXPECT_EQ(MinMaxSettings.MutationPosition, 6);
}

TEST(MinMaxDialog, RefusedFieldsAndChoices) {
  // One bad text, the field it goes into, and the method under which that field is read.
  struct Case {
    SmallInt method;
    MinMaxForm::Field field;
    const char* text;
  };
  using F = MinMaxForm::Field;
  for (const Case& c :
       {Case{GeneticMethod, F::IndEdit, "300"}, Case{GeneticMethod, F::GenEdit, "0"},
        Case{GeneticMethod, F::MutEdit, "-0.1"}, Case{NelderMeadMethod, F::MaxItV, "abc"},
        Case{NelderMeadMethod, F::TolV, "x1"}}) {
    SetUpProblem(Bowl);
    MinMaxForm form(false);
    form.FormActivate();
    form.AlgorithmClick(c.method);
    // Marks the three genetic fields as typed, so that OK reads their texts and not the sliders.
    // All get good values first, which leaves the case's own text as the one thing to refuse.
    form.IndTyped = form.GenTyped = form.MutTyped = true;
    form.IndEdit = "64";
    form.GenEdit = "10";
    form.MutEdit = "0.2";
    switch (c.field) {
      case F::IndEdit: form.IndEdit = c.text; break;
      case F::GenEdit: form.GenEdit = c.text; break;
      case F::MutEdit: form.MutEdit = c.text; break;
      case F::MaxItV: form.MaxItV = c.text; break;
      default: form.TolV = c.text; break;
    }
    test::FakeUI().sounds.clear();
    // Reset with the recorded sounds, so that the beep counted here does not depend on when the
    // previous case beeped.
    LastBeepTime = 0;
    EXPECT_EQ(form.OKBtnClick(), MinMaxForm::OKOutcome::StayOpen) << c.text;
    // Refused tells which field was turned down.
    EXPECT_EQ(form.Refused, c.field) << c.text;
    EXPECT_EQ(test::FakeUI().sounds.size(), 1u) << c.text;
    EXPECT_FALSE(MinMaxActive);
  }

  SetUpProblem(Bowl);
  MinMaxForm form(false);
  form.FormActivate();
  // One variable where two are needed: OK answers with the same words the dialog shows as its
  // label.
  Choose(form, "f", {"x"});
  EXPECT_EQ(form.OKBtnClick(), MinMaxForm::OKOutcome::StayOpen);
  EXPECT_EQ(LastAlert(), "Select 2 independent variables");
  // Without limits the bounds are asked for; No keeps the dialog open.
  Choose(form, "f", {"x", "y"});
  test::FakeUI().answers = {mrNo};
  EXPECT_EQ(form.OKBtnClick(), MinMaxForm::OKOutcome::StayOpen);
  EXPECT_EQ(LastAlert(), GetMessageText(MsgSetBounds));
  // A guess outside the limits goes to their middle.
  Limit("x", 0, 4);
  Limit("y", 0, 5);
  Var("x").Guess = 7;
  // x may run from 0 to 4 and its guess is 7, so OK moves the guess to (0 + 4) / 2 = 2.
  EXPECT_EQ(form.OKBtnClick(), MinMaxForm::OKOutcome::Close);
  EXPECT_EQ(Var("x").Guess, 2);
  EXPECT_TRUE(MinMaxActive);
}

// Yes to 240 opens "Bounds": the Variable Information dialog over the
// independent variables, again while a limit is refused, until the limits
// hold; a Cancel there returns to the Min/Max dialog.
TEST(MinMaxDialog, BoundsUntilTheLimitsHold) {
  // (Cancel first: the limits set later stay with the variables.)
  for (bool cancel : {true, false}) {
    SetUpProblem(Bowl);
    MinMaxForm form(false);
    form.FormActivate();
    Choose(form, "f", {"x", "y"});
    // While the bounds are being set, the block's alphabetical list is cut down to the independent
    // variables. The count is kept to check that the full list is back afterwards, on Cancel too.
    const SmallInt alphaCount = MainBlock->NAlphaVar;
    std::vector<std::vector<std::string>> listed;
    // Stands in for the bounds dialog: it notes the variables on offer, then either cancels by
    // returning false or sets limits and returns true.
    form.SetBounds = [&listed, cancel] {
      std::vector<std::string> names;
      for (SmallInt k = 1; k <= MainBlock->NAlphaVar; ++k)
        names.push_back(MainBlock->Variable[MainBlock->AlphaVar[k]]->Name);
      listed.push_back(names);
      if (cancel) return false;
      // First the limits the wrong way round, then usable ones.
      const bool first = listed.size() == 1;
      // The first round gives x the limits 5 to 1, which are refused, and so the dialog is asked
      // for again. The second gives 0 to 5.
      Limit("x", first ? 5 : 0, first ? 1 : 5);
      Limit("y", 0, 5);
      return true;
    };
    EXPECT_TRUE(form.BoundsEnabled());
    test::FakeUI().alerts.clear();
    test::FakeUI().answers = {mrYes};
    EXPECT_EQ(form.OKBtnClick(),
              cancel ? MinMaxForm::OKOutcome::StayOpen : MinMaxForm::OKOutcome::Close);
    // A cancel ends the matter after one round; otherwise the refused limits cost a second one.
    ASSERT_EQ(listed.size(), cancel ? 1u : 2u);
    EXPECT_EQ(listed[0], (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(MainBlock->NAlphaVar, alphaCount);
    ASSERT_FALSE(test::FakeUI().alerts.empty());
    EXPECT_EQ(test::FakeUI().alerts[0].text, GetMessageText(MsgSetBounds));
    if (!cancel) {
      // The question about bounds is asked once. The second round follows the refusal directly,
      // without asking again.
      ASSERT_EQ(test::FakeUI().alerts.size(), 2u);
      EXPECT_EQ(test::FakeUI().alerts[1].text,
                "The lower bound for x must be set to a value that is lower than the upper "
                "bound.");
      EXPECT_TRUE(MinMaxActive);
    }
  }
}

TEST(MinMaxDialog, OKStoresTheChoiceWritesTheLogAndRecordsTheLine) {
  test::TempFolder folder;
  for (bool maximize : {false, true}) {
    SetUpProblem(Parabola);
    Limit("x", 0, 1);
    MinMaxForm form(false);
    form.FormActivate();
    Choose(form, "f", {"x"});
    form.AlgorithmClick(GoldenSectionMethod);
    form.Maximize = maximize;
    form.LogMode = LogNone;
    // From no log, the click moves on to logging all points.
    form.LogFileCBClick();
    EXPECT_EQ(form.LogCaption(), "Log all points");
    form.LogFileName = (folder.Path() / "minmax.log").string();
    test::RecordedMacroLines recorded;
    // Recording is on just around OK, so the lines compared are those of the dialog's own command.
    MacroRecording = true;
    EXPECT_EQ(form.OKBtnClick(), MinMaxForm::OKOutcome::Close);
    MacroRecording = false;
    EXPECT_EQ(recorded.lines,
              (std::vector<std::string>{std::string(maximize ? "MAXIMIZE" : "MINIMIZE") +
                                        "  /Method=Golden f x"}));
    EXPECT_EQ(MinMaxSettings.Method, GoldenSectionMethod);
    EXPECT_EQ(MinMaxSettings.Maximize, maximize ? 1 : 0);
    EXPECT_EQ(MinMaxSettings.ObjectiveVarNo, FindVariable("f"));
    std::ifstream log((folder.Path() / "minmax.log").string());
    std::string header;
    std::getline(log, header);
    // The columns are separated by tabs. getline removes the \n, and the \r that is left shows
    // that the file has Windows line ends.
    EXPECT_EQ(header, "f\tx\tFunction Calls\r");
  }
}

TEST(MinMaxDialog, TableMode) {
  TableForm& table = test::SetUpShiftTable();
  Limit("x", 0, 5);
  MinMaxForm form(true);
  form.FormActivate();
  EXPECT_EQ(form.Caption, "Minimize or Maximize Table  Table 1");
  EXPECT_EQ(form.HelpContext, 47);
  // Checks both ends in one number: first run 1 and last run 3 give 1 * 10 + 3 = 13.
  EXPECT_EQ(form.SpinFirst * 10 + form.SpinLast, 13);
  EXPECT_EQ(Texts(form.ListBox1), (std::vector<std::string>{"f", "x"}));
  Choose(form, "f", {"x"});
  form.AlgorithmClick(GoldenSectionMethod);
  // A first run beyond the last, 7 against 3. OK still closes, and the runs used and recorded are
  // 1 to 3.
  form.SpinFirst = 7;
  test::RecordedMacroLines recorded;
  MacroRecording = true;
  EXPECT_EQ(form.OKBtnClick(), MinMaxForm::OKOutcome::Close);
  MacroRecording = false;
  EXPECT_EQ(FirstRun, 1);
  EXPECT_EQ(recorded.lines,
            (std::vector<std::string>{
                "MINIMIZETABLE  /Method=Golden /Table='Table 1'  /Rows=1..3  f x"}));

  // Every column entered: nothing to optimise.
  test::EnterColumn(table, 2, {1, 1, 1});
  test::EnterColumn(table, 3, {1, 1, 1});
  // With the columns filled in no variable is left free, and activating the form already gives the
  // warning.
  MinMaxForm empty(true);
  empty.FormActivate();
  EXPECT_EQ(LastAlert(), GetMessageText(ErrNoFreeVariables));
  EXPECT_EQ(test::FakeUI().alerts.back().icon, AlertIcon::Warning);
}

// The solve step's dialog, answered by the dialog's model.
class ModelDialog : public MinMaxDialogHandler {
 public:
  // The handler is registered for just as long as this object lives, so each test scope gets its
  // own and none is left behind.
  explicit ModelDialog(bool ok) : ok_(ok) { SetMinMaxDialogHandler(this); }
  ~ModelDialog() override { SetMinMaxDialogHandler(nullptr); }
  // Builds a new form for each request and works it as a user would, so the solve step gets its
  // settings from the real model.
  MinMaxDialogResult ChooseMinMaxSettings() override {
    ++shown;
    MinMaxForm form(false);
    form.FormActivate();
    Choose(form, "f", {"x"});
    form.AlgorithmClick(GoldenSectionMethod);
    if (!ok_) {
      form.CancelBtnClick();
      return MinMaxDialogResult::Cancelled;
    }
    // Nobody is there to correct a refused choice, so a dialog that would stay open counts as
    // cancelled.
    return form.OKBtnClick() == MinMaxForm::OKOutcome::Close ? MinMaxDialogResult::Chosen
                                                             : MinMaxDialogResult::Cancelled;
  }
  int shown = 0;

 private:
  bool ok_;
};

TEST(MinMaxDialog, TheSolveStepShowsTheDialog) {
  // Compiling first creates x, which Limit needs. The limits hold through the later SolveText, so
  // OK finds its bounds.
  test::CheckLines(Parabola);
  Limit("x", 0, 1);
  MinMaxSettings.NIndependent = 0;  // the stored settings would not do
  {
    ModelDialog dialog(true);
    // Asks the solve step for an optimisation; the dialog is shown on the way.
    MinMaxActive = true;
    test::SolveText(test::JoinLines(Parabola));
    EXPECT_EQ(dialog.shown, 1);
    EXPECT_EQ(ErrorState, 0);
    EXPECT_TRUE(SolveSucceeded);
    EXPECT_NEAR(test::MainValue("x"), 0.3L, 1E-4L);
    // The tolerances belong together: near the minimum f is off by the square of the error in x,
    // and 1E-4 squared is 1E-8.
    EXPECT_NEAR(test::MainValue("f"), 2, 1E-8L);
  }
  {
    ModelDialog dialog(false);
    MinMaxActive = true;
    test::SolveText(test::JoinLines(Parabola));
    EXPECT_EQ(dialog.shown, 1);
    // Cancelling takes back the request as well as stopping the solve, so the next solve does not
    // start out as an optimisation.
    EXPECT_FALSE(MinMaxActive);
    EXPECT_FALSE(SolveSucceeded);
  }
}

}  // namespace
}  // namespace zol
