// The steps of one table run: the base state put back before it, the row's
// inputs, the row written after it, the guesses and the table integrals.
#include <cmath>
#include <vector>

#include "compiler/table_run.h"
#include "core/error_state.h"
#include "core/desktop.h"
#include "core/global_reset.h"
#include "core/integral_term.h"
#include "core/message_ids.h"
#include "core/model.h"
#include "core/variable_services.h"
#include "compiler/conditional_text.h"
#include "compiler/settings_directives.h"
#include "compiler/uncertainty_propagation.h"
#include "solver/integral_steps.h"
#include "solver/single_unknown.h"
#include "tables/integral_run_tabs.h"
#include "tables/table_form.h"
#include "tables/table_run_settings.h"
#include "tables/table_store.h"

namespace zol {

// SolveTableRuns sets this before the first run, SetUpRunAgain before each run that is set up
// again, and CheckInputPattern settles it after the run numbered FirstRun.
bool RepartitionNextRun = false;

namespace {

// InUse of a variable whose value belongs to the base state; RestoreRunBaseState puts that value
// back, and a table cell may not override it.
constexpr SmallInt KnownInUse = -1;
// The row's cell gave the value, for this run only; CountRowSetVariables counts these.
constexpr SmallInt TableInUse = -2;
constexpr SmallInt IntegrationInUse = -3;

// The main block as the one-time set-up left it.
struct RunBaseState {
  SmallInt NVarRefNo = 0;
  // 1-based like the block's own list, with entry 0 copied along; it is only meaningful together
  // with NVarRefNo.
  std::vector<SmallInt> VarRefNo;
  SmallInt NEqns = 0;
  std::vector<SmallInt> InUse;  // per alphabetical position
  std::vector<bool> Skip;       // per equation, in chain order
};
// Filled by SaveRunBaseState, read before each run and emptied by ForgetTableRunState.
RunBaseState BaseState;

// The largest magnitude a cell may hold as an input; the markers lie above.
constexpr Extended LargestInput = 4.995E+3998L;

bool IsValidInput(Extended value) {
  return std::isfinite(value) && std::fabs(value) <= LargestInput;
}

// Every table-form integral term of the current block's equations.
template <class Visit>
void ForEachTableIntegral(Visit visit) {
  // Walks CurrentBlock, not MainBlock, so a caller must have the right block current;
  // AdvanceRunIntegrals switches to it first.
  for (EquationRec* eqn = CurrentBlock->FirstEqnHndl; eqn; eqn = eqn->NextEqn)
    for (IntegralTerm* term = eqn->FirstIntegral; term; term = term->Next)
      if (term->TableForm) visit(*eqn, *term);
}

// In complex mode an entered real part X_r makes its partner X_i, which the
// compiler linked to it, a known 0.
void MakeImaginaryPartKnown(const VariableRec& real) {
  BlockRec& main = *MainBlock;
  // Both name endings and the partner's number are checked, so a variable that is not the real
  // half of a linked pair is left alone.
  if (!real.UCName.ends_with("_R") || real.PVarNo < 1 || real.PVarNo > main.NVars) return;
  VariableRec& imaginary = *main.Variable[real.PVarNo];
  if (!imaginary.UCName.ends_with("_I")) return;
  imaginary.Value = 0;
  imaginary.InUse = KnownInUse;
  RemoveVarRef(real.PVarNo);
}

}  // namespace

// After this, RestoreRunBaseState needs a new SaveRunBaseState first: an empty base would set the
// counts of equations and references to 0.
void ForgetTableRunState() { BaseState = RunBaseState(); }
ZOL_RESET_HOOK(ForgetTableRunState)

std::int32_t FindParametricColumn(std::int32_t varNo) {
  // Counts links in chain order, which is not the Column number that ParametricColumnNumber
  // returns.
  std::int32_t position = 1;
  if (TableForm* table = ParametricRunTable())
    for (const TDataLink* link = table->FirstDataLink; link; link = link->Next, ++position)
      if (link->VarNo == varNo) return position;
  // The message begins with the variable that has no column.
  if (ErrorState <= 0) {
    // A number outside the block's variables gives a message with an empty name instead of an
    // index out of range.
    const bool known = varNo >= 1 && varNo <= CurrentBlock->NVars;
    SetError(ErrIntegralTableVariable, known ? CurrentBlock->Variable[varNo]->Name : "");
  }
  ErrorHelpContext = 107;
  // The error is placed at CurrentEquation, so the caller sets that first, as
  // PrepareTableIntegrals does.
  CurrentBlock->LastEqnHndl = CurrentEquation;
  return 0;
}

std::int32_t ParametricColumnNumber(std::int32_t varNo) {
  if (TableForm* table = ParametricRunTable())
    for (const TDataLink* link = table->FirstDataLink; link; link = link->Next)
      if (link->VarNo == varNo) return link->Column;
  return 0;
}

bool IsEnteredCell(std::int32_t row, std::int32_t column) {
  TableForm* table = ParametricRunTable();
  const TDataLink* link = table ? table->theDataLink(column) : nullptr;
  return link && row >= 0 && row < static_cast<std::int32_t>(link->TableConst.size()) &&
         link->TableConst[row] != 0;
}

void LoadRunInputs(std::int32_t run) {
  BlockRec& main = *MainBlock;
  CurrentBlock = MainBlock;
  // Integration variables are marked before the cells are read, so that a cell entered for one of
  // them is refused below.
  for (std::int32_t k = 1; k <= main.NEqnIntegralVars && k <= MaxIntegrals; ++k) {
    const std::int32_t n = main.IntegralInfo[k].IntVarNo;
    if (n < 1 || n > main.NVars) continue;
    main.Variable[n]->InUse = IntegrationInUse;
    RemoveVarRef(n);
  }
  ErrorState = 0;
  ErrorHelpContext = 0;
  TableForm* table = ParametricRunTable();
  if (!table) return;
  std::int32_t position = 0;
  for (const TDataLink* link = table->FirstDataLink; link && ErrorState <= 0; link = link->Next) {
    // Counted before the skips, so the position in an error message includes columns that give no
    // input.
    ++position;
    if (run < 0 || run >= static_cast<std::int32_t>(link->Data.size())) continue;
    // Cells not flagged as entered may hold results of an earlier table run; reading them would
    // turn outputs into inputs.
    if (!link->TableConst[run] || link->Data[run] == UnsetValue) continue;
    if (link->VarNo < 1 || link->VarNo > main.NVars) continue;
    VariableRec& v = *main.Variable[link->VarNo];
    const Extended cell = link->Data[run];
    if (main.doComplex) MakeImaginaryPartKnown(v);
    // Marks left by the base state or by the loop above mean that the value has another source;
    // accepting the cell would set the variable twice.
    if (v.InUse == KnownInUse || v.InUse == IntegrationInUse) {
      SetError(v.InUse == KnownInUse ? ErrAlreadySetInWindow : ErrIntegrationVariableSet, v.Name);
      main.LastEqnHndl = nullptr;
      return;
    }
    // The number test is skipped for string columns, whose cells do not hold a plain number.
    if (!link->isStrVar && !IsValidInput(cell)) {
      SetError(ErrIllegalTableEntry, std::to_string(run), std::to_string(position));
      return;
    }
    v.Value = cell;
    // A variable with InUse 0 takes the value but not the mark, so CountRowSetVariables passes it
    // over and WriteRunToTable does not write it.
    if (v.InUse != 0) {
      v.InUse = TableInUse;
      RemoveVarRef(link->VarNo);
    }
  }
  if (UncertaintyTableRun && ErrorState <= 0) LoadRunUncertainties();
}

void WriteRunToTable(std::int32_t run) {
  TableForm* table = ParametricRunTable();
  if (!table) return;
  for (const TDataLink* link = table->FirstDataLink; link; link = link->Next) {
    if (link->VarNo < 1 || link->VarNo > MainBlock->NVars) continue;
    const VariableRec& v = *MainBlock->Variable[link->VarNo];
    // Input columns pass this test too, since their variables have InUse -2.
    if (v.InUse != 0) table->SetmyCell(0, v.Value, ParametricKind, run, link->Column, 0);
  }
}

// SetUpTableRun calls this after SolveSingleUnknownEquations, so the changes which that pass makes
// to the saved fields hold for every run.
void SaveRunBaseState() {
  BlockRec& main = *MainBlock;
  BaseState.NVarRefNo = main.NVarRefNo;
  // The + 1 is for entry 0: with 5 references, 6 entries are copied.
  BaseState.VarRefNo.assign(main.VarRefNo.begin(), main.VarRefNo.begin() + main.NVarRefNo + 1);
  BaseState.NEqns = main.NEqns;
  BaseState.InUse.assign(main.NAlphaVar + 1, 0);
  for (std::int32_t i = 1; i <= main.NAlphaVar; ++i) {
    VariableRec& v = *main.Variable[main.AlphaVar[i]];
    BaseState.InUse[i] = v.InUse;
    // RestoreRunBaseState takes known values back from here, so HoldValue must stay untouched
    // while the runs go on.
    v.HoldValue = v.Value;
    v.showedWarning = false;
  }
  BaseState.Skip.clear();
  for (EquationRec* eqn = main.FirstEqnHndl; eqn; eqn = eqn->NextEqn)
    BaseState.Skip.push_back(eqn->Skip);
}

void RestoreRunBaseState() {
  if (ErrorState > 0) return;
  ModelRaisedError = false;
  BlockRec& main = *MainBlock;
  main.NVarRefNo = BaseState.NVarRefNo;
  // Entries beyond the saved ones keep old numbers; NVarRefNo, restored with the list, keeps them
  // out of use.
  std::copy(BaseState.VarRefNo.begin(), BaseState.VarRefNo.end(), main.VarRefNo.begin());
  main.NEqns = BaseState.NEqns;
  for (std::int32_t i = 1;
       i <= main.NAlphaVar && i < static_cast<std::int32_t>(BaseState.InUse.size()); ++i) {
    VariableRec& v = *main.Variable[main.AlphaVar[i]];
    v.InUse = BaseState.InUse[i];
    // Variables that are not known get only their InUse back; their Value is still that of the run
    // before.
    if (v.InUse == KnownInUse) v.Value = v.HoldValue;
  }
  size_t index = 0;
  for (EquationRec* eqn = main.FirstEqnHndl; eqn; eqn = eqn->NextEqn, ++index) {
    eqn->CountUse = eqn->IterationNo = 0;
    if (index < BaseState.Skip.size()) eqn->Skip = BaseState.Skip[index];
    for (IntegralTerm* term = eqn->FirstIntegral; term; term = term->Next) {
      // A table-form integral adds up from row to row, so its sums must outlive the run; the other
      // integrals start again from 0 in each run.
      if (term->TableForm) continue;
      term->Sum = term->FPrev = term->Dx = 0;
      term->Steps = term->Calls = term->StepsSinceCheck = 0;
    }
  }
  if (MaxCallsDirectiveUsed)
    for (std::int32_t f = 1;
         f <= NUserFunctions && f < static_cast<std::int32_t>(UserFunctions.size()); ++f)
      if (UserFunctions[f]) UserFunctions[f]->CallCount = 0;
}

// Decides whether one partition into blocks can serve the remaining runs. Holding Ctrl forces a
// new partition for each.
void CheckInputPattern() {
  RepartitionNextRun = CtrlKeyDown();
  TableForm* table = ParametricRunTable();
  if (!table || RepartitionNextRun) return;
  for (const TDataLink* link = table->FirstDataLink; link; link = link->Next) {
    const auto& entered = link->TableConst;
    for (std::int32_t r = FirstRun + 1;
         r <= LastRun && r < static_cast<std::int32_t>(entered.size()); ++r)
      if (entered[r] != entered[FirstRun]) RepartitionNextRun = true;
  }
}

void PrepareTableIntegrals() {
  ForEachTableIntegral([](EquationRec& eqn, IntegralTerm& term) {
    // The walk cannot be broken off, so the remaining terms are passed over here and the first
    // error stays.
    if (ErrorState > 0) return;
    // A sum carried across rows cannot be combined with equations that are set up again for each
    // run.
    if (RecompileEachRun) {
      SetError(ErrTableIntegralRecompiled);
      CurrentBlock->LastEqnHndl = &eqn;
      return;
    }
    // FindParametricColumn reports this equation when the variable has no column.
    CurrentEquation = &eqn;
    term.Column = FindParametricColumn(term.VarNo);
    // SolveTableRuns calls this again at the start of each animation pass, so the integrals begin
    // at 0 there too.
    term.Sum = term.FPrev = term.FCur = term.Dx = term.XPrev = 0;
    term.Steps = term.Calls = term.StepsSinceCheck = 0;
  });
}

// Called after failed runs as well as solved ones.
void AdvanceRunIntegrals() {
  BlockRec* kept = CurrentBlock;
  CurrentBlock = MainBlock;
  ForEachTableIntegral([](EquationRec&, IntegralTerm& term) { AdvanceIntegralTerm(term); });
  CurrentBlock = kept;
  KeepIntegralRunCopy();
}

void SaveAllGuesses() {
  for (BlockRec* block : BlockList) {
    if (!block) continue;
    // Kept by alphabetical position, which a new set-up may change; this is why SetUpRunAgain
    // restores the guesses before it and saves them again after it.
    block->HoldGuesses.assign(block->NAlphaVar + 1, 0);
    for (std::int32_t i = 1; i <= block->NAlphaVar; ++i)
      block->HoldGuesses[i] = block->Variable[block->AlphaVar[i]]->Guess;
    // Derived from the number of variables without entry 0: 4 variables give 40, though the vector
    // holds 5 entries.
    block->SizeHoldGuesses = 10 * block->NAlphaVar;
  }
}

void RestoreAllGuesses() {
  for (BlockRec* block : BlockList) {
    // An empty list means nothing is saved; as the list is cleared below, a second call changes
    // nothing.
    if (!block || block->HoldGuesses.empty()) continue;
    for (std::int32_t i = 1;
         i <= block->NAlphaVar && i < static_cast<std::int32_t>(block->HoldGuesses.size()); ++i)
      block->Variable[block->AlphaVar[i]]->Guess = block->HoldGuesses[i];
    block->HoldGuesses.clear();
    block->SizeHoldGuesses = 0;
  }
}

// Lets each solved run start the next one close to its solution. The change lasts for the table
// only, because SolveTableRuns ends with RestoreAllGuesses.
void UpdateGuessesFromValues() {
  for (BlockRec* block : BlockList) {
    if (!block) continue;
    for (std::int32_t i = 1; i <= block->NAlphaVar; ++i) {
      VariableRec& v = *block->Variable[block->AlphaVar[i]];
      // An integration variable's guess is its integral's lower limit, where
      // every run's stepping starts; its value is the upper limit.
      if (v.Value == UnsetValue || block->IsIntegrationVariable(block->AlphaVar[i])) continue;
      v.Guess = v.Value;
      if (v.Guess < v.Lower) v.Guess = v.Lower;
      // With limits 0 and 10, a value of 12 gives 10 and -3 gives 0. The negated test also catches
      // a NaN, which fails every comparison and so becomes Upper.
      if (!(v.Guess <= v.Upper)) v.Guess = v.Upper;
    }
  }
}

}  // namespace zol
