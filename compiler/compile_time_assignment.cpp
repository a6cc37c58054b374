// The steps after an equation's code is complete: the units a constant gives
// its variable, and equations of the form variable = constant, which are
// solved at once instead of being counted as equations.

#include <initializer_list>

#include "compiler/comments.h"
#include "compiler/compile_state.h"
#include "compiler/integral_arguments.h"
#include "compiler/postfix_code.h"
#include "core/charsets.h"
#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/model.h"
#include "core/string_pool.h"
#include "solver/single_unknown.h"
#include "core/string_pool.h"
#include "core/variable_services.h"
#include "info/constants.h"

namespace zol {

namespace {

constexpr std::int32_t SolvedEquationBlock = -32766;

// Stands for any element in a code pattern.
constexpr std::int32_t Any = -99;

// True when the code is exactly the pattern.
bool CodeIs(const EquationRec& eqn, std::initializer_list<std::int32_t> pattern) {
  // The lengths must agree, so a pattern never matches just the beginning of a longer equation.
  // Any stands for exactly one element: -2 12 -1 7 matches {-2, Any, -1, 7}, but -2 12 -1 10 7
  // does not.
  if (eqn.NPols != static_cast<std::int32_t>(pattern.size())) return false;
  std::int32_t i = 0;
  for (std::int32_t e : pattern) {
    if (e != Any && eqn.PolArray[i] != e) return false;
    ++i;
  }
  return true;
}

ParRec* LocalOfCurrentRoutine(std::int32_t parNo) {
  // Outside a routine, or with a number above MaxUserFunctions, there is no list to search and the
  // result is null.
  UserFunctionRec* routine = CurrentRoutine > 0 && CurrentRoutine <= MaxUserFunctions
                                 ? UserFunctions[CurrentRoutine]
                                 : nullptr;
  for (ParRec* par = routine ? routine->FirstParHndl.get() : nullptr; par; par = par->next) {
    if (par->ParVarNo == parNo) return par;
  }
  return nullptr;
}

// The left side of the statement as written, when it is a plain name.
bool LeftSideIsPlainName(const std::string& statement) {
  std::string left = statement.substr(0, statement.find('='));
  while (!left.empty() && (left.back() == ' ' || left.back() == ':')) left.pop_back();
  // For "T_1 := 5" the text before "=" has lost its blanks and colon at the end, which leaves
  // "T_1". A left side that is empty after this is no name.
  const size_t first = left.find_first_not_of(' ');
  if (first == std::string::npos) return false;
  return left.find_first_of(NameDelimiters, first) == std::string::npos;
}

void GiveLocalUnits(const EquationRec& eqn) {
  if (eqn.NPols < 2 || eqn.PolArray[0] != -3) return;
  ParRec* par = LocalOfCurrentRoutine(eqn.PolArray[1]);
  if (!par) return;
  // A units comment takes precedence over the units of a constant, but only on its own line and
  // for a plain name on the left. It is cleared once used, so a second statement on that line does
  // not get it too.
  if (!UnitsComment.empty() && eqn.LineNo == UnitsCommentLineNo && LeftSideIsPlainName(eqn.PEqn)) {
    par->Units = UnitsComment;
    par->AutoSetUnits = false;
    UnitsComment.clear();
  } else if (eqn.NPols == 5 && eqn.PolArray[2] == -7) {
    // The call is made for the units it writes into the local; the value it returns is not needed
    // here.
    ConstantValueInUnits(eqn.PolArray[3], par->Units);
  }
}

void GiveVariableUnits(std::int32_t n, const std::string& units) {
  // Empty units change nothing, so a constant without units does not wipe out units the variable
  // already has.
  if (n < 1 || n > CurrentBlock->NVars || units.empty()) return;
  VariableRec& var = *CurrentBlock->Variable[n];
  var.Units = units;
  var.AutoSetUnits = false;
}

void GiveBlockVariableUnits(const EquationRec& eqn) {
  if (eqn.NPols < 4 || eqn.PolArray[0] != -2) return;
  const std::int32_t n = eqn.PolArray[1];
  // Only the first constant's units are looked at; an entry of 0 means that it has none.
  const std::string constantUnits = eqn.NCons > 0 && eqn.ConUnitsArray[0] != 0
                                        ? GetPoolString(eqn.ConUnitsArray[0])
                                        : std::string();
  if (CodeIs(eqn, {-2, Any, -7, Any, 7})) {
    std::string units;
    ConstantValueInUnits(eqn.PolArray[3], units);
    GiveVariableUnits(n, units);
  } else if (CodeIs(eqn, {-2, Any, -1, 7}) || CodeIs(eqn, {-2, Any, -1, 10, 7})) {
    GiveVariableUnits(n, constantUnits);
  } else if (CurrentBlock->doComplex && eqn.NPols >= 5 && eqn.PolArray[2] == -12 &&
             eqn.PolArray[4] == -1) {
    // In complex mode the code starts with two variables, at elements 1 and 3, and both take the
    // units of the constant.
    GiveVariableUnits(n, constantUnits);
    GiveVariableUnits(eqn.PolArray[3], constantUnits);
  }
}

// A Module or Subprogram equation with one unknown is solved at once.
void SolveSingleUnknown(EquationRec& eqn) {
  const bool held = eqn.OneUnknown;
  // The flag is raised for the solver and put back when it finds no solution, so the equation then
  // goes on as it was.
  eqn.OneUnknown = true;
  std::int32_t counter = 0;
  bool solved = false;
  SolveEquationForUnknown(&eqn, solved, counter, false);
  if (ErrorState > 0) {
    // A failure here does not end the compile: the error is dropped and the equation gets another
    // try in the second pass.
    ErrorState = 0;
    NeedSecondPass = true;
  }
  if (!solved) eqn.OneUnknown = held;
}

}  // namespace

void RefreshLimitsFromVariables(std::int32_t n) {
  BlockRec& block = *CurrentBlock;
  if (n < 1 || n > block.NVars) return;
  VariableRec& var = *block.Variable[n];
  // A limit may be tied to another variable of the block. Its current value is copied, so the copy
  // must be refreshed when that variable changes; numbers outside 1 to NVars leave the limit
  // alone.
  if (var.LowerVarNo > 0 && var.LowerVarNo <= block.NVars)
    var.Lower = block.Variable[var.LowerVarNo]->Value;
  if (var.UpperVarNo > 0 && var.UpperVarNo <= block.NVars)
    var.Upper = block.Variable[var.UpperVarNo]->Value;
}

void AssignConstantAtCompile(Extended value) {
  EquationRec& eqn = *CurrentEquation;
  BlockRec& block = *CurrentBlock;
  // The caller has matched the code, so element 1 is the number of the variable on the left.
  // CurrentEquation must be set.
  const std::int32_t n = eqn.NPols >= 2 ? eqn.PolArray[1] : 0;
  if (n < 1 || n > block.NVars) return;
  VariableRec& var = *block.Variable[n];
  if (CurrentBlock->IsIntegrationVariable(n)) {
    SetError(ErrIntegrationVariableSet, var.Name);
    return;
  }
  // An InUse of -1 or below means that a value is already there. This also rejects an assignment
  // to a variable that "$COMMON" tied to the main program.
  if (var.InUse <= -1) {
    SetError(ErrValuePreviouslySet, var.Name);
    return;
  }
  var.Value = value;
  if (!CompileOnlyMode) RefreshLimitsFromVariables(n);
  var.InUse = -1;

  // Neither an equation nor an unknown any more.
  eqn.Skip = true;
  eqn.Res = eqn.LHS = eqn.RelRes = 0;
  eqn.Block = SolvedEquationBlock;
  RemoveVarRef(n);
  // The equation and its unknown leave together, so the balance holds: 3 equations in 3 unknowns
  // become 2 in 2 after X = 5.
  block.NEqns -= 1;
}

bool AssignLocalAtCompile(std::int32_t parNo, Extended value) {
  ParRec* par = LocalOfCurrentRoutine(parNo);
  if (!par) return false;
  // Unlike AssignConstantAtCompile, this accepts a local that already has a value and leaves the
  // equation in the routine's code.
  par->Value = value;
  par->InUse = -1;
  return true;
}

bool CountUnknownOccurrences() {
  const EquationRec& eqn = *CurrentEquation;
  const BlockRec& block = *CurrentBlock;
  int unknowns = 0;
  for (std::int32_t i = 0; i < eqn.NPols; ++i) {
    const std::int32_t e = eqn.PolArray[i];
    // The element after these codes is an index and must be stepped over, or its number could be
    // taken for a code itself.
    if (e == -3 || e == -4 || e == -7) {
      ++i;  // its index element
      continue;
    }
    if (e != -2 && e != -12) continue;
    if (++i >= eqn.NPols) break;
    const std::int32_t n = eqn.PolArray[i];
    if (n < 1 || n > block.NVars) continue;
    const VariableRec& var = *block.Variable[n];
    // One such variable rules out solving at compile time, however many unknowns there are.
    if (var.InUse == -3 || var.CommonVarNo > 0 || CurrentBlock->IsIntegrationVariable(n))
      return false;
    // Occurrences are counted, not different variables: an unknown X on both sides counts twice
    // and makes the result false.
    if (var.InUse != -1) ++unknowns;
  }
  return unknowns == 1;
}

void FinishEquationCode() {
  if (!CurrentEquation) return;
  EquationRec& eqn = *CurrentEquation;
  if (CurrentRoutine > 0) {
    // Units are given before the early returns below, so code compiled detached or with an error
    // pending gets them too.
    GiveLocalUnits(eqn);
  } else {
    GiveBlockVariableUnits(eqn);
  }
  if (ErrorState == 0 && eqn.FirstIntegral) RecordIntegralVariableSlots(eqn);
  if (CompilingDetached || ErrorState != 0) return;

  if (CurrentRoutine > 0) {
    // ConArray[0] is the assigned value, so the code must hold exactly one constant.
    if (eqn.NCons != 1) return;
    if (CodeIs(eqn, {-3, Any, -1, 7})) AssignLocalAtCompile(eqn.PolArray[1], eqn.ConArray[0]);
    if (CodeIs(eqn, {-3, Any, -1, 10, 7})) AssignLocalAtCompile(eqn.PolArray[1], -eqn.ConArray[0]);
    return;
  }
  // Code of this length with one constant ends here whether or not it matches, and so does not
  // reach the single-unknown solver further down.
  if (eqn.NCons == 1 && eqn.NPols == 4) {
    if (CodeIs(eqn, {-2, Any, -1, 7})) AssignConstantAtCompile(eqn.ConArray[0]);
    return;
  }
  if (CodeIs(eqn, {-2, Any, -7, Any, Any})) {
    std::string units;
    AssignConstantAtCompile(ConstantValueInUnits(eqn.PolArray[3], units));
    return;
  }
  if (eqn.NCons == 1 && eqn.NPols == 5) {
    // The form with 10 before the final 7 takes the constant negated: X = -5 holds 5 in
    // ConArray[0] and assigns -5.
    if (CodeIs(eqn, {-2, Any, -1, 10, 7})) AssignConstantAtCompile(-eqn.ConArray[0]);
    return;
  }
  // Inside a Module or Subprogram an equation with one unknown is tried at once. Equations that
  // call functions are left for the later solution.
  if (CurrentModuleTag != 0 && !eqn.CallsFunction && CountUnknownOccurrences()) {
    SolveSingleUnknown(eqn);
    return;
  }
  // The variable's numeric value becomes the entry for the string. In a Module or Subprogram, an
  // assignment to an unknown string variable has normally been taken by the branch above.
  if (eqn.NStrs > 0 && CodeIs(eqn, {-2, Any, -5, 7})) AssignConstantAtCompile(eqn.StrArray[0]);
}

}  // namespace zol
