// Runs every case of tests/fixtures/builtins.cases: "y = expression" (s$
// for a string) is compiled into a fresh model with y = 0 and evaluated
// once; the residual is minus the expression's value.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "compiler/statement_compiler.h"
#include "core/error_state.h"
#include "core/global_reset.h"
#include "core/model.h"
#include "core/settings.h"
#include "core/string_pool.h"
#include "core/text_helpers.h"
#include "core/variable_lookup.h"
#include "core/windows/warnings_window.h"
#include "solver/evaluator.h"
#include "tests/support/fixture.h"
#include "tests/support/recording_windows.h"
#include "tests/support/units_table.h"

namespace zol {
namespace {

// Results the code makes exact are compared this closely, tighter than a
// double's precision.
constexpr Extended ExactTolerance = 1E-17L;

struct BuiltinCase {
  int line = 0;
  std::string mode;
  std::string expression;
  std::string expected;
  bool numeric = false;  // expected holds a number
  Extended wanted = 0;
  Extended tolerance = ExactTolerance;
};

// Reads "number [~tolerance]" from the front of c.expected.
bool ReadNumber(BuiltinCase& c) {
  const char* text = c.expected.c_str();
  char* end = nullptr;
  c.wanted = std::strtold(text, &end);
  if (end == text) return true;  // a string or an error
  c.numeric = true;
  while (*end == ' ') ++end;
  if (*end != '~') return true;
  const char* tolerance = end + 1;
  c.tolerance = std::strtold(tolerance, &end);
  return end != tolerance && c.tolerance > 0;
}

std::vector<BuiltinCase> ReadCases() {
  std::ifstream file(test::FixturePath("builtins.cases"));
  std::vector<BuiltinCase> cases;
  std::string line;
  for (int number = 1; std::getline(file, line); ++number) {
    line = TrimBlanks(line);
    if (line.empty() || line[0] == '#') continue;
    BuiltinCase c;
    c.line = number;
    if (line[0] == '[') {
      const size_t close = line.find(']');
      c.mode = line.substr(1, close - 1);
      line = TrimBlanks(line.substr(close + 1));
    }
    const size_t arrow = line.find(" => ");
    if (arrow == std::string::npos) {
      ADD_FAILURE() << "malformed line " << number << ": " << line;
      continue;
    }
    c.expression = line.substr(0, arrow);
    c.expected = TrimBlanks(line.substr(arrow + 4));
    if (!ReadNumber(c)) {
      ADD_FAILURE() << "bad tolerance on line " << number << ": " << line;
      continue;
    }
    cases.push_back(c);
  }
  return cases;
}

void SetMode(const std::string& mode) {
  if (mode == "radians") {
    UnitSettings.Trig = Radians;
    UnitSettings.RDConv = 1;
  } else if (mode == "english") {
    UnitSettings.Units = Eng;
  } else if (mode == "complex") {
    MainBlock->doComplex = true;
  } else if (!mode.empty()) {
    ADD_FAILURE() << "unknown mode " << mode;
  }
}

// The text between the first pair of single quotes after from.
std::string QuotedText(const std::string& text, size_t from) {
  const size_t open = text.find('\'', from);
  if (open == std::string::npos) return {};
  return text.substr(open + 1, text.rfind('\'') - open - 1);
}

// Within the case's tolerance: relative to the expected value, absolute
// when that is below 1 in size.
::testing::AssertionResult IsNear(const BuiltinCase& c, Extended value) {
  const Extended allowed = c.tolerance * std::fmax(1.0L, std::fabs(c.wanted));
  if (std::fabs(value - c.wanted) <= allowed) return ::testing::AssertionSuccess();
  std::ostringstream out;
  out.precision(21);
  out << "got " << value << ", expected " << c.wanted << " within " << allowed;
  return ::testing::AssertionFailure() << out.str();
}

// The evaluation of one case, described like its expected text.
void Check(const BuiltinCase& c, const std::vector<std::string>& warnings) {
  SCOPED_TRACE("builtins.cases line " + std::to_string(c.line) + ": " + c.expression);
  SetMode(c.mode);
  FormatInfo.DontEnhanceConvergence = true;  // the residual stays unscaled
  SetUpPassNo = 2;
  // A string result needs a string variable on the left.
  const size_t open = c.expression.find('(');
  const bool stringCall = open != std::string::npos && open > 0 && c.expression[open - 1] == '$';
  const std::string left = c.expected[0] == '\'' || stringCall ? "s$" : "y";
  const std::string equation = left + " = " + c.expression;
  CompileStatement(equation, 0, static_cast<std::int32_t>(equation.size()), 1);
  Extended value = 0;
  if (ErrorState == 0) {
    const std::int32_t y = FindVariable(MainBlock->doComplex ? left + "_r" : left);
    if (y > 0) MainBlock->Variable[y]->Value = 0;
    value = -EvaluateEquation(CurrentEquation, 0);
  }

  if (c.expected.rfind("error ", 0) == 0) {
    EXPECT_EQ(std::stoi(c.expected.substr(6)), ErrorState);
    if (c.expected.find('\'') != std::string::npos) {
      EXPECT_EQ(QuotedText(c.expected, 0), ErrorMessageText);
    }
    return;
  }
  ASSERT_EQ(0, ErrorState) << ErrorArgs[1];
  if (c.expected[0] == '\'') {
    EXPECT_EQ(QuotedText(c.expected, 0), GetPoolString(static_cast<std::int32_t>(value)));
    return;
  }
  ASSERT_TRUE(c.numeric) << c.expected;
  EXPECT_TRUE(IsNear(c, value));
  const size_t warning = c.expected.find(" warning ");
  if (warning != std::string::npos) {
    ASSERT_EQ(1u, warnings.size());
    EXPECT_EQ(QuotedText(c.expected, warning), warnings[0]);
  }
}

TEST(BuiltinCases, EveryCaseEvaluatesAsWritten) {
  const std::vector<BuiltinCase> cases = ReadCases();
  ASSERT_FALSE(cases.empty());
  test::RecordingWarningsWindow warnings;
  for (const BuiltinCase& c : cases) {
    ResetAllGlobalState();
    test::LoadShippedUnitsTable();
    warnings.lines.clear();
    SetWindow<WarningsWindow>(&warnings);
    Check(c, warnings.lines);
  }
}

}  // namespace
}  // namespace zol
