/*
 * Keeps a selection of calculated and measured variables in shared 1-based arrays, offers and
 * accepts it, and propagates uncertainty for the single solution or for the table run just solved.
 * ChooseUncertaintyVariables has to accept a choice first, because both propagation functions find
 * their variables, sources and derivative rows through it. Both call ProbeMeasured, which fills
 * one column of UncertaintyDerivatives for a measured variable, and both then sum squares of
 * derivative times uncertainty. HoldValue carries the base solution across the probing. Failures
 * travel in ErrorState: the single path reports them itself, the run path leaves them to its
 * caller.
 */
#include "compiler/uncertainty_propagation.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "compiler/table_run.h"
#include "core/alerts.h"
#include "core/error_state.h"
#include "core/global_reset.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/model.h"
#include "core/model_status.h"
#include "core/number_text.h"
#include "core/program_flags.h"
#include "core/progress_window.h"
#include "core/report_error.h"
#include "core/table_columns.h"
#include "core/ticks.h"
#include "core/user_interface.h"
#include "solver/blocking.h"
#include "solver/guesses_limits.h"
#include "solver/integral_steps.h"
#include "solver/newton_solver.h"
#include "solver/single_unknown.h"
#include "solver/sparse_structure.h"
#include "solver/uncertainty_of.h"
#include "tables/table_form.h"
#include "tables/table_store.h"

