// The "Uncertainty Results" tab after a propagation of A = L·W with
// L = 2 ± 0.02 and W = 3 ± 0.03: the tabs, the headings, each calculated
// variable with its uncertainty and under it each measured variable with
// the partial derivative and its share, the table run's heading, the copy
// text and the double click on a measured variable under a later result.
#include "windows/solution/uncertainty_results.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>

#include "compiler/uncertainty_propagation.h"
#include "core/global_reset.h"
#include "core/print_job.h"
#include "core/program_flags.h"
#include "solver/single_unknown.h"
#include "tables/table_form.h"
#include "tables/table_store.h"
#include "tests/support/recording_print_page.h"
#include "tests/support/solve_text.h"
#include "tests/windows/solution/solution_pass_fixture.h"
#include "windows/solution/solution_copy.h"
#include "windows/solution/solution_selection.h"

namespace zol {
namespace {

class UncertaintyResultsTest : public test::SolutionPass {
 protected:
  void TearDown() override { ResetAllGlobalState(); }
  VariableRec& Var(const std::string& name) {
    CurrentBlock = MainBlock;
    return *MainBlock->Var(FindVariable(name));
  }
  // Solves the text and propagates the uncertainties of the measured
  // variables (name, uncertainty) into the calculated ones.
  void Propagate(const std::string& text, const std::vector<std::string>& calculated,
                 const std::vector<std::pair<std::string, Extended>>& measured,
                 const std::string& relative = {}) {
    UncertaintyActive = true;
    test::SolveText(text);
    ASSERT_EQ(0, ErrorState);
    CurrentBlock = MainBlock;
    SolveSingleUnknownEquations(false);
    std::vector<std::int32_t> c, m;
    for (const std::string& name : calculated) c.push_back(FindVariable(name));
    for (const auto& [name, u] : measured) {
      Var(name).Uncertainty = u;
      Var(name).RelativeUC = name == relative;
      m.push_back(FindVariable(name));
    }
    ASSERT_EQ(UncertaintyChoice::Accepted, ChooseUncertaintyVariables(c, m, false));
    PropagateSingleUncertainty();
    ASSERT_EQ(0, ErrorState);
  }
  void PaintTab(int index) {
    view.Activate();
    view.TabIndex = index;
    view.Display(metrics, facts, 800, 0, 0, 100000);
  }
  // The texts drawn on each line, left to right ("|" between runs of
  // another font or place), and the bold ones.
  std::vector<std::string> Lines(bool boldOnly = false) const {
    std::map<int, std::map<int, std::string>> lines;
    for (const SolutionItem& item : view.Items)
      if (item.Kind == SolutionItemKind::Text && (!boldOnly || item.Font == SolutionFont::Bold))
        lines[item.Y][item.X] += item.Text;
    std::vector<std::string> texts;
    for (const auto& [y, runs] : lines) {
      std::string text;
      for (const auto& [x, run] : runs) text += (text.empty() ? "" : "|") + run;
      texts.push_back(text);
    }
    return texts;
  }
};

TEST_F(UncertaintyResultsTest, ResultsDerivativesAndShares) {
  Propagate("L = 2\r\nW = 3\r\nA = L*W", {"A"}, {{"L", 0.02L}, {"W", 0.03L}});
  view.Activate();
  ASSERT_EQ(2u, view.Tabs.size());
  EXPECT_EQ("Uncertainty Results", view.Tabs[0].Caption);
  EXPECT_EQ(UncertaintyResultsTabObject, view.Tabs[0].Object);
  EXPECT_EQ("Solution", view.Tabs[1].Caption);
  PaintTab(0);
  const std::vector<std::string> bold = Lines(true);
  ASSERT_GE(bold.size(), 2u);
  EXPECT_EQ("Variable\xB1Uncertainty|Partial derivative|% of uncertainty", bold[1]);
  // sqrt((3·0.02)² + (2·0.03)²) = 0.0848528137; each share 0.0036 / 0.0072.
  const std::vector<std::string> lines = Lines();
  ASSERT_GE(lines.size(), 5u);
  EXPECT_EQ(
      "A = 6\xB1"
      "0.08485 ",
      lines[2]);
  EXPECT_EQ(
      "L = 2\xB1"
      "0.02 |\xB6|A/|\xB6|L = 3 |50.00 %",
      lines[3]);
  EXPECT_EQ(
      "W = 3\xB1"
      "0.03 |\xB6|A/|\xB6|W = 2 |50.00 %",
      lines[4]);

  // The Solution tab lists the same variables with their uncertainties.
  PaintTab(1);
  std::vector<std::string> cells;
  for (const SolutionCell& cell : view.Cells) cells.push_back(cell.Text);
  EXPECT_EQ((std::vector<std::string>{"A = 6\xB1"
                                      "0.08485",
                                      "L = 2\xB1"
                                      "0.02",
                                      "W = 3\xB1"
                                      "0.03"}),
            cells);

  EXPECT_EQ(
      "Uncertainty Results\r\nA=6 \xB1"
      "0.08485\r\nL=2 \xB1"
      "0.02\r\nW=3 \xB1"
      "0.03\r\n",
      SolutionClipboardText("Uncertainty Results", 0));
  // On paper the same lines.
  PaintTab(0);
  std::string printed;
  for (const test::PrintedItem& item : PrintedSheet()) printed += item.Text + "|";
  for (const char* text : {"Variable\xB1Uncertainty|",
                           "A = 6\xB1"
                           "0.08485 |",
                           "50.00 %|"})
    EXPECT_NE(std::string::npos, printed.find(text)) << text << "\n" << printed;
}

TEST_F(UncertaintyResultsTest, ZeroUncertaintyRelativeAndMembership) {
  std::int32_t ucNo = 0;
  test::SolveText("p = 200\r\nq = 1\r\nr = p + q\r\nk = 7 + 0*q");
  EXPECT_TRUE(UncertaintyMember(FindVariable("p"), ucNo));
  EXPECT_EQ(-1, ucNo);
  EXPECT_EQ("", UncertaintyText(FindVariable("p")));

  Propagate("p = 200\r\nq = 1\r\nr = p + q\r\nk = 7 + 0*q", {"r", "k"}, {{"p", 0.01L}, {"q", 0}},
            "p");
  // p's uncertainty is relative: 0.01 × 200.
  EXPECT_EQ(
      "\xB1"
      "2",
      UncertaintyText(FindVariable("p")));
  EXPECT_TRUE(UncertaintyMember(FindVariable("k"), ucNo));
  EXPECT_EQ(0, ucNo);
  EXPECT_TRUE(UncertaintyMember(FindVariable("q"), ucNo));
  EXPECT_EQ(2, ucNo);
  EXPECT_FALSE(UncertaintyMember(0, ucNo));
  // k does not depend on the measured ones: its uncertainty is 0.
  ASSERT_EQ(0, Var("k").Uncertainty);
  PaintTab(0);
  const std::vector<std::string> lines = Lines();
  const auto k = std::find_if(lines.begin(), lines.end(),
                              [](const std::string& line) { return line.starts_with("k = 7"); });
  ASSERT_LT(k + 2, lines.end());
  EXPECT_TRUE(k[1].starts_with("p = 200\xB1"
                               "2 |") &&
              k[1].ends_with("|0.00 %"))
      << k[1];
  EXPECT_TRUE(k[2].starts_with("q = 1") && k[2].ends_with("|0.00 %")) << k[2];
}

TEST_F(UncertaintyResultsTest, TableRunHeadingAndDoubleClickUnderALaterResult) {
  Propagate("L = 2\r\nW = 3\r\nA = L*W\r\nP = 2*(L + W)", {"A", "P"}, {{"L", 0.02L}, {"W", 0.03L}});
  CreateParametricTable(3, "Table 1");
  TableRunNumber = 3;
  PaintTab(0);
  const std::vector<std::string> bold = Lines(true);
  ASSERT_FALSE(bold.empty());
  EXPECT_EQ("(Table 1, Run 3)", bold[1]);

  // W under P (the second result) has no cell of its own there: the point
  // moves up to W under A.
  const TRect& w = Var("W").SolnRect;
  ASSERT_FALSE(w.Right == w.Left);
  const int below = (w.Top + w.Bottom) / 2 + (UncertaintyMeasCount + 2) * view.LineHeight;
  SolutionSelection selection;
  const SolutionFormatTarget target = DoubleClickTarget(view, selection, w.Left + 4, below);
  EXPECT_EQ(FindVariable("W"), target.VarNo);
}

TEST_F(UncertaintyResultsTest, ModuleSectionsAddTheDerivativeLines) {
  // W of the Module's call is measured: beside it on the Module's tab a
  // line for each result, dA/dW = L = 2 and dA2/dW = 2 L = 4, each W's
  // half of the uncertainty (as L's).
  FormatInfo.ShowLocal = true;
  Propagate("MODULE Box(L : A)\r\n  W = 3\r\n  A = L*W\r\nEND\r\nCALL Box(2 : A)\r\nA2 = 2*A",
            {"A", "A2"}, {{"@1\\1.L", 0.02L}, {"@1\\1.W", 0.03L}});
  view.Activate();
  const auto box = std::find_if(view.Tabs.begin(), view.Tabs.end(),
                                [](const SolutionTab& tab) { return tab.Caption == "Box"; });
  ASSERT_NE(view.Tabs.end(), box);
  view.TabIndex = static_cast<int>(box - view.Tabs.begin());
  view.Display(metrics, facts, 800, 0, 0, 100000);
  const std::vector<std::string> lines = Lines();
  const auto w = std::find_if(lines.begin(), lines.end(),
                              [](const std::string& line) { return line.starts_with("W = 3"); });
  ASSERT_LT(w + 1, lines.end());
  EXPECT_EQ(
      "W = 3\xB1"
      "0.03 |\xB6|A/|\xB6|W = 2 |50.00 %",
      *w);
  EXPECT_EQ("\xB6|A2/|\xB6|W = 4 |50.00 %", w[1]);
}

}  // namespace
}  // namespace zol
