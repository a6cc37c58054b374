/*
 * Checks the LaTeX text produced for a solved model: single variable entries, the two-column table
 * of a block, the section built from the chosen tabs of the Solution window, and the uncertainty
 * section. Tests that need a model solve it from text first, then alter fields of the global
 * records, such as Show, Value or KeyVarNo, and call a writer, which reads those globals and
 * appends to a string. Model, format settings and string pool are shared by the whole program, so
 * the fixture resets them before a test runs.
 */
#include "reports/latex_solution_section.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "compiler/uncertainty_propagation.h"
#include "core/global_reset.h"
#include "core/program_flags.h"
#include "core/model.h"
#include "core/settings.h"
#include "core/string_pool.h"
#include "core/text_helpers.h"
#include "core/variable_comments.h"
#include "core/windows/solution_window.h"
#include "solver/single_unknown.h"
#include "tests/support/fixture.h"
#include "tests/support/solve_text.h"
#include "tests/reports/report_text.h"

namespace zol::test {
namespace {

// Stands in for the real window: the section writer asks it for the tabs, and a test decides the
// answer by filling the vector.
struct FakeSolutionWindow : SolutionWindow {
  std::vector<SolutionTabChoice> tabs;
  std::vector<SolutionTabChoice> ReportTabs() override { return tabs; }
};

class LatexSolutionTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetAllGlobalState(); }
  // The registered pointer may refer to the fixture's own window member, so it is withdrawn here,
  // before that member is destroyed.
  void TearDown() override { SetWindow<SolutionWindow>(nullptr); }
  FakeSolutionWindow window;
};

// The name must belong to the solved main block. The reference goes to the live record, so a test
// can change a field and the next writer call sees it.
VariableRec& Var(const std::string& name) { return *MainBlock->Var(FindVariable(name)); }

// Passes the record's own fields on, with Show as the display code, so a solved variable takes the
// same path as the literal cases below.
std::string Entry(const VariableRec& v, const LatexReportOptions& options = {}) {
  return WriteVariableLine(v.Name, v.Show, v.isStringVar, 0, v.Units, v.DisplayF, v.Value, options);
}

TEST_F(LatexSolutionTest, VariableEntries) {
  LatexReportOptions plain;
  LatexReportOptions colour;
  colour.doColor = true;
  // Code packs three choices into decimal digits, as the expected texts show: units for the frame
  // (1 none, 2 underlined, 4 boxed), tens for the background, hundreds for the text colour. So 991
  // is maroon text on navy without a frame, and 81 has a light yellow background and default text.
  // Written is a fragment that must occur in the entry, not the whole entry.
  struct Case {
    const char* Name;
    int Code;
    const char* Units;
    Extended Value;
    bool Colour;
    const char* Written;
  } cases[] = {
      {"nu", 1, "m^2/s", 2, false, "${\\nu=2 \\rm\\left[m^{2}/s\\right]}$"},
      {"f", 1, "1/s^-1", 2, false, "\\left[1/s^{-1}\\right]"},
      {"h", 1, "W/m^2-K", 2, false, "\\left[W/m^{2} \\mbox{-} K\\right]"},
      {"R", 1, "ohm", 2, false, "\\left[\\Omega\\right]"},
      {"q", 4, "", 2, false, "\\fbox{$q=2 \\rm$}"},
      {"u", 2, "", 2, false, "$\\underline{u=2 \\rm}$"},
      {"big", 1, "", 1.5E20L, false, "big=1.500\\times 10^{20}"},
      // Colours are the Solution window's own: navy text, light yellow box.
      {"n", 501, "K", 2, true, "{\\color{navy}2}"},
      {"y", 81, "", 2, true, "\\colorbox{lightyellow}{${y=2"},
      {"k", 1, "K", 2, true, "\\ {\\color{blue} \\left[K\\right]}"},
      {"m", 991, "", 2, true, "\\colorbox{navy}{${m={\\color{maroon}2}"},
  };
  for (const Case& c : cases) {
    const std::string entry = WriteVariableLine(c.Name, c.Code, false, 0, c.Units, {Auto, 4},
                                                c.Value, c.Colour ? colour : plain);
    EXPECT_TRUE(Holds(entry, c.Written)) << c.Name << ": " << entry;
    // With colour off no colour command may appear anywhere in the entry, not just in the fragment
    // looked for.
    if (!c.Colour) {
      EXPECT_FALSE(Holds(entry, "\\colorbox{") || Holds(entry, "{\\color{")) << entry;
    }
  }
  // Colour off drops a background and a foreground colour too.
  EXPECT_EQ(WriteVariableLine("b", 984, false, 0, "", {Auto, 4}, 2, plain), "\\fbox{$b=2 \\rm$}");

  // A string variable's value is a position in this pool, counted from 1: the value 2 passed below
  // picks the second string. The dollar sign of the name and the underscore of the text are
  // escaped.
  StringValues = {"??", "a_b c"};
  EXPECT_EQ(WriteVariableLine("s$", 1, true, 0, "", {Auto, 4}, 2, plain),
            "${s\\$=\\SC{a\\_b c} \\rm}$");
  StringValues = {"??", "12//3 x"};
  EXPECT_TRUE(Holds(WriteVariableLine("d$", 1, true, 0, "", {Auto, 4}, 2, plain), "3\\ x"))
      << WriteVariableLine("d$", 1, true, 0, "", {Auto, 4}, 2, plain);
}