namespace zol {

std::int32_t UncertaintyCalcCount = 0;
std::array<SmallInt, MaxUncertCalcVars + 1> UncertaintyCalcVars{};
std::int32_t UncertaintyMeasCount = 0;
std::array<std::int32_t, MaxUncertVars + 1> UncertaintyMeasVars{};
std::array<SmallInt, MaxUncertVars + 1> UncertaintySourceVars{};
std::vector<std::array<Extended, MaxUncertVars + 1>> UncertaintyDerivatives;
std::int32_t UncertaintyDialogHeight = 0;

namespace {

constexpr int HelpSingleUncertainty = 203;
constexpr int HelpTableUncertainty = 204;
// A source variable that gives no uncertainty in a run.
constexpr Extended NoSourceValue = -9999;
const char* const DerivativesCaption = "Calculating Partial Derivatives";

// A measured variable was marked as fixed by an equation of its own: the
// single-unknown pass runs again before the propagation.
bool MeasuredWasRed = false;

// The derivative rows are released, not zeroed, so the table is empty until SizeDerivativeRows
// runs again.
void ResetUncertaintySelection() {
  UncertaintyCalcCount = UncertaintyMeasCount = 0;
  UncertaintyCalcVars.fill(0);
  UncertaintyMeasVars.fill(0);
  UncertaintySourceVars.fill(0);
  UncertaintyDerivatives.clear();
  UncertaintyDialogHeight = 0;
  MeasuredWasRed = false;
}
ZOL_RESET_HOOK(ResetUncertaintySelection)
// A new or opened model starts without a selection.
ZOL_MODEL_RESET_HOOK(ResetUncertaintySelection)

VariableRec& MainVar(std::int32_t varNo) { return *MainBlock->Variable[varNo]; }

// A row of derivatives for each calculated variable chosen.  Made with the
// choice rather than at start: the whole table is large and most runs never
// propagate.
void SizeDerivativeRows() { UncertaintyDerivatives.resize(UncertaintyCalcCount + 1); }
// Variable numbers start at 1, so the 0 of an entry without a source fails here, as does a number
// beyond the block. Numbers taken from columns and sources pass this test before MainVar indexes
// with them.
bool IsMainVariable(std::int32_t varNo) { return varNo >= 1 && varNo <= MainBlock->NVars; }

TableForm* Parametric() { return TableWindows[ParametricKind]; }

// One cell for each run of the column, all starting as UnsetValue, so a run that has not been
// propagated shows no uncertainty.
void NewUncertData(TDataLink& link) { link.UncertData.assign(link.Data.size(), UnsetValue); }

// The first column of the variable, or null when there is no Parametric table or the variable has
// no column in it. A chosen variable need not have one, so callers test the result.
TDataLink* ColumnOf(std::int32_t varNo) {
  if (TableForm* table = Parametric())
    for (TDataLink* link = table->FirstDataLink; link; link = link->Next)
      if (link->VarNo == varNo) return link;
  return nullptr;
}

void ShowTooMany(int limit, const char* kind) {
  SetError(ErrTooManyUncertaintyVariables, std::to_string(limit), kind);
  ShowAlert(GetMessageText(ErrorState), AlertInformation, true);
}

// The run number indexes UncertData directly. A variable without a column, or a run outside its
// cells, is passed over without an error.
void StoreRunUncertainty(std::int32_t varNo, Extended u) {
  TDataLink* link = ColumnOf(varNo);
  if (link && TableRunNumber >= 0 &&
      TableRunNumber < static_cast<std::int32_t>(link->UncertData.size()))
    link->UncertData[TableRunNumber] = u;
}

// Solves the model at the present values of the measured variables.
void SolveOnce() {
  if (ProgressDlg) ProgressDlg->Caption = DerivativesCaption;
  CurrentBlock = MainBlock;
  SolveEquations();
}

// Entry 0 is a filler, so that entry i belongs to UncertaintyCalcVars[i] and to derivative row i.
std::vector<Extended> CalculatedValues() {
  std::vector<Extended> values(UncertaintyCalcCount + 1, 0);
  for (std::int32_t i = 1; i <= UncertaintyCalcCount; ++i)
    values[i] = MainVar(UncertaintyCalcVars[i]).Value;
  return values;
}

// A variable has a single HoldValue, so a second hold before the restore would overwrite the base
// solution. The propagations hold once, before their loops, and may then restore as often as they
// need.
void HoldAllValues() {
  for (std::int32_t n = 1; n <= MainBlock->NVars; ++n) MainVar(n).HoldValue = MainVar(n).Value;
}
void RestoreAllValues() {
  for (std::int32_t n = 1; n <= MainBlock->NVars; ++n) MainVar(n).Value = MainVar(n).HoldValue;
}

// One measured variable's two points: x moved by +h and -h, clipped to its
// limits.  derivative[i] gets the central difference of calculated variable
// i; false when a solve failed.  clipped tells whether a limit acted.
struct Probe {
  // The points really solved at, after clipping; their distance, not 2h, divides the difference.
  Extended xPlus = 0, xMinus = 0;
  bool clipped = false;
};

// Solves at x0 + h and then at x0 - h and writes column j of the derivatives. On success the
// measured variable is back at x0, but the other variables keep the values of the second solve, so
// the caller has to restore them.
bool ProbeMeasured(std::int32_t j, Extended x0, Extended h, bool stopWhenClipped, Probe& probe) {
  const std::int32_t varNo = UncertaintyMeasVars[j];
  VariableRec& v = MainVar(varNo);
  std::vector<Extended> plus, minus;
  for (int side : {1, -1}) {
    Extended x = x0 + side * h;
    bool moved = false;
    CurrentBlock = MainBlock;
    ClampToLimits(varNo, x, moved);
    if (ErrorState > 0) return false;
    if (moved) {
      probe.clipped = true;
      // A table run fails when a limit cuts the step short; the single solution goes on with the
      // shortened step.
      if (stopWhenClipped) {
        SetError(ErrUncertaintyCrossesBounds, v.Name);
        v.Value = x0;
        return false;
      }
    }
    v.Value = x;
    SolveOnce();
    if (ErrorState > 0) {
      v.Value = x0;
      return false;
    }
    (side > 0 ? probe.xPlus : probe.xMinus) = x;
    (side > 0 ? plus : minus) = CalculatedValues();
  }
  v.Value = x0;
  for (std::int32_t i = 1; i <= UncertaintyCalcCount; ++i) {
    // With x0 = 10, h = 0.5 and an upper limit of 10.2 the points are 10.2 and 9.5, and the
    // difference is divided by 0.7. Equal points would divide by zero, so they give a derivative
    // of 0.
    UncertaintyDerivatives[i][j] =
        probe.xPlus == probe.xMinus ? 0 : (plus[i] - minus[i]) / (probe.xPlus - probe.xMinus);
  }
  return true;
}

// The uncertainty of measured variable j in a table run: its own, the run's
// entered cell of its source variable, or that variable's value;
// NoSourceValue when none is to be had.
Extended RunUncertainty(std::int32_t j) {
  const VariableRec& v = MainVar(UncertaintyMeasVars[j]);
  const std::int32_t source = UncertaintySourceVars[j];
  if (!IsMainVariable(source)) return v.Uncertainty;
  const TDataLink* link = ColumnOf(source);
  const std::int32_t run = TableRunNumber;
  if (link && run >= 0 && run < static_cast<std::int32_t>(link->Data.size()) &&
      link->TableConst[run] && link->Data[run] != UnsetValue)
    return link->Data[run];
  // A source with InUse 0 has no value to lend; PropagateRunUncertainty turns the marker into an
  // error.
  return MainVar(source).InUse != 0 ? MainVar(source).Value : NoSourceValue;
}

void ReportAt(const EquationRec* eq) {
  if (ProgressDlg) UI().HideProgressWindow();
  ReportError(ErrorState, eq ? eq->SelBeg : 0, eq ? eq->SelEnd : 0, eq ? eq->LineNo : 0);
}

}  // namespace

// Of the selection itself only the measured count goes to 0. The calculated count and the arrays
// keep their contents until ChooseUncertaintyVariables overwrites them.
void ClearUncertaintyPos(bool table) {
  if (MainBlock)
    for (std::int32_t n = 1; n <= MainBlock->NVars; ++n)
      MainVar(n).UncertaintyPos = NotChosenForUncertainty;
  UncertaintyMeasCount = 0;
  if (!table || !Parametric()) return;
  for (TDataLink* link = Parametric()->FirstDataLink; link; link = link->Next) {
    // With no cells left, StoreRunUncertainty writes nothing to this column until NewUncertData
    // sizes it again.
    link->UncertData.clear();
    link->UncertaintyPos = NotChosenForUncertainty;
  }
}

void ClearUncertaintyMarks() {
  if (MainBlock)
    for (std::int32_t n = 1; n <= MainBlock->NVars; ++n) MainVar(n).UCXTra = 0;
}

// Builds the two lists of numbers first and the flags last, so that each flag stands at the index
// of its variable. Flags made before the measured list is sorted would belong to the wrong names.
UncertaintyCandidates ListUncertaintyCandidates(bool table) {
  UncertaintyCandidates lists;
  BlockRec& main = *MainBlock;
  CurrentBlock = MainBlock;
  // Chosen means listed in the current selection or marked with position 0, which
  // ChooseUncertaintyVariables gives to calculated variables.
  const auto inCalcList = [](std::int32_t varNo) {
    for (std::int32_t i = 1; i <= UncertaintyCalcCount; ++i)
      if (UncertaintyCalcVars[i] == varNo) return true;
    return MainVar(varNo).UncertaintyPos == 0;
  };
  const auto inMeasList = [](std::int32_t varNo) {
    for (std::int32_t j = 1; j <= UncertaintyMeasCount; ++j)
      if (UncertaintyMeasVars[j] == varNo) return true;
    return false;
  };
  // In a table a variable can come both from its column and from the AlphaVar loop; it is listed
  // once.
  const auto addMeasured = [&lists](std::int32_t varNo) {
    if (std::find(lists.Measured.begin(), lists.Measured.end(), varNo) == lists.Measured.end())
      lists.Measured.push_back(varNo);
  };
  if (table) {
    if (const TableForm* form = Parametric()) {
      for (const TDataLink* link = form->FirstDataLink; link; link = link->Next) {
        if (!IsMainVariable(link->VarNo) || MainVar(link->VarNo).isStringVar) continue;
        // A FirstRun outside the column counts as not entered, which puts the variable among the
        // calculated ones.
        const bool entered = FirstRun >= 0 &&
                             FirstRun < static_cast<std::int32_t>(link->TableConst.size()) &&
                             link->TableConst[FirstRun];
        if (entered) {
          addMeasured(link->VarNo);
        } else {
          lists.Calculated.push_back(link->VarNo);
        }
      }
    }
  } else {
    SolveSingleUnknownEquations(false);
  }
  for (std::int32_t a = 1; a <= main.NAlphaVar; ++a) {
    const std::int32_t varNo = main.AlphaVar[a];
    const VariableRec& v = MainVar(varNo);
    if (v.isStringVar) continue;
    if (table) {
      if (v.InUse == -1 || v.UCXTra == -2) addMeasured(varNo);
    } else {
      // This test and the next are exact opposites, so a variable that is not a string lands in
      // one list and never in both.
      if (v.InUse >= 0 && v.UCXTra != -2) lists.Calculated.push_back(varNo);
      if (v.InUse < 0 || v.UCXTra == -2) addMeasured(varNo);
    }
  }
  // The measured list is sorted by name.
  std::stable_sort(lists.Measured.begin(), lists.Measured.end(),
                   [](std::int32_t a, std::int32_t b) {
                     return UpperCase(MainVar(a).Name) < UpperCase(MainVar(b).Name);
                   });
  for (std::int32_t varNo : lists.Calculated) lists.CalculatedChosen.push_back(inCalcList(varNo));
  int chosen = 0;
  for (std::int32_t varNo : lists.Measured) {
    const VariableRec& v = MainVar(varNo);
    // In a table the earlier choice shows as a position above 0, and preselection stops at
    // MaxUncertVars so that it cannot by itself exceed what ChooseUncertaintyVariables takes.
    const bool pick =
        table ? v.UncertaintyPos > 0 && chosen < MaxUncertVars : v.InUse == -1 && inMeasList(varNo);
    chosen += pick ? 1 : 0;
    lists.MeasuredChosen.push_back(pick);
  }
  return lists;
}

// Any result but Accepted can leave the selection partly filled, so a propagation may follow only
// an accepted choice.
UncertaintyChoice ChooseUncertaintyVariables(const std::vector<std::int32_t>& calculated,
                                             const std::vector<std::int32_t>& measured, bool table,
                                             std::int32_t first, std::int32_t last) {
  ErrorState = 0;
  ClearUncertaintyPos(table);
  ErrorHelpContext = table ? HelpTableUncertainty : HelpSingleUncertainty;
  // Tested before copying, because the loop below writes to a fixed array without a bound of its
  // own.
  if (calculated.size() > static_cast<size_t>(MaxUncertCalcVars)) {
    ShowTooMany(MaxUncertCalcVars, "calculated");
    return UncertaintyChoice::TooMany;
  }
  UncertaintyCalcCount = 0;
  for (std::int32_t varNo : calculated) {
    UncertaintyCalcVars[++UncertaintyCalcCount] = static_cast<SmallInt>(varNo);
    // One field tells three states apart: 0 for calculated, 1 and up for the place among the
    // measured, and NotChosenForUncertainty for the rest.
    MainVar(varNo).UncertaintyPos = 0;
    if (TDataLink* link = table ? ColumnOf(varNo) : nullptr) {
      link->UncertaintyPos = 0;
      NewUncertData(*link);
    }
  }
  SizeDerivativeRows();
  if (measured.size() > static_cast<size_t>(MaxUncertVars)) {
    ShowTooMany(MaxUncertVars, "measured");
    return UncertaintyChoice::TooMany;
  }
  MeasuredWasRed = false;
  for (std::int32_t varNo : measured) {
    VariableRec& v = MainVar(varNo);
    UncertaintyMeasVars[++UncertaintyMeasCount] = varNo;
    // Any answer but Yes keeps the variable in the choice with its uncertainty unset, and the
    // question comes again for the next unset one.
    if (v.Uncertainty == UnsetValue &&
        ShowAlert(GetMessageText(MsgSetUncertainties), AlertInformationYesNo, true) == mrYes)
      return UncertaintyChoice::UncertaintiesWanted;
    v.UncertaintyPos = static_cast<SmallInt>(UncertaintyMeasCount);
    // The old mark has to be read here, before the next line replaces it.
    if (v.UCXTra == -1) MeasuredWasRed = true;
    v.UCXTra = 1;
  }
  if (!table) return UncertaintyChoice::Accepted;
  if (TableForm* form = Parametric()) {
    for (TDataLink* link = form->FirstDataLink; link; link = link->Next) {
      link->UncertaintyPos = IsMainVariable(link->VarNo) ? MainVar(link->VarNo).UncertaintyPos
                                                         : NotChosenForUncertainty;
      // NotChosenForUncertainty is negative, so this takes in the calculated columns (0) and the
      // measured ones (1 and up).
      if (link->UncertaintyPos >= 0) NewUncertData(*link);
    }
    form->ShowUncertainty = true;
  }
  // In a table of 10 runs, first 0 and last 20 become 1..10, while first 4 and last 2 become the
  // single run 4.
  FirstRun = std::max(first, 1);
  LastRun = std::min(std::max(last, FirstRun), TableNR[ParametricKind]);
  return UncertaintyChoice::Accepted;
}

void PropagateSingleUncertainty() {
  SizeDerivativeRows();
  CurrentBlock = MainBlock;
  if (MeasuredWasRed) SolveSingleUnknownEquations(false);
  // Each step is skipped once an error stands, so the first error is the one reported.
  if (ErrorState <= 0) CheckAllGuessLimits();
  if (ErrorState <= 0) BlockEquations(nullptr);
  CurrentBlock = MainBlock;
  if (ErrorState > 0) {
    ReportAt(nullptr);
    return;
  }
  OpenProgressWindow();
  if (ProgressDlg) ProgressDlg->ShowIt = true;
  TableRunNumber = 0;
  SolveEquations();
  if (ErrorState > 0) {
    ReportAt(CurrentBlock ? CurrentBlock->LastEqnHndl : nullptr);
    CloseProgressWindow();
    return;
  }
  SolveSucceeded = true;
  SolutionWindowHasValues = true;

  HoldAllValues();
  // Absolute uncertainties by measured variable, kept until the loop is over because the squares
  // are summed only when every derivative is known.
  std::vector<Extended> u(UncertaintyMeasCount + 1, 0);
  for (std::int32_t j = 1; j <= UncertaintyMeasCount && ErrorState <= 0; ++j) {
    // The base solution becomes the guess of all chosen variables, so the solves at the two nearby
    // points start close to their answers.
    for (std::int32_t i = 1; i <= UncertaintyCalcCount; ++i)
      MainVar(UncertaintyCalcVars[i]).Guess = MainVar(UncertaintyCalcVars[i]).Value;
    for (std::int32_t k = 1; k <= UncertaintyMeasCount; ++k)
      MainVar(UncertaintyMeasVars[k]).Guess = MainVar(UncertaintyMeasVars[k]).Value;
    VariableRec& v = MainVar(UncertaintyMeasVars[j]);
    const Extended x0 = v.Value;
    const std::int32_t source = UncertaintySourceVars[j];
    if (IsMainVariable(source)) {
      if (MainVar(source).InUse == 0) {
        SetErrorArg(1, MainVar(source).Name);
        ShowAlert(GetMessageText(ErrUncertaintyValueNotSet), AlertWarning, true);
        // With this set, the continue below ends the loop, since the loop condition tests
        // ErrorState.
        ErrorState = ErrUncertaintyValueNotSet;
        continue;
      }
      u[j] = MainVar(source).Value;
    } else {
      u[j] = v.Uncertainty;
    }
    // Left unset when asked for (712): nothing to probe with, nothing added.
    if (u[j] == UnsetValue) {
      u[j] = 0;
      for (std::int32_t i = 1; i <= UncertaintyCalcCount; ++i) UncertaintyDerivatives[i][j] = 0;
      continue;
    }
    // A relative 0.02 at x0 = 50 becomes 1, and the points are 50.5 and 49.5. A negative x0 makes
    // u negative, which swaps the two points but changes neither the quotient nor the square.
    if (v.RelativeUC) u[j] *= x0;
    Probe probe;
    if (!ProbeMeasured(j, x0, u[j] / 2, false, probe)) {
      ReportAt(CurrentBlock ? CurrentBlock->LastEqnHndl : nullptr);
      break;
    }
    // The next variable starts from the base solution.
    RestoreAllValues();
    // Limits or a zero uncertainty left no room to move. The derivative is 0, so the variable adds
    // nothing; the user is warned and the propagation goes on.
    if (probe.xPlus == probe.xMinus && UncertaintyCalcCount > 0) {
      SetErrorArg(1, v.Name);
      SetErrorArg(2, ValueToText(v.DisplayF, x0));
      ShowAlert(GetMessageText(WarnValueConstrained), AlertWarning, true);
    }
  }
  if (ErrorState <= 0) {
    for (std::int32_t i = 1; i <= UncertaintyCalcCount; ++i) {
      // Derivatives 2 and 1 with uncertainties 1.5 and 4 contribute 3 and 4, and the result is the
      // root of 9 + 16, which is 5.
      Extended squares = 0;
      for (std::int32_t j = 1; j <= UncertaintyMeasCount; ++j)
        squares += std::pow(UncertaintyDerivatives[i][j] * u[j], 2);
      VariableRec& c = MainVar(UncertaintyCalcVars[i]);
      c.Uncertainty = std::sqrt(squares);
      // The result is an absolute number, so a relative flag left from before would make it read
      // wrongly.
      c.RelativeUC = false;
    }
  }
  const int pending = ErrorState;
  RestoreAllValues();
  // Comes after the new uncertainties are stored and the base values are back, so that equations
  // depending on an uncertainty are solved with the new numbers.
  if (UncertaintyOfUsed && pending <= 0) SolveOnce();
  if (pending > 0) ErrorState = pending;
  CalcEndTime = TickCount();
  CloseProgressWindow();
  for (BlockRec* block : BlockList)
    if (block) FreeSparseStructure(block);
  DocumentSaved = false;
  ClearUncertaintyMarks();
}

// A measured variable without a source keeps the uncertainty it already has.
void LoadRunUncertainties() {
  for (std::int32_t j = 1; j <= UncertaintyMeasCount; ++j) {
    const std::int32_t source = UncertaintySourceVars[j];
    if (IsMainVariable(source) && IsMainVariable(UncertaintyMeasVars[j]))
      MainVar(UncertaintyMeasVars[j]).Uncertainty = MainVar(source).Value;
  }
}

// Expects the run to be solved, since the present values are taken as its base point. Squares are
// added up as each measured variable is probed, and the values are restored only after the loop.
void PropagateRunUncertainty() {
  SizeDerivativeRows();
  HoldAllValues();
  std::vector<Extended> squares(UncertaintyCalcCount + 1, 0);
  for (std::int32_t j = 1; j <= UncertaintyMeasCount; ++j) {
    VariableRec& v = MainVar(UncertaintyMeasVars[j]);
    const Extended x0 = v.Value;
    // A missing source fails before any point is solved with it.
    Extended uj = RunUncertainty(j);
    if (uj == NoSourceValue) {
      SetError(ErrUncertaintyValueMissing, MainVar(UncertaintySourceVars[j]).Name);
      break;
    }
    // Skipping adds nothing to the squares and leaves the run's cell of this measured variable
    // unwritten.
    if (uj == UnsetValue || v.Uncertainty == UnsetValue) {
      for (std::int32_t i = 1; i <= UncertaintyCalcCount; ++i) UncertaintyDerivatives[i][j] = 0;
      continue;
    }
    // The step comes from the variable's own Uncertainty field, which LoadRunUncertainties fills
    // from the source; the contribution to the squares uses uj.
    const Extended h = v.RelativeUC ? v.Uncertainty / 2 * x0 : v.Uncertainty / 2;
    Probe probe;
    if (!ProbeMeasured(j, x0, h, true, probe)) break;
    // Scaled only after the comparisons with NoSourceValue and UnsetValue, which a scaled number
    // would no longer match.
    if (v.RelativeUC) uj *= x0;
    for (std::int32_t i = 1; i <= UncertaintyCalcCount; ++i)
      if (UncertaintyDerivatives[i][j] != 0)
        squares[i] += std::pow(UncertaintyDerivatives[i][j] * uj, 2);
    StoreRunUncertainty(UncertaintyMeasVars[j], uj);
  }
  // In a failed run the calculated variables keep their earlier Uncertainty, and their cells for
  // the run are not written.
  if (ErrorState > 0) {
    RestoreAllValues();
    return;
  }
  for (std::int32_t i = 1; i <= UncertaintyCalcCount; ++i) {
    VariableRec& c = MainVar(UncertaintyCalcVars[i]);
    c.Uncertainty = std::sqrt(squares[i]);
    StoreRunUncertainty(UncertaintyCalcVars[i], c.Uncertainty);
  }
  RestoreAllValues();
  // The extra solve is spent only under these two conditions; otherwise restoring the held values
  // is enough.
  if (UncertaintyOfUsed || IntegrationVariableMoved) SolveOnce();
}

}  // namespace zol
