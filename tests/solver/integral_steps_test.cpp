// The trapezoid sum of an integral term and its step control, driven by a
// few lines that play the solver's part.
#include "solver/integral_steps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "core/error_state.h"
#include "core/messages.h"
#include "core/settings.h"
#include "core/variable_services.h"
#include "core/windows/parametric_table_window.h"
#include "tables/parametric_run.h"
#include "tests/solver/code_builder.h"

namespace zol {
namespace {

// x from 0 to 1 with one term over it in record 1 of the main block.
struct Stepping {
  test::CodeBuilder code;
  IntegralTerm term;
  IntegralInfoRec& record = MainBlock->IntegralInfo[1];
  VariableRec& x = code.Var("x");

  explicit Stepping(bool autoStep) {
    MainBlock->NEqnIntegralVars = 1;
    record.IntVarNo = code.VarNo("x");
    record.NTerms = 1;
    record.RelativeStep = true;
    record.StepFraction = IntegralStepSettings.FixedStep > 0 ? IntegralStepSettings.FixedStep
                                                             : IntegralStepSettings.SmallestStep;
    term.TermNo = FirstIntegralTermNo;
    term.VarNo = record.IntVarNo;
    term.InfoIndex = 1;
    term.Index = 1;
    term.AutoStep = autoStep;
    term.StepsSinceCheck = 100;
  }

  // One step to x: the integrand evaluated there, the value taken, the step accepted.
  void StepTo(Extended to, const std::function<Extended(Extended)>& f) {
    x.Value = to;
    term.FCur = f(to);
    IntegralStep(term);
    AdvanceIntegralTerm(term);
  }

