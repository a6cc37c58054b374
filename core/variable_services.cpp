/*
 * Looks after the data kept beside the equations: guesses and limits, automatic units, traces of
 * main variables, and the index of a routine's locals. Guess updates copy current values into
 * Guess, while the resets look up defaults by the variable's name. RemoveVarRef records a trace
 * value before it drops a reference, and RecordTraceValue finds the buffer through TraceIndex.
 * Much of this works on CurrentBlock or MainBlock, which must be set before the call.
 */
#include "core/variable_services.h"

#include <algorithm>
#include <cmath>

#include "core/error_state.h"
#include "core/global_reset.h"
#include "core/memory.h"
#include "core/settings.h"
#include "core/variable_lookup.h"

namespace zol {

std::int32_t TraceCount = 0;
std::int32_t TraceLength = 1000;
std::vector<std::int32_t> TraceVariables;
// TraceBuffers[i] belongs to TraceVariables[i]. Element 0 holds the next write position in its
// whole part and the main block's Block / 10000 in its fraction; the recorded values follow it.
std::vector<std::vector<Extended>> TraceBuffers;
bool InJacobian = false;

static void ResetVariableTraces() {
  TraceCount = 0;
  TraceLength = 1000;
  TraceVariables.clear();
  TraceBuffers.clear();
  InJacobian = false;
}
ZOL_RESET_HOOK(ResetVariableTraces)

namespace {

// A number outside 1..NVars stands for the whole block: with NVars 8, both 0 and 9 select every
// variable, 8 just the last.
bool AllVariables(const BlockRec& block, std::int32_t varNo) {
  return varNo < 1 || varNo > block.NVars;
}

template <typename Action>
void ForChosenVariables(BlockRec& block, std::int32_t varNo, Action action) {
  if (AllVariables(block, varNo)) {
    for (int v = 1; v <= block.NVars; ++v) action(*block.Variable[v]);
  } else {
    action(*block.Variable[varNo]);
  }
}

template <typename Action>
void ForShownBlocks(Action action) {
  for (BlockRec* block : BlockList) {
    if (!block->isExternal && block->inEqnWindow) action(*block);
  }
}

// A set Value becomes the Guess in blocks that keep their own values. Failing that, a variable
// whose Extra is a main variable number takes that variable's value, provided the block has CallNo
// 1 and CalledBy 0.
void UpdateBlockGuesses(BlockRec& block) {
  if (!block.inUse) return;
  const bool ownValues = block.Tag == 0 || block.isSubProgram;
  for (int v = 1; v <= block.NVars; ++v) {
    VariableRec& var = *block.Variable[v];
    const Extended remembered = var.Guess;
    if (ownValues && var.InUse != 0 && var.Value != LocalUnsetValue && var.Value != UnsetGuess) {
      var.Guess = var.Value;
    } else if (var.Extra >= 1 && var.Extra <= MainBlock->NVars && block.CallNo == 1 &&
               block.CalledBy == 0) {
      var.Guess = MainBlock->Variable[var.Extra]->Value;
    }
    // The main variable's value is copied without a check, so a guess within 1 of UnsetValue is
    // put back to the earlier one.
    if (std::fabs(var.Guess - UnsetValue) <= 1) var.Guess = remembered;
  }
}

// A value that is not set reads as -9999 from now on.
VariableRec* MainVariableWithMarkedValue(std::int32_t varNo) {
  if (varNo < 1 || varNo > MainBlock->NVars) return nullptr;
  VariableRec* var = MainBlock->Variable[varNo];
  if (var->Value == UnsetValue) var->Value = UnsetGuess;
  return var;
}

}  // namespace

void UpdateGuesses(int blockIndex) {
  if (blockIndex == -1) {
    for (BlockRec* block : BlockList) UpdateBlockGuesses(*block);
  } else if (blockIndex >= 0 && blockIndex < static_cast<int>(BlockList.size())) {
    UpdateBlockGuesses(*BlockList[blockIndex]);
  }
}

void AutoUpdateGuesses() {
  for (size_t i = 0; i < BlockList.size(); ++i) {
    if (BlockList[i]->AutoUpdateGuesses) UpdateGuesses(static_cast<int>(i));
  }
}

void ResetBlockGuesses(BlockRec& block, std::int32_t varNo) {
  ForChosenVariables(block, varNo,
                     [](VariableRec& var) { var.Guess = DefaultVarInfoFor(var.Name).Guess; });
}

void ResetBlockLimits(BlockRec& block, std::int32_t varNo) {
  ForChosenVariables(block, varNo, [](VariableRec& var) {
    const DefaultVarInfoRec& defaults = DefaultVarInfoFor(var.Name);
    var.Lower = defaults.Lower;
    var.Upper = defaults.Upper;
    var.LowerVarNo = var.UpperVarNo = 0;
  });
}

void ResetGuesses(std::int32_t varNo) {
  ForShownBlocks([varNo](BlockRec& block) { ResetBlockGuesses(block, varNo); });
}

void ResetLimits(std::int32_t varNo) {
  ForShownBlocks([varNo](BlockRec& block) { ResetBlockLimits(block, varNo); });
}

// Works from the highest number down, so the remaining variables keep their numbers. The hash
// entry must go first, because its removal reads the name through Variable; the extra element in
// the resize is the unused entry 0.
void RemoveMainVariablesAbove(std::int32_t count) {
  BlockRec& block = *MainBlock;
  while (block.NVars > count) {
    RemoveVariableFromHash(block, block.NVars);
    block.NVars -= 1;
    block.Variable.resize(block.NVars + 1);
  }
}

void RemoveVarRef(std::int32_t varNo) {
  BlockRec& block = *CurrentBlock;
  int found = 0;
  for (int k = block.NVarRefNo; k >= 1; --k) {
    if (block.VarRefNo[k] == varNo) {
      found = k;
      break;
    }
  }
  if (found == 0) return;
  if (TraceCount > 0 && CurrentBlock == MainBlock) RecordTraceValue(varNo);
  // Closes the gap and keeps InUse equal to each moved variable's position: with references 4, 7,
  // 9, removing 7 moves 9 to position 2 and sets its InUse to 2.
  for (int k = found; k < block.NVarRefNo; ++k) {
    block.VarRefNo[k] = block.VarRefNo[k + 1];
    block.Variable[block.VarRefNo[k]]->InUse = static_cast<SmallInt>(k);
  }
  block.NVarRefNo -= 1;
}

// Not a pure query: the helper rewrites UnsetValue to UnsetGuess in the variable, so one
// comparison covers both marks.
bool MainVariableHasValue(std::int32_t varNo) {
  const VariableRec* var = MainVariableWithMarkedValue(varNo);
  return var && var->Value != UnsetGuess;
}

bool MainVariableHasValueOrHeld(std::int32_t varNo) {
  const VariableRec* var = MainVariableWithMarkedValue(varNo);
  if (!var) return false;
  // HoldValue is not rewritten by the helper, so it is tested against both marks.
  return var->Value != UnsetGuess || (var->HoldValue != UnsetGuess && var->HoldValue != UnsetValue);
}

void ClearAutoSetUnits() {
  for (BlockRec* block : BlockList) {
    if (block->isExternal) continue;
    for (int v = 1; v <= block->NVars; ++v) {
      VariableRec& var = *block->Variable[v];
      if (!var.AutoSetUnits) continue;
      var.AutoSetUnits = false;
      var.Units.clear();
    }
  }
  for (UserFunctionRec* routine : UserFunctions) {
    if (!routine || routine->FromLibrary) continue;
    for (ParRec* par = routine->FirstParHndl; par; par = par->next) {
      if (!par->AutoSetUnits) continue;
      par->Units.clear();
      par->AutoSetUnits = false;
    }
  }
}

void PropagateArrayUnits(std::int32_t varNo, BlockRec& block, const std::string& newUnits,
                         bool autoFlag, const std::string& oldUnits) {
  const std::string units = CutName(newUnits);
  const std::string previous = CutName(oldUnits);
  if (!FormatInfo.DoAutoSetUnits || varNo < 1 || varNo > block.NVars) return;
  const std::string& name = block.Variable[varNo]->Name;
  if (name.find("[1]") == std::string::npos) return;
  // The prefix keeps the bracket, so "P[1]" gives "P[", which matches P[2] but not PA[2]. A name
  // such as "P[1,2]" has already returned above.
  const std::string prefix = UpperCase(name.substr(0, name.find('[') + 1));
  for (int k = 1; k <= block.NAlphaVar; ++k) {
    VariableRec& element = *block.Variable[block.AlphaVar[k]];
    if (element.UCName.compare(0, prefix.size(), prefix) != 0) continue;
    // With old units kPa and new units bar, an element that is empty, kPa or automatically set
    // becomes bar; one typed as psi stays.
    const bool typedByUser =
        !element.Units.empty() && element.Units != previous && !element.AutoSetUnits;
    if (typedByUser) continue;
    element.Units = units;
    element.AutoSetUnits = autoFlag;
  }
}

std::int32_t TraceIndex(std::int32_t varNo) {
  const auto found = std::find(TraceVariables.begin(), TraceVariables.end(), varNo);
  return found == TraceVariables.end()
             ? 0
             : static_cast<std::int32_t>(found - TraceVariables.begin()) + 1;
}

void RecordTraceValue(std::int32_t varNo) {
  if (TraceCount <= 0 || CurrentBlock != MainBlock || InJacobian) return;
  const std::int32_t index = TraceIndex(varNo);
  if (index <= 0 || index > static_cast<std::int32_t>(TraceBuffers.size())) return;
  std::vector<Extended>& buffer = TraceBuffers[index - 1];
  if (buffer.empty()) return;
  const auto p = static_cast<std::int32_t>(buffer[0]);
  if (p > TraceLength || p >= static_cast<std::int32_t>(buffer.size())) return;
  buffer[p] = MainBlock->Variable[varNo]->Value;
  // A value of block 12 stored at position 3 leaves 4.0012 here. The next call's cast drops the
  // fraction, which works while Block is below 10000.
  buffer[0] = p + 1 + MainBlock->Block / 10000.0L;
}

void ClearCallStack() { CallStack.clear(); }

// The index and hash hold pointers into the parameter list, so they must be rebuilt when that list
// changes. Both are emptied before the memory check, so a failure leaves no stale pointers, though
// NLocalIndex keeps its count.
void BuildFunctionVarIndex(std::int32_t routineNo) {
  if (routineNo < 1 || routineNo > MaxUserFunctions || !UserFunctions[routineNo]) return;
  UserFunctionRec& routine = *UserFunctions[routineNo];
  routine.LocalIndex.clear();
  routine.NLocalIndex = 0;
  for (ParRec* par = routine.FirstParHndl; par; par = par->next) ++routine.NLocalIndex;
  routine.LocalHash.clear();
  routine.LocalHashSize = 0;
  if (!AllocationAllowed()) {
    ReportOutOfMemory();
    return;
  }
  routine.LocalIndex.reserve(routine.NLocalIndex);
  // Four slots per local keep the probe runs short: 3 locals get 12 slots, plus the unused slot 0.
  // This must be set before LocalNameHashSlot is called below.
  routine.LocalHashSize = 4 * routine.NLocalIndex;
  routine.LocalHash.assign(routine.LocalHashSize + 1, nullptr);
  routine.HasCommon = false;
  for (ParRec* par = routine.FirstParHndl; par; par = par->next) {
    routine.LocalIndex.push_back(par);
    if (par->ParVarNo < 0) routine.HasCommon = true;
    const std::int32_t slot = LocalNameHashSlot(par->UCName, routineNo);
    // Slot 0 means no place: a single local gives 4 slots, under the minimum of 5, or the probe
    // ran past the end. The local is then in LocalIndex alone.
    if (slot > 0) routine.LocalHash[slot] = par;
  }
  if (!routine.HasCommon) routine.CommonList.clear();
}

void NewParRec(ParRec& par, std::int32_t routine, std::int32_t position, const std::string& name) {
  par = ParRec{};
  par.ParVarNo = position;
  par.Name = CutName(name);
  par.UCName = UpperCase(par.Name);
  par.inFuncNo = routine;
  // Searching from the second character keeps open - 1 valid; both "A$" and "A$[3]" count as
  // strings.
  const size_t open = par.Name.find('[', 1);
  if ((!par.Name.empty() && par.Name.back() == '$') ||
      (open != std::string::npos && par.Name[open - 1] == '$')) {
    par.IsStringVar = true;
    par.DisplayF.Style = StrVar;
  }
  const std::string routineName =
      routine >= 1 && routine <= MaxUserFunctions && UserFunctions[routine]
          ? UserFunctions[routine]->UCName
          : std::string();
  // The first entry with this name and either the routine's name or its number supplies the
  // settings, replacing the string display style set above. It is erased after copying, so each
  // entry serves one local.
  for (size_t i = 0; i < SavedLocalSettings.size(); ++i) {
    ParRec* saved = SavedLocalSettings[i];
    if (UpperCase(saved->Name) != par.UCName) continue;
    // The file holds the routine's name as typed.
    if (UpperCase(saved->UCName) != routineName && saved->inFuncNo != routine) continue;
    par.Units = saved->Units;
    par.DisplayF = saved->DisplayF;
    par.Show = saved->Show;
    par.SetUnits = !saved->Units.empty() || saved->SetUnits;
    SavedLocalSettings.erase(i);
    break;
  }
}

}  // namespace zol
