/*
 * Runs a minimisation or maximisation of the main block from its set-up to its final status.
 * SetUpMinMax checks the degrees of freedom and blocks the equations. RunMinMax then lets
 * MinMaxRun::Start prepare the shared state, hands over to a search for one or for several
 * variables, and finishes with MinMaxRun::End. The steps communicate through MinMaxSettings,
 * ErrorState, CancelFlag and the best point and value, and a search that reaches the call limit is
 * repeated if the user grants more calls.
 */
#include "solver/minmax_driver.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/alerts.h"
#include "core/check_summary.h"
#include "core/error_state.h"
#include "core/integral_records.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/model.h"
#include "core/model_status.h"
#include "core/program_flags.h"
#include "core/progress_window.h"
#include "core/settings.h"
#include "core/sounds.h"
#include "core/ticks.h"
#include "core/user_interrupt.h"
#include "core/variable_services.h"
#include "core/windows/debug_window.h"
#include "core/windows/parametric_table_window.h"
#include "solver/blocking.h"
#include "solver/direct_search.h"
#include "solver/genetic_search.h"
#include "solver/minmax_log.h"
#include "solver/minmax_objective.h"
#include "solver/minmax_settings.h"
#include "solver/nelder_mead_search.h"
#include "solver/newton_solver.h"
#include "solver/one_variable_search.h"
#include "solver/single_unknown.h"
#include "solver/sparse_structure.h"
#include "solver/variable_metric_search.h"
#include "tables/parametric_run.h"