  // Steps from 0 to 1; the next x is XPrev plus the record's step, clipped.
  // Calls afterCheck after each step that ended a check.
  Extended Integrate(
      const std::function<Extended(Extended)>& f, const std::function<void()>& afterCheck = [] {}) {
    StepTo(0, f);
    int steps = 0;
    while (term.XPrev < 1 && ++steps < 100000) {
      const bool endsCheck = term.Phase == SecondHalfStep;
      StepTo(std::min<Extended>(term.XPrev + record.StepFraction, 1), f);
      if (endsCheck) afterCheck();
    }
    return term.Sum;
  }
};

Extended Square(Extended x) { return x * x; }

// Within tolerance, in 80 bits (EXPECT_NEAR compares doubles).
::testing::AssertionResult Near(Extended expected, Extended actual, Extended tolerance) {
  if (std::fabs(expected - actual) <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "off by " << static_cast<double>(actual - expected);
}

TEST(IntegralSteps, AFixedStepWithoutExtrapolationNeverChanges) {
  IntegralStepSettings.FixedStep = 0.01L;
  Stepping s(false);
  Extended largest = 0, smallest = 1;
  const Extended sum = s.Integrate([&](Extended x) {
    largest = std::max(largest, s.record.StepFraction);
    smallest = std::min(smallest, s.record.StepFraction);
    return Square(x);
  });
  EXPECT_EQ(0.01L, largest);
  EXPECT_EQ(0.01L, smallest);
  EXPECT_TRUE(Near(1.0L / 3 + 1.0L / 60000, sum, 1E-15L));
}

TEST(IntegralSteps, RichardsonExtrapolationAfterEachCheckedStep) {
  IntegralStepSettings.FixedStep = 0.01L;
  IntegralStepSettings.Richardson = true;
  IntegralStepSettings.ReduceTol = 1;  // every check keeps the step
  IntegralStepSettings.IncreaseTol = 0;
  Stepping s(false);
  int checks = 0;
  const Extended sum = s.Integrate(Square, [&] {
    ++checks;
    const IntegralTerm& t = s.term;
    EXPECT_TRUE(Near(t.SumBefore + (4 * t.HalfArea - t.FullArea) / 3, t.Sum, 1E-18L));
    EXPECT_EQ(0.01L, s.record.StepFraction);
  });
  EXPECT_EQ(100, checks);
  EXPECT_TRUE(Near(1.0L / 3, sum, 1E-15L));
}

// Leaves a term with its full step and first half step done, the second
// half step (of area secondHalf) to be accepted now.
void EndACheck(Stepping& s, Extended step, Extended secondHalf) {
  s.record.StepFraction = step;
  s.record.KeepStepping = true;
  s.term.Phase = SecondHalfStep;
  s.term.FullArea = 1;
  s.term.HalfArea = 0.5L;
  s.term.SumBefore = 10;
  s.term.Sum = 10.5L;
  s.term.Steps = 5;
  s.term.XPrev = 0.5L;
  s.term.FPrev = s.term.FCur = secondHalf;
  s.term.Dx = 1;
  s.x.Value = 1.5L;
  AdvanceIntegralTerm(s.term);
}

TEST(IntegralSteps, TheCheckGrowsKeepsOrCutsTheStep) {
  IntegralStepSettings.FixedStep = -1;
  const IntegralStepSettingsRec& set = IntegralStepSettings;
  struct Case {
    Extended step;
    Extended secondHalf;  // the two halves give 0.5 + this against 1
    Extended newStep;
    bool stepStands;
  };
  const Case cases[] = {
      {0.001L, 0.5000001L, 0.005L, true},          // a change of 1E-7: five times
      {0.01L, 0.5000001L, set.LargestStep, true},  // ... no more than the largest
      {0.001L, 0.5001L, 0.002L, true},             // 1E-4: doubled back
      {0.0001L, 0.6L, set.SmallestStep, true},     // too much, but already smallest
      {0.01L, 0.6L, 0.005L, false},                // too much: again in halves
  };
  for (const Case& c : cases) {
    Stepping s(true);
    EndACheck(s, c.step, c.secondHalf);
    EXPECT_EQ(c.newStep, s.record.StepFraction) << static_cast<double>(c.step);
    if (c.stepStands) {
      EXPECT_EQ(NoCheck, s.term.Phase);
      EXPECT_EQ(6, s.term.Steps);
      EXPECT_EQ(1.5L, s.term.XPrev);
      EXPECT_EQ(10.5L + c.secondHalf, s.term.Sum);
      EXPECT_FALSE(s.record.KeepStepping);
    } else {
      EXPECT_EQ(FirstHalfStep, s.term.Phase);
      EXPECT_EQ(5, s.term.Steps);
      EXPECT_EQ(0.5L, s.term.XPrev);
      EXPECT_EQ(10.5L, s.term.Sum);
      EXPECT_EQ(10.5L, s.term.SumBefore);
      EXPECT_EQ(c.secondHalf, s.term.FullArea);
      EXPECT_TRUE(s.record.StepRedone);
      EXPECT_TRUE(s.record.KeepStepping);
    }
  }
}

TEST(IntegralSteps, TheFirstValueIsTheSumAndZeroIsNeverShown) {
  Stepping s(true);
  s.term.Sum = 2.5L;
  s.term.Dx = 7;
  s.x.Value = 3;
  EXPECT_EQ(2.5L, IntegralStep(s.term));
  EXPECT_EQ(0, s.term.Dx);
  EXPECT_EQ(1, s.term.Calls);
  s.term.Sum = 0;
  EXPECT_EQ(ZeroIntegralValue, IntegralStep(s.term));
  InJacobian = true;
  EXPECT_EQ(0, IntegralStep(s.term));
  InJacobian = false;
}

// Column 2 of a Parametric table: runs 1 to 3 hold 0, 1 and 3; run 3's
// value was not entered when `thirdEntered` is false.
struct ParametricColumn : ParametricTableWindow {
  bool thirdEntered = true;
  bool CellEntered(std::int32_t column, std::int32_t row) override {
    return column == 2 && row >= 1 && row <= 3 && (row < 3 || thirdEntered);
  }
  Extended CellValue(std::int32_t column, std::int32_t row) override {
    const Extended cells[] = {0, 0, 1, 3};
    return column == 2 && row >= 1 && row <= 3 ? cells[row] : UnsetValue;
  }
};

TEST(IntegralSteps, TheTableFormStepsFromRunToRun) {
  ParametricColumn table;
  SetWindow<ParametricTableWindow>(&table);
  Stepping s(false);
  s.term.TableForm = true;
  s.term.Column = 2;
  s.term.Sum = 4;
  s.term.FPrev = 1;
  s.term.FCur = 2;

  EXPECT_EQ(-999, IntegralStep(s.term));
  EXPECT_EQ(43, ErrorState);
  EXPECT_EQ(
      "The table-based integral function can be used only in conjunction with the Solve Table or "
      "Min/Max Table command.",
      GetMessageText(ErrorState));

  ErrorState = 0;
  TableRunFirst = 1;
  TableRunNumber = 1;
  EXPECT_EQ(4, IntegralStep(s.term));
  TableRunNumber = 3;
  EXPECT_EQ(4 + (1 + 2) * (3 - 1) / 2.0L, IntegralStep(s.term));

  table.thirdEntered = false;
  EXPECT_EQ(-999, IntegralStep(s.term));
  EXPECT_EQ(
      "Run 3: The second argument of the integral function must be a variable name with "
      "pre-defined values in the Parametric Table.",
      GetMessageText(ErrorState));
  SetWindow<ParametricTableWindow>(nullptr);
}

TEST(IntegralSteps, LimitsMustNotBeUnknownsOfThisOrALaterBlock) {
  test::CodeBuilder code;
  MainBlock->Block = 2;
  code.Var("a").InUse = -1;  // known
  code.Var("b").InUse = 1;   // solved in block 2
  code.Var("c").InUse = 2;   // solved in block 1, before
  code.Var("b").DebugBlock = 2;
  code.Var("c").DebugBlock = 1;
  code.Var("f");
  struct Case {
    const char* code;
    bool showWarnings;
    int error;
  };
  // sub-code, f, the variable's and the term's numbers, lower, upper, step.
  const Case cases[] = {
      {"1 f #4 1 #4 88881 #4 a #4 b #4 999 #4 #251", true, 484},
      {"1 f #4 1 #4 88881 #4 a #4 b #4 999 #4 #251", false, 0},
      {"1 f #4 1 #4 88881 #4 a #4 c #4 999 #4 #251", true, 0},
      {"1 b #4 1 #4 88881 #4 a #4 c #4 999 #4 #251", true, 0},  // the integrand may vary
      // A named constant whose index is 4 is no separator.
      {"1 f #4 1 #4 88881 #4 b #4 #-7 #4 #4 999 #4 #251", true, 484},
  };
  for (const Case& c : cases) {
    ErrorState = 0;
    FormatInfo.ShowWarnings = c.showWarnings;
    const EquationRec& eqn = code.Equation(c.code);
    CheckIntegralLimits(eqn.NPols, eqn.PolArray.data(), *MainBlock);
    EXPECT_EQ(c.error, ErrorState) << c.code;
  }
}

}  // namespace
}  // namespace zol
