/*
 * Integrates by the trapezoid rule while a solver moves the integration variable. IntegralStep
 * answers the value at a trial point and leaves the accumulated sum alone, so it can be called
 * repeatedly; AdvanceIntegralTerm then adds the area once the step is accepted, using the FCur and
 * Dx of the latest evaluation. For step control a step is taken back and repeated in halves, and
 * the difference sets StepFraction in the variable's integral record. A separate scan of compiled
 * code looks for limits that are still unknown.
 */
#include "solver/integral_steps.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/code_elements.h"
#include "core/error_state.h"
#include "core/global_reset.h"
#include "core/message_ids.h"
#include "core/program_flags.h"
#include "core/settings.h"
#include "core/variable_services.h"
#include "core/windows/parametric_table_window.h"
#include "tables/parametric_run.h"

namespace zol {

bool IntegrationVariableMoved = false;

static void ResetIntegrationVariableMoved() { IntegrationVariableMoved = false; }
ZOL_RESET_HOOK(ResetIntegrationVariableMoved)

namespace {

constexpr Extended NotAvailable = -999;
constexpr std::int32_t ArgumentSeparator = 4;
constexpr std::int32_t VariableOperand = -2;
// Below this size the relative change in JudgeStep would divide by almost nothing, so no judgement
// is made.
constexpr Extended SmallestCheckedArea = 1E-12L;

Extended Trapezoid(const IntegralTerm& term) { return (term.FPrev + term.FCur) * term.Dx / 2; }

Extended VariableValue(std::int32_t varNo) { return CurrentBlock->Variable[varNo]->Value; }

Extended TableFormStep(IntegralTerm& term) {
  if (TableRunNumber <= 0) {
    SetErrorIfNone(ErrTableIntegralOutsideTableRun);
    return NotAvailable;
  }
  // The first run has no previous row to form a trapezoid with, so the sum is returned as it
  // stands.
  if (TableRunNumber <= TableRunFirst) return term.Sum;
  ParametricTableWindow& table = WindowOf<ParametricTableWindow>();
  if (!table.CellEntered(term.Column, TableRunNumber)) {
    if (SetErrorIfNone(ErrIntegralTableVariable))
      SetErrorArg(1, "Run " + std::to_string(TableRunNumber));
    return NotAvailable;
  }
  const Extended cell = table.CellValue(term.Column, TableRunNumber);
  Extended x = cell;
  if (UncertaintyActive) {
    // Places x twice as far from the cell as the variable is: cell 5 and value 5.01 give 5.02.
    x = 2 * VariableValue(term.VarNo) - cell;
    if (x != cell) IntegrationVariableMoved = true;
  }
  term.Dx = x - table.CellValue(term.Column, TableRunNumber - 1);
  return term.Sum + Trapezoid(term);
}

// The step just accepted is taken back, to be taken again in two halves.
void TakeStepAgain(IntegralTerm& term, IntegralInfoRec& record, Extended area) {
  term.SumBefore = term.Sum - area;
  term.FullArea = area;
  record.StepFraction /= 2;
  record.StepRedone = true;
  term.XPrev -= term.Dx;
  // AdvanceIntegralTerm ends by copying FCur to FPrev; this makes that copy keep the integrand at
  // the start of the step.
  term.FCur = term.FPrev;
  term.Steps -= 1;
  term.Sum -= area;
}

// The two half steps are done: the step grows, returns, or is cut.
void JudgeStep(IntegralTerm& term, IntegralInfoRec& record, Extended area) {
  const IntegralStepSettingsRec& s = IntegralStepSettings;
  term.HalfArea += area;
  term.Phase = CheckDone;
  term.Diff = term.HalfArea - term.FullArea;
  if (std::fabs(term.HalfArea) <= SmallestCheckedArea || !record.RelativeStep) {
    // TakeStepAgain halved the fraction, so doubling restores the step as it was.
    record.StepFraction *= 2;
    return;
  }
  const Extended change = std::fabs(term.Diff / term.HalfArea);
  if (change < s.IncreaseTol) {
    // Relative to the step before halving this is a growth of 2.5: 0.1 was cut to 0.05 and now
    // becomes 0.25, unless LargestStep is smaller.
    record.StepFraction = std::min(record.StepFraction * 5, s.LargestStep);
  } else if (change <= s.ReduceTol) {
    record.StepFraction *= 2;
  } else {
    term.StepsSinceCheck -= 1;
    if (record.StepFraction < s.SmallestStep) {
      record.StepFraction = s.SmallestStep;  // the step taken stands
    } else {
      // Here area is the second half alone, so only that half is taken back; it serves as the full
      // step of the next comparison.
      TakeStepAgain(term, record, area);
      term.Phase = FirstHalfStep;
    }
  }
}

bool CheckDue(IntegralTerm& term, const IntegralInfoRec& record) {
  const IntegralStepSettingsRec& s = IntegralStepSettings;
  bool due = true;
  // Steps are counted only between checks, so a check already begun runs on through its half
  // steps. Counting from 0, a VaryCount of 5 makes the fifth step due.
  if (term.Phase == NoCheck && s.FixedStep < 0) {
    term.StepsSinceCheck += 1;
    due = term.StepsSinceCheck >= s.VaryCount || s.Richardson;
    if (due) term.StepsSinceCheck = 0;
  }
  if (!record.RelativeStep || (s.FixedStep > 0 && !s.Richardson)) due = false;
  return due;
}

}  // namespace

Extended IntegralStep(IntegralTerm& term) {
  term.Calls += 1;
  if (term.TableForm) return TableFormStep(term);
  Extended area = 0;
  // With no step accepted yet Dx is 0, so the first AdvanceIntegralTerm adds no area and merely
  // records the starting XPrev and FPrev.
  if (term.Steps == 0) {
    term.Dx = 0;
    term.XPrev = 0;
  } else {
    term.Dx = VariableValue(term.VarNo) - term.XPrev;
    area = Trapezoid(term);
  }
  const Extended result = term.Sum + area;
  return result == 0 && !InJacobian ? ZeroIntegralValue : result;
}

void AdvanceIntegralTerm(IntegralTerm& term) {
  const IntegralStepSettingsRec& s = IntegralStepSettings;
  IntegralInfoRec& record = CurrentBlock->IntegralInfo[term.InfoIndex];
  term.Steps += 1;
  term.XPrev = VariableValue(term.VarNo);
  const Extended area = Trapezoid(term);
  term.Sum += area;
  record.StepRedone = false;

  const bool due = CheckDue(term, record);
  // Terms with a lower Index than NTerms leave the shared record's step alone.
  const bool checks = !term.TableForm && (term.AutoStep || s.Richardson) &&
                      (term.Dx > 0 || record.KeepStepping) && due && term.Index == record.NTerms;
  if (checks) {
    term.Phase += 1;
    if (term.Phase == FirstHalfStep) {
      TakeStepAgain(term, record, area);
      record.KeepStepping = true;
    } else if (term.Phase == SecondHalfStep) {
      record.StepRedone = false;
      term.HalfArea = area;
    } else {
      JudgeStep(term, record, area);
    }
  }
  if (s.Richardson && !term.AutoStep && !term.TableForm && term.Phase == CheckDone) {
    const Extended fourThirds = 4.0L / 3.0L;
    const Extended oneThird = 1.0L / 3.0L;
    // Cancels the leading trapezoid error. For x squared from 0 to 2 the full step gives 4 and the
    // halves 3, so (4*3 - 4)/3 = 8/3, the exact area.
    term.Sum = fourThirds * term.HalfArea + term.SumBefore - oneThird * term.FullArea;
  }
  if (term.Phase > 3) {
    term.Phase = NoCheck;
    record.KeepStepping = false;
  }
  term.FPrev = term.FCur;
  term.Calls = 0;
}

void CheckIntegralLimits(std::int32_t count, const std::int32_t* code, const BlockRec& block) {
  if (!FormatInfo.ShowWarnings) return;
  // The separator that ends the term-number argument: the limits follow it.
  int separators = 0;
  std::int32_t from = count;
  while (separators < 4 && --from >= 0) {
    // A 4 that follows an element taking an index is that index, such as variable number 4, and
    // not a separator.
    const bool isSeparator =
        code[from] == ArgumentSeparator && (from == 0 || !TakesIndex(code[from - 1]));
    if (isSeparator) ++separators;
  }
  if (separators < 4) return;
  separators = 0;
  for (std::int32_t i = from + 1; i < count && separators < 3; ++i) {
    if (code[i] == ArgumentSeparator) {
      ++separators;
      continue;
    }
    if (!TakesIndex(code[i]) || i + 1 >= count) continue;
    const bool variable = code[i] == VariableOperand;
    const std::int32_t n = code[++i];
    if (!variable || n < 1 || n > block.NVars) continue;
    const VariableRec& var = *block.Variable[n];
    if (var.InUse > 0 && var.DebugBlock >= block.Block) {
      SetErrorIfNone(ErrIntegralLimitsVary);
      return;
    }
  }
}

}  // namespace zol