namespace zol {

namespace {

constexpr int MaxDegreesOfFreedom = 20;
constexpr SmallInt InUseKnown = -1;
constexpr SmallInt InUseMinMaxIntegral = -3;
constexpr int InformationSound = 3;  // index of FormatInfo.Sounds

// The InUse of each independent variable when the run began.
std::array<SmallInt, MaxIndependentVars + 1> SavedInUse{};

bool AnyCommonVariables() {
  for (const auto& routine : UserFunctions)
    if (routine && routine->HasCommon) return true;
  for (size_t k = 1; k < BlockList.size(); ++k)
    if (!BlockList[k]->CommonVarList.empty()) return true;
  return false;
}

// The set-up error with the offer of the Debug window on the main block.
void ReportMinMaxSetUpError() {
  const std::string text =
      ErrorState == ErrPreparedText ? ErrorMessageText : GetMessageText(ErrorState);
  if (ShowAlert(text + GetMessageText(MsgShowDebugInformation), AlertErrorYesNo, true) == mrYes)
    OpenDebugWindow().ShowBlock(MainBlock);
}

// A limit taken from a variable counts as set whatever its present value; a plain number must lie
// strictly between -UnsetValue and UnsetValue.
bool LimitIsSet(SmallInt limitVarNo, Extended limit) {
  return limitVarNo > 0 || (limit > -UnsetValue && limit < UnsetValue);
}

// Reaching the call limit is also a positive ErrorState, but it leads to the question in
// AskMoreCalls instead of ending the run.
bool EndsRun() { return ErrorState > 0 && ErrorState != ErrTooManyFunctionCalls; }

void SearchOneVariable() {
  const MinMaxSettingsRec& s = MinMaxSettings;
  VariableRec& v = IndependentVariable(1);
  SearchStartValue = v.Guess;
  ObjectiveOneVariable(v.Guess);
  // A failure there that stops the run (StopOnError) must not be cleared below.
  if (ErrorState > 0) return;
  // Kept outside the loop so that a repeat after a raised call limit begins again with the full
  // interval and the same start.
  const Extended lower = v.Lower, upper = v.Upper, start = v.Guess;
  do {
    ErrorState = 0;
    CancelFlag = false;
    Extended a = lower, b = upper, best = start;
    if (s.Method == QuadraticMethod) {
      // Ends where the model cannot be solved move inward.  The call limit
      // reached here goes to the question below, as after the search.
      ObjectiveAlongLine(a);
      // With limits 0 and 10 the end moves by 0.01. Only a negative ErrorState goes on with the
      // moved end, since EndsRun leaves on a positive one.
      if (ErrorState != 0 && ErrorState != ErrTooManyFunctionCalls) a += 0.001L * (upper - lower);
      if (EndsRun()) return;
      ObjectiveAlongLine(b);
      if (ErrorState != 0 && ErrorState != ErrTooManyFunctionCalls) b -= 0.001L * (upper - lower);
      if (EndsRun()) return;
      ObjectiveAlongLine(start);
      if (EndsRun()) return;
      QuadraticSearch(a, b, start, best);
    } else {
      GoldenSectionSearch(a, b, start, best);
    }
    if (ErrorState == ErrTooManyFunctionCalls) {
      v.Value = BestPoint[1];
      // BestValue carries the sign the search works with. When maximising, an objective of 7 is
      // held as -7, and multiplying by the sign -1 gives 7 again.
      ObjectiveVariable().Value = BestValue * ObjectiveSign;
      AskMoreCalls();
    }
  } while (ErrorState == ErrTooManyFunctionCalls && !CancelFlag);
}

// The genetic method works in the unit cube of the limits and maximises the
// objective times the negated sign; its best point is solved once more at
// the end.
void SearchGenetic(int n) {
  // This search looks for the largest value, so it starts from the lowest one, and the sign is the
  // reverse of the one Start chose.
  BestValue = -UnsetValue;
  ObjectiveSign = MinMaxSettings.Maximize ? 1 : -1;
  GeneticMethodSearch(n);
  MinMaxPoint unit{};
  for (int i = 1; i <= n; ++i) {
    const VariableRec& v = IndependentVariable(i);
    // Limits 10 and 30 with a best value of 15 give 0.25. Equal limits would divide by zero, so
    // such a variable gets 0.
    unit[i] = v.Upper > v.Lower ? (BestPoint[i] - v.Lower) / (v.Upper - v.Lower) : 0;
  }
  // The interrupt is set aside for the final solve and put back afterwards, because MinMaxRun::End
  // reads it to decide on the summary.
  const bool interrupted = InterruptRequested;
  InterruptRequested = false;
  ObjectiveAtUnitPoint(unit);
  if (TrialFailed) {
    // The failed solve is repeated with warnings switched on so that they can be shown; the user's
    // setting is then restored.
    const bool showWarnings = FormatInfo.ShowWarnings;
    FormatInfo.ShowWarnings = true;
    ObjectiveAtUnitPoint(unit);
    FormatInfo.ShowWarnings = showWarnings;
  }
  InterruptRequested = interrupted;
}

void SearchSeveralVariables() {
  const MinMaxSettingsRec& s = MinMaxSettings;
  const int n = s.NIndependent;
  do {
    ErrorState = 0;
    CancelFlag = false;
    switch (s.Method) {
      // With several variables the golden section and quadratic settings select other algorithms,
      // the direct search and the variable metric search.
      case GoldenSectionMethod: DirectSearch(n); break;
      case QuadraticMethod: VariableMetricSearch(n); break;
      case GeneticMethod: SearchGenetic(n); break;
      case NelderMeadMethod: NelderMeadSearch(n); break;
      default: break;
    }
    ObjectiveVariable().Value = BestValue * ObjectiveSign;
    if (ErrorState == ErrTooManyFunctionCalls) AskMoreCalls();
  } while (ErrorState == ErrTooManyFunctionCalls && !CancelFlag);
}

// The end of an interactive run: the summary waits for the user.
void ShowEndSummary() {
  if (std::fabs(MainBlock->MaxRes) > StopCriteria.ResidTol)
    PlaySoundNumber(FormatInfo.Sounds[InformationSound]);
  if (!ProgressDlg) return;
  // The clock stops before the wait, so the time the user spends on the summary is not counted.
  StopCalcClock();
  ProgressDlg->ShowIt = ProgressDlg->AllDone = true;
  ProgressDlg->ForceDraw();
  ProgressDlg->WaitEvent();
}

}  // namespace

// Only the first row of the run is examined, or row 1 when none is set. Variables whose InUse is
// zero or negative are passed over, which leaves out the integration variables that SetUpMinMax
// marks.
std::int32_t CountTableSetVariables() {
  ParametricTableWindow& table = WindowOf<ParametricTableWindow>();
  const std::int32_t firstRow = TableRunFirst > 0 ? TableRunFirst : 1;
  std::int32_t count = 0;
  for (const std::int32_t varNo : ParametricColumnVariables()) {
    if (varNo < 1 || varNo > MainBlock->NVars || MainBlock->Variable[varNo]->InUse <= 0) continue;
    const std::int32_t column = table.VariableColumn(varNo);
    if (column > 0 && table.CellEntered(column, firstRow)) ++count;
  }
  return count;
}

bool SetUpMinMax(bool tableMode) {
  bool result = true;
  CurrentBlock = MainBlock;
  std::int32_t records = 0;
  CountIntegrals(records);
  // Integration variables are taken out before the freedoms are counted, as they are not free to
  // be optimised.
  for (int k = 1; k <= MainBlock->NEqnIntegralVars && k <= MaxIntegrals; ++k) {
    const std::int32_t varNo = MainBlock->IntegralInfo[k].IntVarNo;
    RemoveVarRef(varNo);
    MainBlock->Variable[varNo]->InUse = InUseMinMaxIntegral;
  }
  if (tableMode) {
    CheckSummaryText(MainBlock, CountTableSetVariables());
  } else {
    CheckSummaryText(MainBlock, 0);
    // NVarRefNo 12 with NEqns 10 leaves 2 degrees of freedom. In table mode the test below uses
    // the value as it stands after CheckSummaryText.
    DegreesOfFreedom = MainBlock->NVarRefNo - MainBlock->NEqns;
  }
  if (DegreesOfFreedom < 1) {
    SetError(ErrOptimizationFreedoms, std::to_string(DegreesOfFreedom));
    // The error just set is replaced by a longer text that also mentions the common variables.
    if (AnyCommonVariables())
      SetPreparedError(GetMessageText(ErrOptimizationFreedoms) +
                       GetMessageText(MsgCommonNotOptimizable));
  } else if (DegreesOfFreedom > MaxDegreesOfFreedom) {
    SetError(ErrTooManyFreedoms, std::to_string(DegreesOfFreedom),
             std::to_string(MaxDegreesOfFreedom));
  }
  if (ErrorState > 0) {
    result = false;
    ReportMinMaxSetUpError();
    MinMaxActive = false;
  }
  // The dialog tells the fixed variables by their blocks, whatever happened.
  const int error = ErrorState;
  // Cleared so that the blocking starts without an error; a set-up error is put back afterwards
  // and replaces any left by BlockEquations.
  ErrorState = 0;
  BlockEquations(nullptr);
  if (error > 0) ErrorState = error;
  return result;
}

bool CheckIndependentBounds(const std::function<bool()>& setBounds) {
  for (;;) {
    const MinMaxSettingsRec& s = MinMaxSettings;
    bool passed = true;
    for (int i = 1; i <= s.NIndependent && passed; ++i) {
      VariableRec& v = IndependentVariable(i);
      // The two limits are compared with each other only when both are plain numbers.
      passed = LimitIsSet(v.LowerVarNo, v.Lower) && LimitIsSet(v.UpperVarNo, v.Upper) &&
               (v.LowerVarNo > 0 || v.UpperVarNo > 0 || v.Lower <= v.Upper);
      // A guess of 0 with limits 2 and 10 becomes 6.
      if (passed && (v.Guess < v.Lower || v.Guess > v.Upper)) v.Guess = (v.Lower + v.Upper) / 2;
    }
    if (passed) return true;
    const std::string question = GetMessageText(MsgSetBounds);
    if (!setBounds) {
      // Without a callback there is nobody to ask, so only the part of the message before the
      // first double space becomes the error.
      SetPreparedError(question.substr(0, question.find("  ")));
      return false;
    }
    if (ShowAlert(question, AlertInformationYesNo, true) != mrYes || !setBounds()) return false;
  }
}

// End runs even when Start fails, because Start has by then changed CalcInProgress and may have
// opened the progress window.
void RunMinMax() {
  MinMaxRun run;
  if (run.Start()) {
    if (MinMaxSettings.NIndependent == 1)
      SearchOneVariable();
    else
      SearchSeveralVariables();
  }
  run.End();
}

bool MinMaxRun::Start() {
  MinMaxSettingsRec& s = MinMaxSettings;
  wasCalculating_ = CalcInProgress;
  CalcInProgress = true;
  tableRun_ = TableRunNumber >= 1;
  if (tableRun_ && s.LogMode != LogNone)
    WriteMinMaxLogLine("Run " + std::to_string(TableRunNumber));
  s.FunctionCalls = 0;
  s.BestProgressPosition = 0;
  // The searches minimise, so a maximisation is turned into one by negating the objective.
  ObjectiveSign = s.Maximize ? -1 : 1;
  if (!tableRun_) {
    StartCalcClock(TickCount());
    OpenProgressWindow();
    if (ProgressDlg) ProgressDlg->ShowIt = false;
  }
  CancelFlag = MoreCallsDeclined = false;
  GeneticStatus = 0;
  BestValue = UnsetValue;
  CurrentBlock = MainBlock;
  // SavedInUse is filled only when the problem names main variables. End tests the same flag
  // before FinishMinMax, which would otherwise restore values from an earlier run.
  named_ = ProblemNamesMainVariables();
  if (named_)
    for (int i = 1; i <= s.NIndependent; ++i) SavedInUse[i] = IndependentVariable(i).InUse;

  if (!named_) {
    SetError(ErrMinMaxNotVariables);
    return false;
  }
  if (!CheckIndependentBounds()) return false;
  SolveSingleUnknownEquations(true);
  if (ErrorState <= 0) {
    CurrentBlock = MainBlock;
    // The independent variables must count as known before the blocking, so that the equations are
    // grouped for the remaining unknowns only.
    for (int i = 1; i <= s.NIndependent; ++i) {
      RemoveVarRef(s.IndependentVarNos[i]);
      IndependentVariable(i).InUse = InUseKnown;
    }
    BlockEquations(nullptr);
  }
  return ErrorState <= 0;
}

void MinMaxRun::End() {
  // A cancel counts as an interrupt, but declining more calls does not, so the summary still
  // appears in that case.
  if (CancelFlag && !MoreCallsDeclined) InterruptRequested = true;
  if (!InterruptRequested && ErrorState <= 0 && !tableRun_) ShowEndSummary();
  if (!tableRun_) CloseProgressWindow();
  if (named_) FinishMinMax();
  CalcInProgress = wasCalculating_;
}

void AskMoreCalls() {
  UI().SetCalcCursor(CalcCursor::Arrow);
  if (ProgressDlg) {
    ProgressDlg->ShowIt = true;
    ProgressDlg->ForceDraw();
  }
  // Without confirmations the question takes its default answer, No.
  if (!SkipConfirmations && ShowAlert(GetMessageText(MsgDoubleIterationLimit),
                                      AlertInformationYesNoDefaultNo, true) == mrYes) {
    // The limit is 16 bits wide: it stops doubling at its largest value.
    const int doubled = 2 * MinMaxSettings.MaxFunctionCalls;
    MinMaxSettings.MaxFunctionCalls = static_cast<std::uint16_t>(std::min(doubled, 0xFFFF));
    UI().SetCalcCursor(CalcCursor::HourGlass);
    if (ProgressDlg) ProgressDlg->FormActivate();
  } else {
    CancelFlag = MoreCallsDeclined = true;
    // Declining ends the run without an error. The last call is taken off the count: with a limit
    // of 250, a count of 251 becomes 250, which FinishMinMax accepts.
    ErrorState = 0;
    --MinMaxSettings.FunctionCalls;
  }
}

void FinishMinMax() {
  MinMaxSettingsRec& s = MinMaxSettings;
  // In a table run the log is kept until the last run, so that it can gather the lines of them
  // all.
  if (s.LogMode != LogNone && (TableRunNumber < 1 || TableRunNumber >= TableRunLast) &&
      !MinMaxLog.empty())
    MinMaxLog.clear();
  FreeSparseStructure(nullptr);
  for (int i = 1; i <= s.NIndependent; ++i) IndependentVariable(i).InUse = SavedInUse[i];
  SolutionValid = false;
  if (ErrorState > 0) {
    ConvergenceFailed = true;
  } else if (s.Method == GeneticMethod && s.NIndependent > 1) {
    SolutionValid = GeneticStatus == 0;
  } else {
    SolutionValid = s.FunctionCalls <= s.MaxFunctionCalls;
  }
}

}  // namespace zol
