// The "Format Selected Variables" dialog's model: what it shows at the
// opening and after each menu choice, and what Apply changes and keeps for
// the Solution window's Undo.
#include "windows/solution/format_variables_dialog.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/program_flags.h"
#include "core/variable_comments.h"
#include "tests/support/solve_text.h"
#include "units/equation_unit_check.h"

namespace zol {
namespace {

// Exercises the format dialog's model without a window. Each test solves a short text, puts format
// codes or flags on the resulting records, opens a form on one variable, changes its fields or
// calls its menu handlers, and then reads the records back after Apply. Variables are looked up in
// CurrentBlock, so the helpers make the main block current before they search. The tests also read
// shared globals that Apply changes, such as DocumentSaved, VariableComments and FormatBackupList.
VariableRec& Main(const std::string& name) {
  CurrentBlock = MainBlock;
  const std::int32_t n = FindVariable(name);
  EXPECT_GT(n, 0) << name;
  return *MainBlock->Variable[n];
}

// The variable number and the tab name must be in place before Activate, which fills the form from
// them.
FormatSolnForm OpenOn(const std::string& name, const std::string& tab = "Main") {
  FormatSolnForm form;
  CurrentBlock = MainBlock;
  form.VarNo = FindVariable(name);
  form.SolutionTabName = tab;
  form.Activate();
  return form;
}

TEST(FormatSolnForm, OpeningAndMenuStates) {
  test::SolveText("X = 3 [kJ]\r\nY = 4\r\nS$ = 'abc'");
  VariableRec& x = Main("X");
  // A negative Show is a selected variable, its size the format code: -1 is code 1, selected.
  x.Show = -1;
  x.DisplayF = {TimeForm, 5};
  FormatSolnForm form = OpenOn("X");
  EXPECT_EQ(1, x.Show);  // no longer selected, even when cancelled
  EXPECT_EQ("Format Selected Variables", form.Caption());
  EXPECT_EQ("kJ", form.UnitStr);
  EXPECT_FALSE(form.ComplexVisible);  // not in complex mode
  EXPECT_EQ(0, form.CS);
  EXPECT_TRUE(form.KeyVisible);
  EXPECT_FALSE(form.KeyChecked);

  // The expected row after one step. styleOn serves both the style box and its label; wide and
  // timeMenu are true only in the Time rows.
  struct State {
    const char* after;
    std::string style, digits, hilite;
    bool styleOn, digitsOn, complexOn, wide, timeMenu;
  };
  // Each step changes the form as its menu item does; the row is what shows.
  const std::vector<std::pair<std::function<void()>, State>> steps = {
      {[] {}, {"opening", "Time", "Hr:Min:Sec", "Normal", true, true, false, true, true}},
      {[&] { form.StyleMenuClick(Auto); },
       {"Auto", "Auto format", "2", "Normal", true, false, false, false, false}},
      {[&] { form.StyleMenuClick(FixedDecimal); },
       {"Fixed", "Fixed decimal", "2", "Normal", true, true, false, false, false}},
      {[&] { form.DigitMenuClick(0); },
       {"digits 0", "Fixed decimal", "0", "Normal", true, true, false, false, false}},
      {[&] { form.StyleMenuClick(TimeForm); },
       {"Time from 0", "Time", "Hr:Min", "Normal", true, true, false, true, true}},
      {[&] { form.StyleMenuClick(EngDecimal); },
       {"Engineering", "Engineering", "1", "Normal", true, true, false, false, false}},
      {[&] { form.StyleMenuClick(FloatDecimal); },
       {"Exponential", "Exponential", "1", "Normal", true, true, false, false, false}},
      {[&] { form.HiliteMenuClick(3); },
       {"Bold", "Exponential", "1", "Bold", true, true, false, false, false}},
      {[&] { form.HiliteMenuClick(0); },
       {"Hidden", "Exponential", "1", "Hidden", false, false, false, false, false}},
  };
  // The steps share one form and build on each other, so their order matters. Fixed decimal takes
  // over the 2 that Auto format showed, Time shows "Hr:Min" because the digits were just set to 0,
  // and Engineering chosen after that shows 1.
  for (const auto& [step, want] : steps) {
    step();
    SCOPED_TRACE(want.after);
    EXPECT_EQ(want.style, form.StyleText());
    EXPECT_EQ(want.digits, form.DigitText());
    EXPECT_EQ(want.hilite, form.HiliteText());
    EXPECT_EQ(want.styleOn, form.StyleEnabled());
    EXPECT_EQ(want.styleOn, form.FormatLabelEnabled());
    EXPECT_EQ(want.digitsOn, form.DigitsEnabled());
    EXPECT_EQ(want.complexOn, form.ComplexEnabled());
    EXPECT_EQ(want.wide, form.DigitBoxWide());
    EXPECT_EQ(want.timeMenu, form.DigitBoxOpensTimeMenu());
  }
  // Hiding the variable only disables the style box; the style chosen before stays checked.
  EXPECT_EQ(2, form.CheckedStyleItem());  // Exponential

  // A string variable: style and digits disabled.
  FormatSolnForm text = OpenOn("S$");
  EXPECT_EQ("String Var", text.StyleText());
  EXPECT_FALSE(text.StyleEnabled());
  EXPECT_FALSE(text.DigitsEnabled());
  // A caption of the caller's, and a hidden variable.
  Main("Y").Show = 0;
  FormatSolnForm hidden = OpenOn("Y");
  EXPECT_EQ("Hidden", hidden.HiliteText());
  EXPECT_FALSE(hidden.StyleEnabled());
  hidden.theCaption = "Y";
  EXPECT_EQ("Y", hidden.Caption());
}

TEST(FormatSolnForm, ApplyToSelectedVariablesAndUndo) {
  test::SolveText("X = 3\r\nY = 4 [m]\r\nZ = 5\r\nW = 6");
  // X is not selected, yet it will change because the form is opened on it. W also has code 1 but
  // is neither selected nor opened, so it shows that Apply leaves other variables alone.
  Main("X").Show = 1;
  Main("Y").Show = -1;
  Main("Z").Show = -2;  // underlined, selected
  Main("Y").DisplayF = {FixedDecimal, 1};
  FormatSolnForm form = OpenOn("X");
  form.FC = 2;  // only the foreground colour changes
  // Both marks start at the opposite of what is expected, so the checks below can pass only if the
  // OK click resets them.
  for (EquationRec* e : test::MainEquations()) e->UnitsOK = 1;
  DocumentSaved = true;
  form.OKBtnClick();
  EXPECT_FALSE(DocumentSaved);
  // The new codes are the old ones plus 200: 1 becomes 201 and 2 becomes 202. The minus sign goes
  // as well, which ends the selection.
  EXPECT_EQ(201, Main("X").Show);
  EXPECT_EQ(201, Main("Y").Show);
  EXPECT_EQ(202, Main("Z").Show);  // its own highlight stays
  EXPECT_EQ(1, Main("W").Show);    // not selected
  // The form was opened on X, which has no units and another format. Y keeps its own because only
  // fields edited in the form are passed on to the other variables.
  EXPECT_EQ("m", Main("Y").Units);
  EXPECT_EQ((DecForm{FixedDecimal, 1}), Main("Y").DisplayF);
  for (EquationRec* e : test::MainEquations()) EXPECT_EQ(UnitsNotChecked, e->UnitsOK);
  // One undo entry per changed variable, with the former values.
  ASSERT_EQ(3u, FormatBackupList.size());
  // Codes after Apply are 201 or more, so a code below 10 can only be a former one.
  for (const FormatBackupRec& entry : FormatBackupList) {
    EXPECT_EQ(MainBlock, entry.Block);
    EXPECT_LT(entry.Show, 10);
  }
  // The swap exchanges values between entries and variables, so a second call redoes what the
  // first undid. The selection does not return: Y started at -1 and comes back as 1.
  SwapFormatBackups();
  EXPECT_EQ(1, Main("X").Show);
  EXPECT_EQ(1, Main("Y").Show);
  EXPECT_EQ(2, Main("Z").Show);
  SwapFormatBackups();  // and back again
  EXPECT_EQ(201, Main("X").Show);

  // Units with blanks; a format change reaches the selected variable.
  Main("W").Show = -1;
  FormatSolnForm units = OpenOn("X");
  // Outer blanks are dropped and each inner blank becomes the byte B7, a raised dot.
  units.UnitStr = "  kJ / kg ";
  units.StyleMenuClick(FixedDecimal);
  units.Apply();
  EXPECT_EQ("kJ\xB7/\xB7kg", Main("X").Units);
  EXPECT_EQ("kJ\xB7/\xB7kg", Main("W").Units);
  EXPECT_EQ(FixedDecimal, Main("W").DisplayF.Style);
  EXPECT_EQ(-1, Main("W").Show);  // its code did not change: still selected
  EXPECT_FALSE(Main("W").AutoSetUnits);
  FormatSolnForm tooLong = OpenOn("X");
  // Units are cut to 30 bytes, here from 400.
  tooLong.UnitStr = std::string(400, '\xE9');
  tooLong.Apply();
  EXPECT_EQ(std::string(30, '\xE9'), Main("X").Units);
}

TEST(FormatSolnForm, KeyVariables) {
  test::SolveText("X = 3\r\nY = 4\r\nZ = 5");
  // Z already holds key number 1, so X gets the next one, 2.
  Main("Z").KeyVarNo = 1;
  ASSERT_EQ(1, KeyVariableCount());
  FormatSolnForm form = OpenOn("X");
  EXPECT_FALSE(form.MemoVisible);
  VariableComments = {"kept"};  // too short: it grows, keeping what it held
  form.KeyVariableClick(true);
  EXPECT_TRUE(form.MemoVisible);
  EXPECT_EQ("kept", VariableComments[0]);
  // Comments are indexed by variable number, which starts at 1. Three variables therefore need
  // four entries, with entry 0 left over.
  EXPECT_EQ(4u, VariableComments.size());
  // A line break in the memo is stored as "|" and turned back into a line break when the form is
  // opened again.
  form.MemoText = "first\r\nsecond";
  form.Apply();
  EXPECT_EQ(2, Main("X").KeyVarNo);
  EXPECT_EQ(2, KeyVariableCount());
  EXPECT_EQ("first|second", VariableComments[FindVariable("X")]);
  FormatSolnForm again = OpenOn("X", "Key Variables");
  EXPECT_TRUE(again.KeyChecked);
  EXPECT_EQ("first\r\nsecond", again.MemoText);
  // Other tabs offer no key variables, nor do local variables.
  EXPECT_FALSE(OpenOn("X", "Uncertainty Results").KeyVisible);
  // A FuncNo other than 0 is enough to make the form treat its variable as a routine's local;
  // VarNo is not set here.
  FormatSolnForm local;
  local.FuncNo = 1;
  local.Activate();
  EXPECT_FALSE(local.KeyVisible);
}

TEST(FormatSolnForm, ModulesAndComplexPartners) {
  test::SolveText("MODULE M(A : B)\r\nB = 2*A\r\nEND\r\nCALL M(1 : C)\r\n");
  BlockRec& m = test::BlockNamed("M");
  // The module must be current before the lookup, since B is a variable of M and not of the main
  // block.
  CurrentBlock = &m;
  FormatSolnForm form;
  form.VarNo = FindVariable("B");
  ASSERT_GT(form.VarNo, 0);
  form.SolutionTabName = "M";
  form.Activate();
  EXPECT_FALSE(form.KeyVisible);

  test::SolveText("$COMPLEX ON\r\nX = 3 + 4*i");
  // In complex mode X is held as two variables, X_R and X_I. The form is opened on the real part
  // only, and the units must reach the imaginary one too.
  FormatSolnForm complex = OpenOn("X_R");
  EXPECT_TRUE(complex.ComplexVisible);
  complex.CS = 1;
  complex.UnitStr = "V";
  complex.Apply();
  EXPECT_EQ("V", Main("X_I").Units);
  EXPECT_EQ(1, UnpackFormatCode(Main("X_R").Show).ComplexStyle);
}

TEST(FormatSolnForm, LocalVariablesOfARoutine) {
  test::SolveText("FUNCTION F(T)\r\nA = T*2\r\nB = A + 1\r\nF = B\r\nEND\r\nY = F(3)");
  UserFunctionRec* routine = nullptr;
  std::int32_t funcNo = 0;
  // Routines are numbered from 1 and a slot may be null. The index found here is the FuncNo the
  // form needs.
  for (std::size_t n = 1; n < UserFunctions.size(); ++n)
    if (UserFunctions[n] && UserFunctions[n]->UCName == "F") {
      routine = UserFunctions[n];
      funcNo = static_cast<std::int32_t>(n);
    }
  ASSERT_NE(nullptr, routine);
  ParRec* a = nullptr;
  ParRec* b = nullptr;
  // A routine's variables form a linked list rather than a numbered array, so the form is given
  // the record itself in SParHndl.
  for (ParRec* p = routine->FirstParHndl; p; p = p->next) {
    if (p->Name == "A") a = p;
    if (p->Name == "B") b = p;
  }
  ASSERT_TRUE(a && b);
  // Locals are selected by a flag of their own, not by a negative Show.
  a->Selected = b->Selected = true;
  // Set beforehand so that both its clearing by Apply and its return by the undo can be seen.
  a->AutoSetUnits = true;
  FormatSolnForm form;
  form.FuncNo = funcNo;
  form.SParHndl = a;
  form.Activate();
  EXPECT_FALSE(form.ComplexVisible);
  EXPECT_FALSE(form.MemoVisible);
  form.UnitStr = "kPa";
  form.StyleMenuClick(FixedDecimal);
  form.Apply();
  for (ParRec* p : {a, b}) {
    EXPECT_EQ("kPa", p->Units);
    EXPECT_TRUE(p->SetUnits);
    EXPECT_FALSE(p->AutoSetUnits);
    EXPECT_EQ(FixedDecimal, p->DisplayF.Style);
  }
  // New units make earlier unit checks stale, so each equation of the routine must be marked
  // unchecked.
  for (EquationRec* e = routine->FirstEqnHndl; e; e = e->NextEqn)
    EXPECT_EQ(UnitsNotChecked, e->UnitsOK);
  EXPECT_EQ(2u, FormatBackupList.size());
  // The same undo list serves locals: A gets back its empty units and its automatic flag.
  SwapFormatBackups();
  EXPECT_EQ("", a->Units);
  EXPECT_TRUE(a->AutoSetUnits);
}

}  // namespace
}  // namespace zol
