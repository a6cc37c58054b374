#include "macros/macro_assignments.h"

#include <cmath>
#include <optional>
#include <string>

#include "compiler/comments.h"
#include "compiler/name_scanning.h"
#include "compiler/variables.h"
#include "core/charsets.h"
#include "core/equations_text.h"
#include "core/held_value.h"
#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/model.h"
#include "core/program_flags.h"
#include "core/types.h"
#include "core/variable_services.h"
#include "macros/macro_helpers.h"
#include "macros/macro_run_state.h"
#include "macros/macro_statement.h"
#include "solver/evaluator.h"

namespace zol {

namespace {

// The not-set marker: a result this large means nothing was assigned.
constexpr Extended NotSetMarker = 9.99E+3998L;

// The first variable that the right-hand side refers to without a value.
std::int32_t UndefinedRightHandVariable(EquationRec& equation) {
  std::int32_t undefined = 0;
  ForEachVariableReference(equation, 2, [&](std::int32_t& n) {
    if (undefined != 0 || n < 1 || n > MainBlock->NVars) return;
    const VariableRec& var = *MainBlock->Variable[n];
    if (var.Value == UnsetGuess || var.InUse == 0) undefined = n;
  });
  return undefined;
}

std::int32_t FirstVariable(EquationRec& equation) {
  std::int32_t first = 0;
  ForEachVariableReference(equation, 0, [&](std::int32_t& n) {
    if (first == 0) first = n;
  });
  return first;
}

void RecordAssignedVariable(std::int32_t n) {
  for (const AssignedMacroVariable& assigned : AssignedMacroVariables)
    if (assigned.VarNo == n) return;
  AssignedMacroVariables.push_back({MainBlock->Variable[n]->Name, n});
}

// The Equations text with its comments and quoted strings blanked, as the
// compiler would read its statements.
std::string StatementsOnly(const std::string& equations) {
  std::string text = equations;
  BlankComments(text);
  bool quoted = false;  // inside a '...' string
  for (char& c : text) {
    if (c == '\n' || c == '\r') {
      quoted = false;
    } else if (c == '\'' || quoted) {
      if (c == '\'') quoted = !quoted;
      c = ' ';
    }
  }
  return text;
}

// The model's statements (upper-cased) name the variable (a text model just
// read is not compiled yet, so its variables are not known otherwise).
bool StatementsName(const std::string& text, const std::string& name) {
  const std::string upper = UpperCase(name);
  for (size_t p = text.find(upper); p != std::string::npos; p = text.find(upper, p + 1))
    if (IsWholeNameAt(upper, text, p, NameDelimiters)) return true;
  return false;
}

}  // namespace

void StoreAssignedValue(std::int32_t n, Extended result) {
  VariableRec& var = *MainBlock->Variable[n];
  var.Value = var.HoldValue = result == NeutralLHS ? 0 : result;
  var.InUse = InUseSetByMacro;
  const Held<BlockRec*> main(CurrentBlock, MainBlock);
  RemoveVarRef(n);
  RecordAssignedVariable(n);
}

void AssignMacroVariables(const std::string& command, bool& handled) {
  std::string text = command;
  if (UpperCase(text).starts_with("ASSIGN ")) text.erase(0, 7);
  OwnedEquation equation = CompileMacroStatement(text);
  handled = true;
  // A ready text of the compiler (an index that names no value) ends the
  // run; any other failure leaves the command to the handlers after this one.
  if (ErrorState == ErrPreparedText) return;
  // A full variable table is no unknown command: its own message stands.
  if (ErrorState == ErrTooManyVariables) return;
  if (ErrorState != 0 || !equation) {
    handled = false;
    ErrorState = 0;
    return;
  }
  if (const std::int32_t n = UndefinedRightHandVariable(*equation); n != 0) {
    SetError(ErrRoutineUndefinedVariable, MainBlock->Variable[n]->Name);
    return;
  }
  EvaluateMacroStatement(*equation);
  if (ErrorState > 0) return;
  const Extended result = equation->LHS;
  if (std::fabs(result) / NotSetMarker > 0.9999L) {
    SetError(ErrMacroVariableUndefined);
    return;
  }
  LogMacroLine(command);
  const std::int32_t n = FirstVariable(*equation);
  if (n >= 1 && n <= MainBlock->NVars) StoreAssignedValue(n, result);
}

void SaveMacroVariables() {
  for (const AssignedMacroVariable& assigned : AssignedMacroVariables) {
    const std::int32_t n = FindMainVariable(assigned.Name);
    if (n == 0) continue;
    SavedMacroVariables.push_back({n, std::make_unique<VariableRec>(*MainBlock->Variable[n])});
  }
  AssignedMacroVariables.clear();
}

void RestoreMacroVariables() {
  const Held<BlockRec*> main(CurrentBlock, MainBlock);
  std::optional<std::string> statements;  // read once, when first needed
  for (SavedMacroVariable& saved : SavedMacroVariables) {
    std::int32_t n = FindMainVariable(saved.Record->Name);
    if (n == 0) {
      n = FindOrAddVariable(saved.Record->Name, 0, 0);
      if (ErrorState > 0 || n < 1) return;
      *MainBlock->Variable[n] = *saved.Record;
      // Listed again, so that every later compile keeps its value, unless
      // the new model's equations name it: then it is the model's.
      if (!statements) statements = UpperCase(StatementsOnly(EquationsText));
      if (!StatementsName(*statements, saved.Record->Name)) RecordAssignedVariable(n);
    }
    RenumberUntilVariable(n, saved.VarNo);
  }
  SavedMacroVariables.clear();
}

void RenumberUntilVariable(std::int32_t newNo, std::int32_t oldNo) {
  if (!UntilCondition || newNo == oldNo) return;
  ForEachVariableReference(*UntilCondition, 0, [&](std::int32_t& n) {
    if (n == oldNo) n = newNo;
  });
}

}  // namespace zol
