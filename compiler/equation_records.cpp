/*
 * Creates the records that hold compiled equations and appends to their arrays. NewEquationRec
 * takes a record with the same text from the reuse chain or makes an empty one, makes it
 * CurrentEquation and links it into the block, the routine or the detached chain. The constant and
 * string functions then write to CurrentEquation, so it must be set before they are called.
 * Variable numbers announced beforehand are matched with the constants as these are stored.
 * ForEachVariableReference walks the finished code and lets a caller change variable numbers in
 * place.
 */
#include "compiler/equation_records.h"

#include <algorithm>
#include <vector>

#include "compiler/code_arrays.h"
#include "compiler/compile_state.h"
#include "compiler/variables.h"
#include "core/equation_arena.h"
#include "core/code_elements.h"
#include "core/error_state.h"
#include "core/global_reset.h"
#include "core/memory.h"
#include "core/model_status.h"
#include "core/string_pool.h"

namespace zol {

namespace {
// The postfix elements followed by a variable number, and those followed
// by another index.
constexpr std::int32_t ImagVariableOperand = -12;
constexpr std::int32_t RoutineValueOperand = -3;
constexpr std::int32_t GotoLabelOperand = -4;
constexpr std::int32_t NamedConstantOperand = -7;
constexpr std::int32_t EndOfCode = -21;
}  // namespace

// Holds the result of the latest statement compiled on its own; the next one clears it.
EquationChain DetachedEquation;

static void ResetDetachedEquation() { DetachedEquation.clear(); }
ZOL_RESET_HOOK(ResetDetachedEquation)

namespace {

// The size fields count bytes, not entries: 50 bytes make room for 5 constants.
constexpr int ConstantBytes = 10;  // one 80-bit constant

// Takes the first equation of ReusableEquations with exactly this text out of
// the chain.
EquationRec* TakeReusableEquation(const std::string& text) {
  // The text must match exactly, case and blanks included. The record leaves the chain, but its
  // own NextEqn still points into it until NewEquationRec clears it.
  EquationRec* previous = nullptr;
  for (EquationRec* eqn = ReusableEquations; eqn; previous = eqn, eqn = eqn->NextEqn) {
    if (eqn->PEqn != text) continue;
    (previous ? previous->NextEqn : ReusableEquations) = eqn->NextEqn;
    return eqn;
  }
  return nullptr;
}

// Variable n as the equation's text spells it; empty when the text does not
// name it (a record copied into another block numbers its variables anew).
std::string SpellingIn(const EquationRec& eqn, std::int32_t n) {
  // Variable numbers start at 1; a number out of range or an empty place gives an empty spelling.
  if (n < 1 || n > CurrentBlock->NVars || !CurrentBlock->Variable[n]) return {};
  const std::string& ucName = CurrentBlock->Variable[n]->UCName;
  for (const std::string& spelling : eqn.VariableSpellings)
    if (UpperCase(CutName(spelling)) == ucName) return spelling;
  return {};
}

// A taken-over equation refers to its variables again in this compile, with
// the spelling of its text: the first reference names the variable.
void MarkTakenOverVariables(const EquationRec& eqn) {
  // Inside a routine no variable is marked. Only ResultAssigned is renewed, when the second code
  // element is 0.
  if (CurrentRoutine > 0) {
    if (eqn.NPols >= 2 && eqn.PolArray[1] == 0 && UserFunctions[CurrentRoutine])
      UserFunctions[CurrentRoutine]->ResultAssigned = true;
    return;
  }
  for (std::int32_t i = 0; i < eqn.NPols; ++i) {
    const std::int32_t e = eqn.PolArray[i];
    if (e == -21) break;
    // The element after -2 or -12 is a variable number; the extra step keeps it from being read as
    // an element itself.
    if ((e == -2 || e == -12) && i + 1 < eqn.NPols) {
      MarkVariableReferenced(eqn.PolArray[i + 1], SpellingIn(eqn, eqn.PolArray[i + 1]));
      ++i;
    }
  }
}

// A record fresh from MakeEquationRecord, default-initialised already.
void InitialiseEquation(EquationRec& eqn) {
  eqn.ConArraySize = 50;
  eqn.ConArray.assign(eqn.ConArraySize / ConstantBytes, 0);
  eqn.StrArraySize = 20;
  eqn.StrArray.assign(eqn.StrArraySize / CodeElementBytes, 0);
  // The units array must have at least as many entries as the constant array, because
  // AddEquationConstant tests only the latter before writing to both.
  eqn.ConUnitsArraySize = 20;
  eqn.ConUnitsArray.assign(eqn.ConUnitsArraySize / CodeElementBytes, 0);
  eqn.PolArraySize = 200;
  eqn.PolArray.assign(eqn.PolArraySize / CodeElementBytes, 0);
  eqn.Res = eqn.RelRes = UnsetValue;
  eqn.LHS = 0;
  // False only in a subprogram that is not the main block.
  eqn.OneUnknown = !(CurrentBlock != MainBlock && CurrentBlock->isSubProgram);
}

// Must run before LastEqnHndl moves on, since the old last record is the one that gets the link. A
// block without a last equation starts a chain, which hangs on the routine when one is being
// compiled and on the block otherwise.
void LinkEquation(EquationRec* eqn) {
  if (CompilingDetached) {
    DetachedEquation.clear();
    DetachedEquation = eqn;
    return;
  }
  if (CurrentBlock->LastEqnHndl) {
    CurrentBlock->LastEqnHndl->NextEqn = eqn;
  } else if (CurrentRoutine > 0 && UserFunctions[CurrentRoutine]) {
    UserFunctions[CurrentRoutine]->FirstEqnHndl = eqn;
  } else {
    CurrentBlock->FirstEqnHndl = eqn;
  }
}

}  // namespace

// Puts one "~" in front and cuts the result to 255 characters; a text already marked, or empty, is
// left alone. A marked record no longer equals its source text, so TakeReusableEquation passes it
// over.
void MarkEquationText(EquationRec* eqn) {
  if (!eqn || eqn->PEqn.empty() || eqn->PEqn[0] == '~') return;
  eqn->PEqn = ("~" + eqn->PEqn).substr(0, 255);
}

// True means the record came with its code from an earlier compile. False means a fresh, empty
// record, or that memory was refused, in which case CurrentEquation has not changed.
bool NewEquationRec(const std::string& text, std::int32_t line) {
  if (!AllocationAllowed()) {
    ReportOutOfMemory();
    return false;
  }
  // An unchanged equation is taken over whole, record and all.
  EquationRec* eqn = nullptr;
  if (!CompilingDetached && !RecompileAll) eqn = TakeReusableEquation(text);
  const bool takenOver = eqn != nullptr;
  if (takenOver) {
    CurrentEquation = eqn;
    MarkTakenOverVariables(*eqn);
    eqn->Skip = false;
  } else {
    eqn = MakeEquationRecord();
    CurrentEquation = eqn;
    InitialiseEquation(*eqn);
  }
  // A record taken over still carries the counts of its last use, so they are cleared for both
  // kinds.
  eqn->CountUse = eqn->CountUseWarning = eqn->IterationNo = eqn->DuplicateInd = 0;

  LinkEquation(eqn);
  eqn->LineNo = line;
  // Cuts a record taken over from its former neighbours; otherwise the block's chain would run on
  // into the reuse chain.
  eqn->NextEqn = nullptr;
  eqn->SelBeg = StatementSelBeg;
  eqn->SelEnd = StatementSelEnd;
  // Units are checked only when the setting is on and this exact text is not in the list of
  // unchecked equations.
  eqn->DoCheckUnits =
      CheckUnitsEnabled && std::find(UncheckedEquations.begin(), UncheckedEquations.end(), text) ==
                               UncheckedEquations.end();
  eqn->EHide = IncludedTextMode;
  // A detached record does not become the block's last equation, so the next ordinary one links
  // behind the right record.
  if (!CompilingDetached) CurrentBlock->LastEqnHndl = eqn;
  if (CurrentRoutine == 0 && CurrentModuleTag == 0) MainEquationsSeen = true;
  if (CurrentModuleTag > 0) CurrentBlock->ProcessedFirstEqn = true;
  return takenOver;
}

namespace {

// Encoded variable numbers written into the current statement's text, each
// recorded as a VariableNumberSlot when its constant is stored.
struct PendingSlot {
  Extended Value;
  std::int32_t Base;
};
std::vector<PendingSlot> PendingSlots;
// Used only for comparison and never followed, so it need not point to a live record.
const EquationRec* PendingEquation = nullptr;

void RecordPendingSlot(EquationRec& eqn, Extended value) {
  if (PendingEquation != &eqn) return;
  // Matched by value, first come first served. The entry is erased after use, so two equal numbers
  // claim two different constants in the order they were announced.
  const auto found = std::find_if(PendingSlots.begin(), PendingSlots.end(),
                                  [&](const PendingSlot& p) { return p.Value == value; });
  if (found == PendingSlots.end()) return;
  // NCons has not been raised yet and is the index this constant will get: with 3 constants
  // stored, the slot is 3.
  eqn.VariableNumberSlots.push_back({eqn.NCons, found->Base});
  PendingSlots.erase(found);
}

void ResetPendingSlots() {
  PendingSlots.clear();
  PendingEquation = nullptr;
}
ZOL_RESET_HOOK(ResetPendingSlots)

}  // namespace

// Call this after the equation's record exists and before its constant is stored. Entries left
// from another equation are dropped on the first call for a new one.
void ExpectVariableNumberConstant(Extended value, std::int32_t base) {
  if (!CurrentEquation) return;
  if (PendingEquation != CurrentEquation) PendingSlots.clear();
  PendingEquation = CurrentEquation;
  PendingSlots.push_back({value, base});
}

bool AddEquationConstant(const std::string& units, Extended value) {
  EquationRec& eqn = *CurrentEquation;
  RecordPendingSlot(eqn, value);
  // With the starting 50 bytes there is room for 5; the sixth constant finds 5 < 6 and grows the
  // array to 10 entries. The units array grows in the same step to stay parallel.
  if (eqn.ConArraySize / ConstantBytes < eqn.NCons + 1) {
    if (!AllocationAllowed()) {
      ReportOutOfMemory();
      return false;
    }
    eqn.ConArraySize += 50;
    eqn.ConArray.resize(eqn.ConArraySize / ConstantBytes, 0);
    eqn.ConUnitsArraySize += 20;
    eqn.ConUnitsArray.resize(eqn.ConUnitsArraySize / CodeElementBytes, 0);
  }
  eqn.ConArray[eqn.NCons] = value;
  // Id 0 stands for a constant without units.
  eqn.ConUnitsArray[eqn.NCons] = units.empty() ? 0 : InternString(units);
  eqn.NCons += 1;
  return true;
}

// Grows like the constants, 20 bytes at a time, and returns false without storing when memory is
// refused.
bool AddEquationString(std::int32_t id) {
  EquationRec& eqn = *CurrentEquation;
  if (eqn.StrArraySize / CodeElementBytes < eqn.NStrs + 1) {
    if (!AllocationAllowed()) {
      ReportOutOfMemory();
      return false;
    }
    eqn.StrArraySize += 20;
    eqn.StrArray.resize(eqn.StrArraySize / CodeElementBytes, 0);
  }
  eqn.StrArray[eqn.NStrs] = id;
  eqn.NStrs += 1;
  return true;
}

void StoreConstant(const std::string& units, Extended value) {
  // The code element goes out only once the constant is stored, so the code never refers to a
  // constant that is missing.
  if (AddEquationConstant(units, value)) EmitCode(-1);
}

void StoreStringConstant(std::int32_t id) {
  if (AddEquationString(id)) EmitCode(-5);
}

// visit gets a reference into PolArray, so it can renumber a variable in place. from is compared
// with the position of the variable number, not of the element before it.
void ForEachVariableReference(EquationRec& equation, std::int32_t from,
                              const std::function<void(std::int32_t& varNo)>& visit) {
  const auto length =
      std::min<std::int32_t>(equation.NPols, static_cast<std::int32_t>(equation.PolArray.size()));
  for (std::int32_t i = 0; i < length; ++i) {
    const std::int32_t element = equation.PolArray[i];
    if (element == EndOfCode) break;
    const bool variable = element == code::Variable || element == ImagVariableOperand;
    const bool indexed = variable || element == RoutineValueOperand ||
                         element == GotoLabelOperand || element == NamedConstantOperand;
    if (!indexed || i + 1 >= length) continue;
    // Every indexed element is stepped over together with its operand, visited or not. In -3, 2,
    // -12, 7, -21 the 2 is skipped, 7 is visited at position 3 if from allows it, and -21 ends the
    // walk.
    ++i;
    if (variable && i >= from) visit(equation.PolArray[i]);
  }
}

}  // namespace zol
