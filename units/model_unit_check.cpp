/*
 * Runs the unit check along the equation chains of the user routines first and of the blocks
 * second, and reports the problems as findings or as a yes or no. The passes share the verdict
 * stored in each equation's UnitsOK: CheckModelUnits starts from equations still marked
 * UnitsNotChecked, so ClearUnitsCheck has to come before it when a full check is wanted, while
 * HasUnitErrors checks again whatever is stored. CurrentBlock is switched for each block's
 * equations and put back afterwards.
 */
#include "units/model_unit_check.h"

#include <algorithm>

#include "core/error_state.h"
#include "core/model.h"
#include "core/model_status.h"
#include "core/settings.h"
#include "core/text_helpers.h"
#include "units/equation_unit_check.h"

namespace zol {

namespace {

constexpr int MaxAutoSetEntries = 5;
constexpr size_t AutoSetTextCapacity = 120;

bool RoutineIsChecked(const UserFunctionRec* routine) {
  return routine && routine->Used && !routine->FromLibrary;
}

// The main program always; another block when it is called, in use, from no
// library, without an error and not appended to the main program.
bool BlockIsChecked(const BlockRec* block, size_t index) {
  // Tested before the index, so a missing main program is passed over too and callers may use the
  // block once this returns true.
  if (!block) return false;
  if (index == 0) return true;
  return (block->NCalls > 0 || block->CallNo > 0) && !block->isExternal && !block->HasError &&
         block->inUse && !block->AppendtoMain;
}

// Checks the chain's unchecked equations (all of them with again) and adds
// the problems to findings; returns their count.
int CheckChain(EquationRec* first, std::int32_t routineNo, bool again,
               std::vector<UnitFinding>& findings) {
  int count = 0;
  for (EquationRec* eqn = first; eqn; eqn = eqn->NextEqn) {
    std::string text;
    // With again, only verdict 0 is left alone: equations with a problem and those the check could
    // not follow are both tried once more.
    if (eqn->UnitsOK == UnitsNotChecked || (again && eqn->UnitsOK != 0))
      text = RecordEquationUnits(*eqn, 0, routineNo, false);
    if (eqn->UnitsOK > 0) {
      findings.push_back({eqn, text});
      ++count;
    }
  }
  return count;
}

// Without local values shown, a Module's equations (their text holds "@")
// report nothing in the main program: their state becomes 0.
int DropModuleFindings(std::vector<UnitFinding>& findings, size_t from) {
  const auto module = [](const UnitFinding& finding) {
    if (!Contains(finding.Equation->PEqn, "@")) return false;
    finding.Equation->UnitsOK = 0;
    return true;
  };
  // The search starts at from, which spares the findings of the user routines; the verdict 0 set
  // by the predicate also keeps a second pass from checking these equations again.
  const auto kept = std::remove_if(findings.begin() + from, findings.end(), module);
  const int dropped = static_cast<int>(findings.end() - kept);
  findings.erase(kept, findings.end());
  return dropped;
}

int CheckBlocks(bool again, std::vector<UnitFinding>& findings) {
  int count = 0;
  BlockRec* const held = CurrentBlock;
  for (size_t b = 0; b < BlockList.size(); ++b) {
    if (!BlockIsChecked(BlockList[b], b)) continue;
    if (b > 0 && !FormatInfo.ShowLocal) continue;  // SubPrograms show no values then
    // The check looks up variables by number and name in CurrentBlock, so it must be the block
    // that owns the chain.
    CurrentBlock = BlockList[b];
    const size_t from = findings.size();
    count += CheckChain(BlockList[b]->FirstEqnHndl, 0, again, findings);
    // Keeps count equal to the findings really added, so that Module problems alone do not start a
    // second pass.
    if (b == 0 && !FormatInfo.ShowLocal) count -= DropModuleFindings(findings, from);
  }
  CurrentBlock = held;
  return count;
}

void AddEntry(std::string& list, int& count, const std::string& entry) {
  if (count >= MaxAutoSetEntries) return;
  list += entry + " ";
  ++count;
}

}  // namespace

void ClearUnitsCheck() {
  for (std::int32_t n = 1; n <= NUserFunctions && n <= MaxUserFunctions; ++n) {
    if (!UserFunctions[n]) continue;
    for (EquationRec* eqn = UserFunctions[n]->FirstEqnHndl; eqn; eqn = eqn->NextEqn)
      eqn->UnitsOK = UnitsNotChecked;
  }
  for (BlockRec* block : BlockList) {
    if (!block) continue;
    for (EquationRec* eqn = block->FirstEqnHndl; eqn; eqn = eqn->NextEqn)
      eqn->UnitsOK = UnitsNotChecked;
  }
}

std::vector<UnitFinding> CheckModelUnits() {
  std::vector<UnitFinding> findings;
  for (std::int32_t n = 1; n <= NUserFunctions && n <= MaxUserFunctions; ++n) {
    if (RoutineIsChecked(UserFunctions[n]))
      CheckChain(UserFunctions[n]->FirstEqnHndl, n, false, findings);
  }
  const size_t routineFindings = findings.size();
  // Units set automatically by a later equation may settle an earlier
  // finding: the blocks' findings are checked once more.
  if (CheckBlocks(false, findings) > 0) {
    // Cuts off the blocks' findings only, since the second pass adds them anew: with 2 routine
    // findings and 3 block findings the list shrinks to 2 before CheckBlocks appends what remains.
    findings.resize(routineFindings);
    CheckBlocks(true, findings);
  }
  return findings;
}

// The unit warnings follow a successful solve with automatic checking on.
static bool UnitWarningsApply(bool solved) {
  // The MainBlock test lets HasAutoSetUnits read MainBlock->doComplex right after this call.
  return FormatInfo.AutoCheckUnits && ErrorState <= 0 && solved && MainBlock;
}

bool HasUnitErrors(bool solved) {
  if (!UnitWarningsApply(solved)) return false;
  bool found = false;
  for (std::int32_t n = 1; n <= NUserFunctions && n <= MaxUserFunctions && !found; ++n) {
    if (!UserFunctions[n] || !UserFunctions[n]->Used) continue;
    // No test of found here: the routine's remaining equations still get their verdicts, and only
    // the outer loop stops.
    for (EquationRec* eqn = UserFunctions[n]->FirstEqnHndl; eqn; eqn = eqn->NextEqn) {
      RecordEquationUnits(*eqn, 0, n, false);
      if (eqn->UnitsOK > 0) found = true;
    }
  }
  BlockRec* const held = CurrentBlock;
  for (size_t b = 0; b < BlockList.size() && !found; ++b) {
    if (!BlockIsChecked(BlockList[b], b)) continue;
    CurrentBlock = BlockList[b];
    for (EquationRec* eqn = BlockList[b]->FirstEqnHndl; eqn && !found; eqn = eqn->NextEqn) {
      RecordEquationUnits(*eqn, 0, 0, false);
      found = eqn->UnitsOK > 0;
    }
  }
  CurrentBlock = held;
  return found;
}

std::string HasAutoSetUnits(bool solved) {
  if (!UnitWarningsApply(solved) || MainBlock->doComplex) return {};
  std::string list;
  int count = 0;
  for (std::int32_t n = 1; n <= NUserFunctions && n <= MaxUserFunctions; ++n) {
    const UserFunctionRec* routine = UserFunctions[n];
    if (!routine || !routine->Used) continue;
    for (const ParRec* par = routine->FirstParHndl; par; par = par->next)
      if (par->AutoSetUnits) AddEntry(list, count, routine->Name + ":" + par->Name);
  }
  for (size_t b = 0; b < BlockList.size(); ++b) {
    const BlockRec* block = BlockList[b];
    if (!BlockIsChecked(block, b)) continue;
    // AlphaVar is read from index 1, and its entries are indexes into Variable, checked for range
    // before use.
    for (SmallInt k = 1; k <= block->NAlphaVar && k < static_cast<SmallInt>(block->AlphaVar.size());
         ++k) {
      const SmallInt n = block->AlphaVar[k];
      if (n < 1 || n >= static_cast<SmallInt>(block->Variable.size()) || !block->Variable[n])
        continue;
      const VariableRec& var = *block->Variable[n];
      if (!var.AutoSetUnits || (!var.Name.empty() && var.Name[0] == '@')) continue;
      AddEntry(list, count, b == 0 ? var.Name : block->Name + ":" + var.Name);
    }
  }
  if (count == 0) return {};
  // The limit covers the whole text: the opening words take 21 characters, leaving 99 for the
  // entries, so long names can be cut short.
  return ("Check the units for: " + list).substr(0, AutoSetTextCapacity);
}

}  // namespace zol