TEST_F(LatexSolutionTest, EntriesOfTheSolvedNamesModel) {
  // Binary mode hands the line endings of the fixture to the solver unchanged.
  std::ifstream file(FixturePath("latex/names.txt"), std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  SolveText(text.str());
  ASSERT_EQ(ErrorState, 0);
  // The three names cover a subscript, a Greek letter with a subscript, and the ending _dot, which
  // becomes an accent over the letter.
  EXPECT_EQ(Entry(Var("T_sat")), "${T_{sat}=373.1 \\rm\\left[K\\right]}$");
  EXPECT_EQ(Entry(Var("alpha_2")), "${\\alpha_{2}=18 \\rm}$");
  EXPECT_EQ(Entry(Var("m_dot")), "${\\dot{m}=0.0015 \\rm}$");
}

TEST_F(LatexSolutionTest, MainBlockTable) {
  SolveText(JoinLines({"a = 1", "b = 2", "c = 3", "d = 4", "e = 5", "f = 6", "X[1] = 7"}));
  ASSERT_EQ(ErrorState, 0);
  LatexReportOptions options;
  std::string out;
  // Hidden (Show 0), an array element under the Arrays window, and f, the
  // last of the list, not listed: e still ends the separators' work.
  Var("f").Show = 0;
  // Leaves X[1] out of the table, although it stays in the block's variable list.
  FormatInfo.UseArrayWindow = true;
  FormatInfo.ShowLocal = false;
  // A value of -9999 gives way to HoldValue, hence c=33 in the expected lines.
  Var("c").Value = -9999;
  Var("c").HoldValue = 33;
  WriteBlockSolution(*MainBlock, options, out);
  const std::vector<std::string> lines = Lines(out);
  // Listed entries alternate between " & " and a row end. With f hidden, e is fifth and so ends in
  // " & " with its row left open.
  const std::vector<std::string> expected = {
      "\\setlength\\LTleft{0pt}", "\\setlength\\LTright{0pt}", "\\begin{longtable}{ll}",
      "${a=1 \\rm}$ & ",          "${b=2 \\rm}$ \\\\",         "${c=33 \\rm}$ & ",
      "${d=4 \\rm}$ \\\\",        "${e=5 \\rm}$ & ",           "\\end{longtable}"};
  EXPECT_EQ(lines, expected) << out;

  // The last listed entry at the last position ends without a separator.
  Var("f").Show = 1;
  // The writer appends, so the text of the previous call has to go first.
  out.clear();
  WriteBlockSolution(*MainBlock, options, out);
  EXPECT_TRUE(Holds(out, "${e=5 \\rm}$ & \r\n${f=6 \\rm}$ \\\\\r\n\\end{longtable}")) << out;
  // Now X[1] is listed too, seventh and at the end of the variable list, so it is the one without
  // a separator.
  FormatInfo.UseArrayWindow = false;
  out.clear();
  WriteBlockSolution(*MainBlock, options, out);
  EXPECT_TRUE(Holds(out, "${f=6 \\rm}$ \\\\\r\n${X[1]=7 \\rm}$\r\n\\end{longtable}")) << out;
}

// Slot 0 is not searched and a slot may be empty. The result 0 therefore means "not found", which
// the caller rules out before using the number.
std::int32_t BlockNumber(const std::string& name) {
  for (std::size_t b = 1; b < BlockList.size(); ++b)
    if (BlockList[b] && BlockList[b]->Name == name) return static_cast<std::int32_t>(b);
  return 0;
}

// Same search among the routines. The caller negates the number to name a routine's tab, which
// keeps it apart from a block's.
std::int32_t RoutineNumber(const std::string& name) {
  for (std::size_t n = 1; n < UserFunctions.size(); ++n)
    if (UserFunctions[n] && UserFunctions[n]->Name == name) return static_cast<std::int32_t>(n);
  return 0;
}

TEST_F(LatexSolutionTest, ChosenTabs) {
  // The calls fix the numbers looked for below: B gives v = 10*1 = 10 and then 10*2 = 20, S gives
  // b = 2*3 = 6, and P with x = 3 gives y = 6 and z = 4. G is defined but never called.
  SolveText(JoinLines({"PROCEDURE P(x : y, z)",
                       "  y := 2*x",
                       "  z := x + 1",
                       "END",
                       "FUNCTION G(t)",
                       "  G := t",
                       "END",
                       "SUBPROGRAM S(a : b)",
                       "  b = a*3",
                       "END",
                       "MODULE B(u : w)",
                       "  w = u + 1",
                       "  v = 10*u",
                       "END",
                       "CALL B(1 : w1)",
                       "CALL B(2 : w2)",
                       "CALL S(2 : b1)",
                       "CALL P(3 : y1, z1)",
                       "T_in = 300",
                       "x2 = 4"}));
  ASSERT_EQ(ErrorState, 0);
  FormatInfo.ShowLocal = true;
  const std::int32_t s = BlockNumber("S"), b = BlockNumber("B");
  const std::int32_t p = RoutineNumber("P"), g = RoutineNumber("G");
  ASSERT_TRUE(s > 0 && b > 0 && p > 0 && g > 0);
  Var("T_in").KeyVarNo = 1;
  Var("x2").KeyVarNo = 2;
  Var("y1").KeyVarNo = 3;
  Var("y1").Show = 0;  // hidden: not a key variable of the report
  // The bar splits the comment: the part before it follows the entry, and the part after it lands
  // in the second column of the next row. A comment without a bar, as for x2, is written in one
  // piece.
  VariableComments[FindVariable("T_in")] = "T_in|inlet";
  VariableComments[FindVariable("x2")] = "x T_in";
  Var("w1").KeyVarNo = 4;
  VariableComments[FindVariable("w1")] = "50% & up, C:\\w";
  // The first field selects what a tab shows: 0 the main program, a positive number a block, a
  // negative one a routine. The last field tells whether the tab was chosen for the report.
  window.tabs = {{0, "Main", true}, {s, "S", true},  {b, "B", true},
                 {-p, "P", true},   {-g, "G", true}, {991, "Key Variables", true},
                 {999, "U", false}};
  SetWindow<SolutionWindow>(&window);
  LatexReportOptions options;
  std::string out;
  WriteSolutionSection(options, out);
  // Each fragment is searched for on its own, so this loop does not check their order; the
  // positions compared below do that for the two Module calls.
  for (const char* part :
       {"\\subsection*{Solution}\r\n\\subsubsection*{Variables in Main program}\r\n"
        "\\vspace{-0.18 in}\r\n",
        "\\subsubsection*{Variables in Subprogram S}", "${b=6 \\rm}$",
        "\\subsubsection*{Variables in Module B:1  (CALL B(1:w1))}\r\n\\vspace{-0.2in}",
        "\\subsubsection*{Variables in Module B:2  (CALL B(2:w2))}", "${v=20 \\rm}$",
        "\\subsubsection*{Variables in Procedure P}",
        "${x=3 \\rm}$ & \r\n${y=6 \\rm}$ \\\\\r\n${z=4 \\rm}$",
        "\\subsubsection*{Key Variables}\r\n\\vspace{-0.18 in}",
        "${T_{in}=300 \\rm}$ & \r\nT$_in$\\\\ & inlet \\\\", "x T$_in$ \\\\",
        // Characters LaTeX would read as commands are written as text.
        "50\\% \\& up, C:$\\backslash$w \\\\"})
    EXPECT_TRUE(Holds(out, part)) << part << "\n" << out;
  // Each call of the Module lists its own locals.
  const std::size_t call1 = out.find("Module B:1"), call2 = out.find("Module B:2");
  // A missing heading would give npos, and the comparisons after it would mean nothing, so the
  // test stops here.
  ASSERT_TRUE(call1 != std::string::npos && call2 != std::string::npos) << out;
  EXPECT_LT(call1, out.find("${v=10 \\rm}$"));
  EXPECT_LT(out.find("${v=10 \\rm}$"), call2);
  EXPECT_LT(call2, out.find("${v=20 \\rm}$"));
  // The Procedure's own first entry, a Function never called, the unchosen
  // tab, and the Module's locals in the main program's table.
  EXPECT_FALSE(Holds(out, "Function G")) << out;
  EXPECT_FALSE(Holds(out, "Uncertainty")) << out;
  EXPECT_FALSE(Holds(out, "@")) << out;
  EXPECT_FALSE(Holds(out, "${P=")) << out;
  // y1 has Show 0, so it must be absent from the main table as well as from the key variables,
  // despite its KeyVarNo.
  EXPECT_FALSE(Holds(out, "y1=")) << out;

  // A library routine writes nothing even when called.
  UserFunctions[p]->FromLibrary = true;
  out.clear();
  WriteSolutionSection(options, out);
  EXPECT_FALSE(Holds(out, "Procedure P")) << out;

  // Without the tab strip only the main program, without a heading.
  window.tabs.clear();
  out.clear();
  WriteSolutionSection(options, out);
  EXPECT_FALSE(Holds(out, "subsubsection")) << out;
}

// Solves the model, enters the uncertainties of L and W, chooses A as the result with L and W as
// measured, and propagates. The uncertainties must be in the records before the last step uses
// them. A failing ASSERT here leaves this helper but not the test that called it.
void Propagate(const std::vector<std::string>& lines, Extended uL, Extended uW) {
  UncertaintyActive = true;
  SolveText(JoinLines(lines));
  ASSERT_EQ(ErrorState, 0);
  CurrentBlock = MainBlock;
  SolveSingleUnknownEquations(false);
  Var("L").Uncertainty = uL;
  Var("W").Uncertainty = uW;
  ASSERT_EQ(ChooseUncertaintyVariables({FindVariable("A")}, {FindVariable("L"), FindVariable("W")},
                                       false),
            UncertaintyChoice::Accepted);
  PropagateSingleUncertainty();
  ASSERT_EQ(ErrorState, 0);
}

TEST_F(LatexSolutionTest, UncertaintyResults) {
  // The partial derivatives are W = 3 and L = 2, so the contributions are 3*0.02 = 0.06 and 2*0.03
  // = 0.06. Their root sum of squares is 0.08485, and each accounts for half of the squared total,
  // hence 50.00 %.
  Propagate({"L = 2", "W = 3", "A = L*W"}, 0.02L, 0.03L);
  LatexReportOptions options;
  options.UncertaintyResultsReady = true;
  // Measured variables are numbered from 1 in the order chosen; 0 says that the variable is not
  // one of them.
  EXPECT_EQ(MeasuredVariableIndex(FindVariable("A")), 0);
  EXPECT_EQ(MeasuredVariableIndex(FindVariable("W")), 2);
  std::string out;
  WriteUncertaintySection(options, out);
  for (const char* part :
       {"\\begin{longtable}{lll}\r\nVariable+Uncertainty & \\hspace{0.5in} Partial Derivative & "
        "\\hspace{0.5in} \\% of Uncertainty \\\\",
        "${A=6\\pm 0.08485 \\rm}$ \\\\", "${{\\partial} A / {\\partial }L = 3 \\rm}$ & ",
        "{\\partial }W = 2 \\rm}$", "\\hspace{0.5in}\r\n50.00 \\% \\\\"})
    EXPECT_TRUE(Holds(out, part)) << part << "\n" << out;
  // One percent sign in the heading and one for each of the two shares. A further, unescaped one
  // would make LaTeX ignore the rest of its line.
  EXPECT_EQ(std::count(out.begin(), out.end(), '%'), 3) << out;
  // Without the flag a value carries no uncertainty.
  EXPECT_EQ(UncertaintyText(FindVariable("A"), LatexReportOptions{}), "");

  // A result of uncertainty 0: every share is 0.
  Var("A").Uncertainty = 0;
  out.clear();
  WriteUncertaintySection(options, out);
  EXPECT_TRUE(Holds(out, "0.00 \\%")) << out;
  EXPECT_FALSE(Holds(out, "50.00")) << out;

  // No measured variable in the main program: only the result rows.
  UncertaintyMeasCount = 0;
  out.clear();
  WriteUncertaintySection(options, out);
  EXPECT_FALSE(Holds(out, "partial")) << out;
  EXPECT_TRUE(Holds(out, "${A=") && Holds(out, "\\end{longtable}")) << out;
}

}  // namespace
}  // namespace zol::test
