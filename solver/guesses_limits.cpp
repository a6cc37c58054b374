/*
 * Keeps variables within their limits around a solve: guesses are checked beforehand, trial values
 * are pulled back during it, and afterwards the equations are searched for one whose residual
 * stayed too large. Variable numbers are looked up in the global CurrentBlock, so the routines
 * that walk BlockList must switch it from block to block. A limit given by another variable is
 * written into Lower or Upper before it is compared. Failures are passed on through ErrorState.
 */
#include "solver/guesses_limits.h"

#include <cmath>
#include <cstdlib>

#include "core/alerts.h"
#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/program_flags.h"
#include "core/settings.h"
#include "core/sounds.h"
#include "core/user_interface.h"
#include "core/user_interrupt.h"
#include "core/variable_services.h"
#include "core/windows/debug_window.h"
#include "core/windows/warnings_window.h"
#include "solver/solver_state.h"

namespace zol {

namespace {

constexpr int GuessWarningHelpContext = 35;
// Survives rounding only beside a limit at or extremely near 0: a value below a lower limit of 0
// becomes 1E-100, not 0.
constexpr Extended LimitOffset = 1E-100L;

// Numbers run from 1 to NVars; 0, which means no linked variable, gives null just like a number
// out of range.
VariableRec* BlockVariable(int varNo) {
  if (varNo < 1 || varNo > CurrentBlock->NVars) return nullptr;
  return CurrentBlock->Variable[varNo];
}

// The value of the variable that gives a limit; -9999 there means no limit.
Extended LinkedLimit(int varNo, Extended noLimit) {
  const VariableRec* link = BlockVariable(varNo);
  if (!link || link->Value == UnsetGuess) return noLimit;
  return link->Value;
}

}  // namespace

// For "@3\PUMP.X" the slash is at 2, the name after the last dot is X and the index is 3, giving
// "X in module " and the name of BlockList[3]. An index outside the list leaves the block name
// empty.
std::string VariableDisplayName(const VariableRec& var) {
  if (var.Name.empty() || var.Name[0] != '@') return var.Name;
  const size_t slash = var.Name.find('\\');
  if (slash == std::string::npos) return var.Name;
  std::string name = var.Name.substr(slash + 1);
  const size_t dot = name.rfind('.');
  if (dot != std::string::npos) name = name.substr(dot + 1);
  const int index = std::atoi(var.Name.substr(1, slash - 1).c_str());
  std::string blockName;
  if (index >= 0 && index < static_cast<int>(BlockList.size())) blockName = BlockList[index]->Name;
  return name + " in module " + blockName;
}

bool ClampVariableValue(int varNo) {
  VariableRec* var = BlockVariable(varNo);
  if (!var || var->Value == UnsetGuess) return false;
  if (var->Value < var->Lower) {
    var->Value = var->Lower;
  } else if (var->Value > var->Upper) {
    var->Value = var->Upper;
  }
  return true;
}

void CheckGuessLimits(int varNo, bool copyGuess) {
  VariableRec* var = BlockVariable(varNo);
  if (!CurrentBlock->inUse || !var || var->isStringVar) return;
  // The variable giving the limit is first clamped to its own stored limits, so this check can
  // change that variable's value too. An unset one opens the limit to infinity.
  if (BlockVariable(var->LowerVarNo)) {
    var->Lower = ClampVariableValue(var->LowerVarNo) ? CurrentBlock->Var(var->LowerVarNo)->Value
                                                     : -InfinityValue;
  }
  if (BlockVariable(var->UpperVarNo)) {
    var->Upper = ClampVariableValue(var->UpperVarNo) ? CurrentBlock->Var(var->UpperVarNo)->Value
                                                     : InfinityValue;
  }
  // A guess taken from another variable is copied into the value even when the caller passed
  // copyGuess as false.
  if (BlockVariable(var->GuessVarNo) && ClampVariableValue(var->GuessVarNo)) {
    var->Guess = CurrentBlock->Var(var->GuessVarNo)->Value;
    copyGuess = true;
  }
  if (copyGuess && var->Guess != UnsetGuess) var->Value = var->Guess;

  // Limits taken from a Module's variables may cross while the Module's
  // inputs are not yet known; only fixed limits, or the main block's, are wrong.
  const bool fixedLimits = var->LowerVarNo + var->UpperVarNo == 0;
  if (var->Lower > var->Upper && (fixedLimits || CurrentBlock->IsMain())) {
    SetError(ErrLowerBoundNotBelowUpper, VariableDisplayName(*var));
  } else if (var->Guess < var->Lower || var->Guess > var->Upper) {
    SetErrorArg(1, VariableDisplayName(*var));
    SetErrorArg(2, ValueToText(var->DisplayF, var->Value));
    SetErrorArg(3, ValueToText(var->DisplayF, var->Lower));
    SetErrorArg(4, ValueToText(var->DisplayF, var->Upper));
    ErrorHelpContext = GuessWarningHelpContext;
    WindowOf<WarningsWindow>().AddWarning(GetMessageText(WarnGuessOutsideLimits));
    var->Guess = var->Guess < var->Lower ? var->Lower : var->Upper;
  }
}

void CheckAllGuessLimits() {
  BlockRec* const current = CurrentBlock;
  for (BlockRec* block : BlockList) {
    // Breaking out, rather than returning, lets the first error stop the walk and still restores
    // CurrentBlock below.
    if (ErrorState > 0) break;
    if (!block->inUse) continue;
    CurrentBlock = block;
    for (int k = 1; k <= block->NVarRefNo && ErrorState <= 0; ++k) {
      CheckGuessLimits(block->VarRefNo[k], true);
    }
  }
  CurrentBlock = current;
}

void ClampToLimits(int varNo, Extended& x, bool& moved) {
  moved = false;
  VariableRec* var = BlockVariable(varNo);
  if (!var) {
    PlaySoundNumber(FormatInfo.Sounds[5]);
    return;
  }
  if (var->isStringVar) return;
  // The linked value may change between trials, so the limit is read afresh each time, here
  // without clamping the linked variable first.
  if (var->LowerVarNo > 0) var->Lower = LinkedLimit(var->LowerVarNo, -InfinityValue);
  if (var->UpperVarNo > 0) var->Upper = LinkedLimit(var->UpperVarNo, InfinityValue);
  // The offset is lost in rounding for limits of ordinary size, so a clamped
  // value equals the limit.
  if (x < var->Lower) {
    x = var->Lower + LimitOffset;
    moved = true;
  } else if (x > var->Upper) {
    x = var->Upper - LimitOffset;
    moved = true;
  } else if (var->Lower == var->Upper) {
    // With both limits at 5, a trial of 7 is moved to 5 without an error; a trial of exactly 5
    // reaches this branch and sets it.
    SetError(ErrLowerBoundNotBelowUpper, var->Name);
  }
  RecordTraceValue(varNo);
}

void CheckConstrainedEquations(bool quiet) {
  BlockRec* const current = CurrentBlock;
  for (BlockRec* block : BlockList) {
    const bool checked = block->IsMain() || (block->isSubProgram && block->inUse &&
                                             block->CallNo > 0 && !block->isPrivate);
    if (!checked) continue;
    CurrentBlock = block;
    for (EquationRec* eqn = block->FirstEqnHndl; eqn && !InterruptRequested; eqn = eqn->NextEqn) {
      block->LastEqnHndl = eqn;
      // The absolute test spares equations whose terms are nearly 0, where a tiny residual is
      // relatively large: with ResidTol 1E-6, Res must also exceed 1E-9 in size.
      const bool constrained = std::fabs(eqn->RelRes) > StopCriteria.ResidTol &&
                               eqn->Res != UnsetValue &&
                               std::fabs(eqn->Res) > StopCriteria.ResidTol / 1000;
      if (!constrained) continue;
      ErrorState = ErrConstrained;
      // The caller gets ErrorState still set and CurrentBlock on the block that holds the failing
      // equation.
      if (quiet) return;
      if (DistributableMode) {
        ShowAlert(GetMessageText(ErrConstrained), AlertError, true);
      } else {
        const std::string text =
            GetMessageText(ErrConstrained) + GetMessageText(MsgMoreInformation);
        if (ShowAlert(text, AlertErrorYesNo, true) == mrYes) {
          OpenDebugWindow().ShowConstrainedEquations(*block);
        }
      }
      SolutionValid = false;
      ErrorState = 0;
      ErrorHelpContext = 0;
      CurrentBlock = current;
      return;
    }
  }
  CurrentBlock = current;
}

}  // namespace zol
