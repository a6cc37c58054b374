/*
 * Types lines into the Calculator window's model and checks the results, the alerts and what
 * remains in the main program. A fake view keeps the editor's lines in a vector, and a small
 * helper types a line, presses Enter and picks up the result written below it. The Calculator
 * works on the same main block as the solved model, so each test solves a model first and then
 * creates the Calculator. Closing has to take the Calculator's own variables out again and leave
 * the model's in place. The last test calls the preparation of a line directly, with no window.
 */
#include "macros/calculator.h"

#include <gtest/gtest.h>

#include "core/error_state.h"
#include "core/model.h"
#include "core/number_text.h"
#include "core/program_flags.h"
#include "core/variable_lookup.h"
#include "tests/macros/macro_test_support.h"
#include "tests/support/fixture.h"
#include "tests/support/solve_text.h"
#include "windows/calculator/calculator_model.h"

namespace zol {
namespace {

using test::FakeUI;

// The editor as a list of lines; results go below the line typed.
struct FakeCalculatorView : CalculatorView {
  std::vector<std::string> lines;
  bool closed = false;
  int solves = 0;
  void InsertResult(std::int32_t lineNo, const std::string& text) override {
    lines.insert(lines.begin() + lineNo + 1, text);
  }
  void ClearEditor() override { lines.clear(); }
  void CloseWindow() override { closed = true; }
  void Solve() override {
    // Stands in for the main window's Solve: it solves the text a test has put in model, which
    // replaces the variables the Calculator was working beside.
    ++solves;
    test::SolveText(model);
  }
  EditFacts EditorState() override { return {}; }
  void EditEditor(EditCommand) override {}
  std::string model;
};

// Types the line as the editor's next line and presses Enter; answers the
// result written below it, empty when none.
struct Calculator {
  // Must stay ahead of model, which is constructed with a reference to it.
  FakeCalculatorView view;
  CalculatorModel model{view};
  Calculator() {
    InstallCalculatorEngine();
    model.Activate();
  }
  std::string Type(const std::string& line) {
    view.lines.push_back(line);
    // Taken after the line is added, so it is also the index where a result appears: the first
    // line gives 1, and its result is lines[1]. After a command that empties the editor the size
    // is smaller, and the answer is empty.
    const size_t before = view.lines.size();
    const std::int32_t lineNo = static_cast<std::int32_t>(before) - 1;
    model.Enter(lineNo, line);
    return view.lines.size() > before ? view.lines[before] : std::string();
  }
};

using test::MainVariable;

// The loop gives A[1] to A[3] the values 1 to 3, and i is 2, so A[i] is 2.
const char* const Model = "T = 300\r\nDUPLICATE k=1,3\r\nA[k] = k\r\nEND\r\ni = 2";

TEST(Calculator, EvaluatesLinesWithTheModelsValues) {
  test::SolveText(Model);
  ASSERT_EQ(ErrorState, 0);
  // Counted before the Calculator adds anything, for the comparison after closing.
  const std::int32_t modelVars = MainBlock->NVars;
  Calculator calc;
  struct Case {
    const char* line;
    std::string result;
  };
  // The rows build on each other: X is redefined between two uses, and % is the result of the line
  // before, so 4 becomes 8. The comma in 1,000 is dropped, but the one in max(1,2) separates
  // arguments. Y shows that a value of 0 counts as defined.
  const Case cases[] = {
      {"?2+3", "5.000000"},
      {"?1E7", ValueToText(MessageDecForm, 1E7L)},
      {"?0", ValueToText(MessageDecForm, 0)},
      {"?1,000+1", "1001.000000"},
      {"?max(1,2)", "2.000000"},
      {"X=3", ""},
      {"?X^2", "9.000000"},
      {"X=4", ""},
      {"?X", "4.000000"},
      {"?%*2", "8.000000"},
      {"?A[i]", "2.000000"},
      {"?T/3", "100.000000"},
      {"Y=0", ""},
      {"?Y+1", "1.000000"},
  };
  for (const Case& c : cases) EXPECT_EQ(calc.Type(c.line), c.result) << c.line;
  EXPECT_TRUE(FakeUI().alerts.empty());

  // A model variable cannot be redefined.
  EXPECT_EQ(calc.Type("T=5"), "");
  // The list was empty before, so the refused assignment accounts for exactly one alert.
  ASSERT_EQ(FakeUI().alerts.size(), 1u);
  EXPECT_EQ(FakeUI().alerts[0].text,
            "T is an existing ZOL variable and its value cannot be redefined.");
  EXPECT_EQ(FakeUI().alerts[0].icon, AlertIcon::Warning);
  EXPECT_EQ(MainVariable("T")->Value, 300);

  // Closing removes the Calculator's variables and their hash slots.
  calc.model.Close();
  EXPECT_EQ(MainBlock->NVars, modelVars);
  CurrentBlock = MainBlock;
  EXPECT_EQ(FindVariable("X"), 0);
  EXPECT_EQ(FindVariable("Y"), 0);
  EXPECT_EQ(MainVariable("T")->Value, 300);
  EXPECT_FALSE(CalculatorActive);
}

// A bad line gets one alert and no result line, and leaves no error state that could disturb the
// next one.
TEST(Calculator, BadLinesReportAndChangeNothing) {
  test::SolveText(Model);
  Calculator calc;
  struct Case {
    const char* line;
    const char* alert;  // start of the alert's text; null: a compile error
    AlertIcon icon;
  };
  const Case cases[] = {
      {"?Z+1", "Z has not been defined.", AlertIcon::Warning},
      {"foo", "foo is not a valid input in the Calculator window", AlertIcon::Error},
      {"?sin(", nullptr, AlertIcon::Error},
      {"?", nullptr, AlertIcon::Error},
      {"?A[j", nullptr, AlertIcon::Error},
      {"W=Q+1", "Q has not been defined.", AlertIcon::Warning},
  };
  for (const Case& c : cases) {
    FakeUI().alerts.clear();
    const size_t lines = calc.view.lines.size();
    calc.Type(c.line);
    // The one line more is the typed line itself.
    EXPECT_EQ(calc.view.lines.size(), lines + 1) << c.line;
    ASSERT_EQ(FakeUI().alerts.size(), 1u) << c.line;
    // For compile errors only the number of alerts is checked, not their wording.
    if (c.alert) {
      EXPECT_EQ(FakeUI().alerts[0].text, c.alert);
    }
    EXPECT_EQ(ErrorState, 0) << c.line;
  }
  // "%" on the first line is not the last result: its compile error shows.
  calc.Type("?2");
  calc.Type("clear");
  EXPECT_TRUE(calc.view.lines.empty());
  FakeUI().alerts.clear();
  EXPECT_EQ(calc.Type("?%*2"), "");
  EXPECT_EQ(FakeUI().alerts.size(), 1u);
  calc.Type("EXIT");
  EXPECT_TRUE(calc.view.closed);
  // W was never assigned: no value and still removable at closing.
  calc.model.Close();
  CurrentBlock = MainBlock;
  EXPECT_EQ(FindVariable("W"), 0);
}

// Solving from the Calculator builds a larger model than the one it was opened on. Closing must
// not cut the list back to the old count, which would lose y and z.
TEST(Calculator, SolveKeepsTheModelsVariablesAtClosing) {
  test::SolveText("x = 2");
  Calculator calc;
  calc.view.model = "x = 2\r\ny = x + 1\r\nz = y * 2";
  calc.Type("Q=7");
  calc.Type("solve");
  EXPECT_EQ(calc.view.solves, 1);
  ASSERT_NE(MainVariable("z"), nullptr);
  // Counted after the solve and not before, since the new model has three variables where the old
  // one had one.
  const std::int32_t modelVars = MainBlock->NVars;
  calc.model.Close();
  EXPECT_EQ(MainBlock->NVars, modelVars);
  EXPECT_NE(MainVariable("z"), nullptr);
  // y is 2 + 1, so z is 3 * 2.
  EXPECT_EQ(MainVariable("z")->Value, 6);
}

TEST(Calculator, LinePreparation) {
  test::SolveText(Model);
  struct Case {
    const char* line;
    bool first;
    const char* prepared;
  };
  // Commas are dropped outside parentheses and brackets only. Just the first % becomes the last
  // result, and none does on the first line. A known index is replaced by its value each time it
  // occurs, but the unknown q ends the replacing, so the A[i] after it stays as well. An unclosed
  // bracket leaves the line as it is.
  const Case cases[] = {
      {"?1,000,000+f(1,2)", false, "?1000000+f(1,2)"},
      {"?A[1,000]", false, "?A[1,000]"},
      {"?%+%", false, "?12.5+%"},
      {"?%", true, "?%"},
      {"?A[i]+A[i]", false, "?A[2]+A[2]"},
      {"?A[q]+A[i]", false, "?A[q]+A[i]"},
      {"?A[i", false, "?A[i"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PrepareCalculatorLine(c.line, c.first, "12.5"), c.prepared) << c.line;
}

}  // namespace
}  // namespace zol
