#include "solver/integral_system.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "core/code_elements.h"
#include "core/error_state.h"
#include "core/integral_records.h"
#include "core/windows/integral_table_window.h"
#include "core/integral_term.h"
#include "core/message_ids.h"
#include "core/model.h"
#include "core/number_text.h"
#include "core/program_flags.h"
#include "core/progress_window.h"
#include "core/settings.h"
#include "core/user_interface.h"
#include "core/user_interrupt.h"
#include "solver/integral_steps.h"
#include "solver/integral_table.h"
#include "solver/integral_value.h"
#include "solver/newton_solver.h"

namespace zol {

namespace {

constexpr std::int32_t NoBlockYet = 32766;
constexpr std::int32_t AllBlocksFirst = -1;
constexpr std::int32_t AllBlocksLast = 32766;
// A point this close to the upper limit (in steps) is the upper limit.
constexpr Extended EndTolerance = 0.01L;

bool Failed() { return ErrorState > 0 || InterruptRequested; }

// Solves the solver blocks first..last; a Module called on the way leaves
// CurrentBlock as it found it.
void SolveBlocks(std::int32_t first, std::int32_t last) {
  BlockRec* block = CurrentBlock;
  SolveBlockRange(first, last);
  CurrentBlock = block;
}

void Widen(IntegralInfoRec& record, std::int32_t b) {
  record.FirstIntBlock = record.FirstIntBlock == NoBlockYet ? b : std::min(record.FirstIntBlock, b);
  record.LastIntBlock = std::max(record.LastIntBlock, b);
}

template <class Visit>
void ForEachTerm(std::int32_t varNo, Visit visit) {
  for (EquationRec* eqn = CurrentBlock->FirstEqnHndl; eqn; eqn = eqn->NextEqn) {
    for (IntegralTerm* term = eqn->FirstIntegral; term; term = term->Next) {
      if (!term->TableForm && term->VarNo == varNo) visit(*term);
    }
  }
}

// Every term's InfoIndex names the record of its variable as they now stand.
void BindTermsToRecords() {
  for (EquationRec* eqn = CurrentBlock->FirstEqnHndl; eqn; eqn = eqn->NextEqn) {
    for (IntegralTerm* term = eqn->FirstIntegral; term; term = term->Next) {
      if (!term->TableForm) FindIntegralVariable(term->VarNo, term->InfoIndex);
    }
  }
}

void ExchangeRecords(BlockRec& block, int i, int j) {
  std::swap(block.IntegralInfo[i], block.IntegralInfo[j]);
  std::swap(block.IntegralOrder[i], block.IntegralOrder[j]);
}

// The records back where the compiler put them, for the next solve.
void RestoreRecordOrder() {
  BlockRec& block = *CurrentBlock;
  for (int i = 1; i <= block.NEqnIntegralVars; ++i) {
    for (int j = i + 1; j <= block.NEqnIntegralVars; ++j) {
      if (block.IntegralOrder[j] == i) ExchangeRecords(block, i, j);
    }
  }
  BindTermsToRecords();
}

// Step 1 and 2 of the set-up: the block range of each record and the start
// of every term.
void PrepareRecords() {
  BlockRec& block = *CurrentBlock;
  for (int k = 1; k <= block.NEqnIntegralVars; ++k) {
    IntegralInfoRec& record = block.IntegralInfo[k];
    block.IntegralOrder[k] = k;
    record.FirstIntBlock = NoBlockYet;
    record.LastIntBlock = 0;
    block.Variable[record.IntVarNo]->Value = record.IntStart;
    record.TableRow = 0;
    record.LimitsStored = false;
    record.KeepStepping = false;
  }
  const IntegralStepSettingsRec& settings = IntegralStepSettings;
  for (EquationRec* eqn = block.FirstEqnHndl; eqn; eqn = eqn->NextEqn) {
    for (std::int32_t i = 0; i + 1 < eqn->NPols; i += TakesIndex(eqn->PolArray[i]) ? 2 : 1) {
      const std::int32_t element = eqn->PolArray[i];
      std::int32_t k = 0;
      if ((element == -2 || element == -12) && FindIntegralVariable(eqn->PolArray[i + 1], k))
        Widen(block.IntegralInfo[k], eqn->Block);
    }
    for (IntegralTerm* term = eqn->FirstIntegral; term; term = term->Next) {
      if (term->TableForm || !FindIntegralVariable(term->VarNo, term->InfoIndex)) continue;
      ClearIntegralTermSteps(*term);
      IntegralInfoRec& record = block.IntegralInfo[term->InfoIndex];
      VariableRec& var = *block.Variable[term->VarNo];
      record.IntStart = var.Guess;
      record.IntCurrent = record.IntStart;
      record.StepFraction = settings.FixedStep > 0 ? settings.FixedStep : settings.SmallestStep;
      var.Value = record.IntCurrent;
      // Placeholders until the INTEGRAL call stores the true limit and step.
      record.IntEnd = 2;
      record.IntStep = 3;
      Widen(record, eqn->Block);
      if (ProgressDlg) UI().ProcessMessages();
    }
  }
}

// Step 4: how far each record's stepping must solve.
void ExtendToTableVariables() {
  BlockRec& block = *CurrentBlock;
  const bool tableOpen = WindowOpen<IntegralTableWindow>();
  for (int k = 1; k <= block.NEqnIntegralVars; ++k) {
    IntegralInfoRec& record = block.IntegralInfo[k];
    if (tableOpen) {
      record.LastIntBlock = block.Blocks;
      continue;
    }
    if (!block.IsMain()) continue;
    // Entry 0 is the integration variable, entries 1 to NTableVars the columns.
    const int n = std::clamp(record.NTableVars, 0, MaxIntegralTableVars - 1);
    for (int j = 0; j <= n; ++j) {
      const std::int32_t varNo = record.TableVarNo[j];
      if (varNo >= 1 && varNo <= block.NVars)
        record.LastIntBlock =
            std::max<std::int32_t>(record.LastIntBlock, block.Variable[varNo]->DebugBlock);
    }
  }
}

Extended SignOfValue(Extended x) { return x < 0 ? -1 : 1; }

// The next value of the integration variable after the point just solved.
void NextPoint(IntegralInfoRec& record, Extended& lastAdvance) {
  record.IntPrevious = record.IntCurrent;
  if (record.RelativeStep) record.IntStep = record.StepFraction * (record.IntEnd - record.IntStart);
  if (SignOfValue(record.IntStep) != SignOfValue(record.IntEnd - record.IntStart))
    record.IntStep = -record.IntStep;

  const Extended step = record.IntStep;
  const bool repeat = record.StepRedone && (record.RelativeStep || IntegralStepSettings.Richardson);
  if (!repeat) {
    record.IntCurrent = record.IntPrevious + step;
  } else if (std::fabs(record.IntEnd - record.IntCurrent) > EndTolerance * std::fabs(step)) {
    // The step just taken is taken again, shorter, from the point before it.
    record.IntCurrent = step + (record.IntCurrent - lastAdvance);
  }
  // A point at or past the upper limit, or short of it by rounding only, is it.
  const Extended left = (record.IntEnd - record.IntCurrent) * SignOfValue(step);
  if (left < EndTolerance * std::fabs(step)) record.IntCurrent = record.IntEnd;
  lastAdvance = record.IntCurrent - record.IntPrevious;
}

// More steps than MaxIntegralSteps from the lower to the upper limit are
// refused before the first one: they would run for hours or days.  True
// when refused.
bool RefuseTooManySteps(const IntegralInfoRec& record, const VariableRec& var) {
  const Extended range = std::fabs(record.IntEnd - record.IntStart);
  const Extended step =
      record.RelativeStep ? std::fabs(record.StepFraction) * range : std::fabs(record.IntStep);
  if (step == 0 || !(range / step > MaxIntegralSteps)) return false;
  SetPreparedError("The integration step " + ValueToText(MessageDecForm, step) + " of " + var.Name +
                   " would take " + ValueToText(MessageDecForm, range / step) +
                   " steps from its lower to its upper limit: an integral takes at most " +
                   GroupedInThousands(static_cast<std::int64_t>(MaxIntegralSteps)) +
                   " steps.  Give a larger step.");
  return true;
}

// Step 4 of the stepping: the last row, and the table cut to the rows
// written; the grid shows them.
void FinishTable(std::int32_t d) {
  IntegralInfoRec& record = CurrentBlock->IntegralInfo[d];
  StoreIntegralRow(d, record.IntCurrent);
  IntegralTableData* table = OpenIntegralTable();
  if (table && TableBelongsTo(*table, d) && record.TableRow > 0) {
    table->RowCount = std::min(table->RowCount, record.TableRow);
    WindowOf<IntegralTableWindow>().RowCountChanged();
  }
}

}  // namespace

void ClearTerms(std::int32_t varNo) {
  ForEachTerm(varNo, [](IntegralTerm& term) { ClearIntegralTermSteps(term); });
}

void AdvanceTerms(std::int32_t varNo) {
  ForEachTerm(varNo, [](IntegralTerm& term) { AdvanceIntegralTerm(term); });
}

void OrderIntegralRecords() {
  BlockRec& block = *CurrentBlock;
  auto before = [&](int i, int j) {
    const IntegralInfoRec& a = block.IntegralInfo[i];
    const IntegralInfoRec& b = block.IntegralInfo[j];
    if (a.FirstIntBlock != b.FirstIntBlock) return a.FirstIntBlock < b.FirstIntBlock;
    return a.LastIntBlock - a.FirstIntBlock > b.LastIntBlock - b.FirstIntBlock;
  };
  // An exchange sort that moves a record only past one it must precede, so
  // that records in order keep their places.
  for (int i = 2; i <= block.NEqnIntegralVars; ++i) {
    for (int j = i; j > 1 && before(j, j - 1); --j) ExchangeRecords(block, j, j - 1);
  }
  BindTermsToRecords();
}

void IntegrateVariable(std::int32_t d, std::int32_t first) {
  BlockRec& block = *CurrentBlock;
  IntegralInfoRec& record = block.IntegralInfo[d];
  const std::int32_t varNo = record.IntVarNo;
  VariableRec& var = *block.Variable[varNo];

  ClearTerms(varNo);
  record.LimitsStored = false;
  record.IntCurrent = record.IntStart;
  record.IntPrevious =
      record.IntCurrent - SignOfValue(record.IntEnd - record.IntStart) * record.IntStep / 10;
  var.Value = record.IntCurrent;
  SolveBlocks(first, record.LastIntBlock);

  Extended lastAdvance = 0;
  // The call has stored its limit and step by now.
  bool done = Failed() || RefuseTooManySteps(record, var);
  while (!done) {
    CheckStopRequest();
    if (Failed()) break;
    var.Value = record.IntCurrent;
    if (d < block.NEqnIntegralVars &&
        block.IntegralInfo[d + 1].FirstIntBlock <= record.LastIntBlock) {
      IntegrateVariable(d + 1, first);
      if (Failed()) break;
    }
    SolveBlocks(first, record.LastIntBlock);
    if (Failed()) break;
    StoreIntegralRow(d, record.IntCurrent);
    AdvanceTerms(varNo);
    if (Failed()) break;
    NextPoint(record, lastAdvance);
    // A step lost in the rounding of t would never reach the upper limit.
    if (record.IntPrevious + record.IntStep == record.IntPrevious && record.IntStep != 0) {
      SetError(ErrIntegrationStepTooSmall, var.Name);
      break;
    }
    const bool atEnd =
        std::fabs(record.IntPrevious - record.IntEnd) < EndTolerance * std::fabs(record.IntStep);
    done = (atEnd && !record.KeepStepping) || record.IntStep == 0;
  }
  // A stop asked for while a block converged anyway has no error yet.
  if (ErrorState <= 0) CheckStopRequest();
  const bool errorStatement = ErrorState == ErrPreparedText && UserErrorFlag;
  if (ErrorState <= 0 || errorStatement) FinishTable(d);
}

void SolveIntegralSystem() {
  BlockRec& block = *CurrentBlock;
  UserErrorFlag = false;  // an ERROR statement of this solve sets it
  PrepareRecords();
  if (!CheckIntegralVariableRanges()) return;
  ExtendToTableVariables();
  OrderIntegralRecords();

  std::int32_t next = AllBlocksFirst;
  HoldIntegralValueWarnings();
  if (ProgressDlg) ProgressDlg->Integrating = true;
  for (int d = 1; d <= block.NEqnIntegralVars && !Failed(); ++d) {
    const IntegralInfoRec& record = block.IntegralInfo[d];
    if (record.FirstIntBlock < next) continue;  // stepped inside another record's steps
    IntegrateVariable(d, next);
    next = record.LastIntBlock + 1;
  }
  if (ProgressDlg) ProgressDlg->Integrating = false;
  if (next <= block.Blocks && !Failed()) SolveBlocks(next, AllBlocksLast);
  ReleaseIntegralValueWarnings();
  CurrentBlock = &block;
  RestoreRecordOrder();
}

}  // namespace zol
