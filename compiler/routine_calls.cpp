// Calls in expressions of the routines that a library or the model defines:
// external functions (code 255), Modules and Subprograms used as functions
// (code 253) and user Functions and Procedures (code 208).  Each compiler
// rewrites the call in the working text into the form that the postfix
// conversion reads, and prepares the call record the evaluator uses.

#include <array>
#include <string_view>
#include <vector>

#include "compiler/call_arguments.h"
#include "compiler/call_scanning.h"
#include "compiler/code_arrays.h"
#include "compiler/compile_state.h"
#include "compiler/equation_records.h"
#include "compiler/name_compiler.h"
#include "compiler/name_scanning.h"
#include "compiler/postfix_code.h"
#include "compiler/tokeniser.h"
#include "core/charsets.h"
#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/model.h"
#include "core/types.h"
#include "solver/external_routines.h"

namespace zol {

namespace {

constexpr std::int32_t ExternalRoutineNumber = -3;  // theFuncNo of an external function's record

// User-library Functions whose first argument is a substance, written as a
// property call: RHO_(Water, T=300).
constexpr std::array<std::string_view, 10> LibraryPropertyFunctions = {
    "ALPHA_", "BETA_", "C_", "DELTAL\\L_293_", "E_", "K_", "MU_", "NU_", "PV_", "RHO_"};

bool ComplexModeOn() { return CurrentBlock->doComplex || CurrentBlock->holdDoComplex; }

// True when nothing but blanks stands between the call's "(" and its ")".
bool ArgumentsBlank(const std::string& text, const CallScan& scan) {
  return text.find_first_not_of(' ', scan.Start) >= scan.Close;
}

// Puts the parts, joined by ArgSeparator, in place of the call's argument
// list; returns the position of its ")".
size_t ReplaceArguments(std::string& text, const CallScan& scan,
                        const std::vector<std::string>& parts) {
  std::string list;
  for (const std::string& part : parts)
    list += (list.empty() ? "" : std::string(1, ArgSeparator)) + part;
  text.replace(scan.Start, scan.Close - scan.Start, list);
  return scan.Start + list.size();
}

// The string argument of a call with one argument: a string variable or
// element passes its own id.
bool SoleArgumentIsString(const std::string& text, const CallScan& scan) {
  if (scan.Count != 1 || scan.Id != 0 || scan.Close <= scan.Start) return false;
  const std::string argument = text.substr(scan.Start, scan.Close - scan.Start);
  return argument.back() == '$' || argument.find("$[") != std::string::npos;
}

// The number of the user routine of that upper-case name; 0 when none.
std::int32_t FindUserRoutine(const std::string& upperName) {
  for (size_t n = 1; n < UserFunctions.size(); ++n) {
    if (UserFunctions[n] && UserFunctions[n]->UCName == upperName)
      return static_cast<std::int32_t>(n);
  }
  return 0;
}

bool IsLibraryPropertyFunction(const std::string& upperName) {
  for (std::string_view name : LibraryPropertyFunctions) {
    if (upperName == name) return true;
  }
  return false;
}

// RHO_(Water, T=300) becomes RHO_('Water', 300): the indicator of the second
// argument goes, and a substance written as a plain name is quoted.
void RewriteLibraryPropertyCall(std::string& text, size_t open) {
  const CallScan scan = ScanCallArguments(text, open + 1, false, nullptr);
  int separator = static_cast<int>(open) + 1;
  bool found = false;
  FindArgumentEnd(text, separator, found);
  if (ErrorState != 0 || !found || static_cast<size_t>(separator) > scan.Close) return;
  const size_t second = static_cast<size_t>(separator) + 1;
  if (UpperCase(text.substr(second, 2)) == "T=") text.erase(second, 2);
  const std::string first = text.substr(open + 1, separator - open - 1);
  if (first.empty() || first[0] == '\'' || first.find('$') != std::string::npos) return;
  text.insert(static_cast<size_t>(separator), "'");
  text.insert(open + 1, "'");
}

}  // namespace

bool CompileExternalFunctionCall(NameFacts& facts) {
  if (facts.Following != '(') return false;
  const ExternalFunctionRec* function = FindExternalFunctionByName(facts.UpperName);
  if (!function) return false;
  ListCallInStatement = true;
  MatchNameCaseInEditor(facts.Name, function->Name, StatementSelBeg, StoredNameKind,
                        StatementSelEnd);
  FunctionRefRec* unlinked = nullptr;
  FunctionRefRec* record = NewFunctionRef(ExternalRoutineNumber, function->Name, unlinked);
  if (!record) return true;
  AppendFunctionRef(record);

  std::string& text = facts.Text;
  const size_t start = facts.Position;
  const size_t open = start + facts.Name.size();
  CallScan scan = ScanCallArguments(text, open + 1, true, record);
  if (ErrorState != 0) return true;
  if (SoleArgumentIsString(text, scan)) scan.Id = -1;
  // The routine number, the string's id unless a string variable passes its
  // own, the numbers, and their count with the string.
  const bool blank = ArgumentsBlank(text, scan);
  std::vector<std::string> parts{std::to_string(function->RoutineNo)};
  if (scan.Id >= 0) parts.push_back(std::to_string(scan.Id));
  if (!blank) parts.push_back(text.substr(scan.Start, scan.Close - scan.Start));
  parts.push_back(std::to_string((blank ? 0 : scan.Count) + (scan.Id >= 0 ? 1 : 0)));
  ReplaceArguments(text, scan, parts);
  text.replace(start, facts.Name.size(), 1, ExternalFunctionChar);
  CurrentEquation->CallsFunction = true;
  facts.Position = start - 1;
  return true;
}

bool CompileModuleFunctionCall(NameFacts& facts) {
  if (facts.Following != '(') return false;
  for (size_t k = 1; k < BlockList.size(); ++k) {
    const BlockRec* block = BlockList[k];
    if (!block || !block->inUse || block->UCName != facts.UpperName) continue;
    // Used inside its own equations, a block would call itself without end.
    if (block == CurrentBlock) {
      ErrorState = ErrRecursion;
      return true;
    }
    std::string& text = facts.Text;
    const size_t start = facts.Position;
    const size_t first = start + facts.Name.size() + 1;
    const CallScan scan = ScanCallArguments(text, first, false, nullptr);
    if (ErrorState != 0) return true;
    // The inputs and the number of the output wanted; a range that a CALL
    // passes stands for one input per element.
    const int arguments = CountCallArguments(text, first, 0).Inputs;
    if (ErrorState != 0) return true;
    if (arguments != block->NIns + 1 || ArgumentsBlank(text, scan)) {
      SetError(ErrCallArgumentCountFor, block->isSubProgram ? "Subprogram" : "Module");
      return true;
    }
    text.replace(start, facts.Name.size(), 1, ModuleFunctionCallChar);
    CurrentEquation->CallBlockNo = static_cast<std::int32_t>(k);
    facts.Position = start - 1;
    return true;
  }
  return false;
}

bool CompileUserFunctionCall(NameFacts& facts) {
  const std::string& upper = facts.UpperName;
  UserFunctionRec* compiling = CurrentRoutine > 0 ? UserFunctions[CurrentRoutine] : nullptr;
  if (compiling && compiling->UCName == upper) compiling->ResultAssigned = true;
  if (facts.Following != '(') return false;
  const std::int32_t number = FindUserRoutine(upper);
  if (number == 0) return false;
  UserFunctionRec& routine = *UserFunctions[number];
  std::string& text = facts.Text;
  const size_t start = facts.Position;
  if (number == CurrentRoutine) {
    // The statement's fixed form opens with "(": the name right after it is
    // the Function's result being assigned.
    if (start == 1) return false;
    ErrorState = ErrRecursion;
    return true;
  }
  if (ComplexModeOn() && routine.NOuts == 0) {
    ErrorState = ErrComplexModeRoutines;
    return true;
  }
  // The call needs the set-up that only a fresh compile of its equation does.
  if (!routine.Used || ComplexModeOn()) {
    routine.Used = true;
    MarkEquationText(CurrentEquation);
  }
  if (IsLibraryPropertyFunction(upper)) {
    RewriteLibraryPropertyCall(text, start + facts.Name.size());
    if (ErrorState != 0) return true;
  }

  text.erase(start, facts.Name.size());
  FunctionRefRec* record = NewFunctionRef(number, routine.Name, PendingFunctionRefs);
  if (!record) return true;
  const CallScan scan = ScanCallArguments(text, start + 1, false, record);
  if (ErrorState == ErrUnmatchedParentheses) ErrorState = ErrFunctionArgumentCount;
  if (ErrorState != 0) return true;
  record->NIns = record->NArgs;
  const bool blank = ArgumentsBlank(text, scan);
  const int count = blank ? 0 : scan.Count;
  if (count != routine.NIns && routine.NOuts == 0 &&
      record->NActualArgs != routine.CallRef.NActualArgs) {
    ErrorState = ErrFunctionArgumentCount;
    return true;
  }
  std::vector<std::string> parts;
  if (!blank) parts.push_back(text.substr(scan.Start, scan.Close - scan.Start));
  parts.push_back(std::to_string(number));
  const size_t close = ReplaceArguments(text, scan, parts);
  text.insert(close + 1, 1, UserFunctionCallChar);
  facts.Position = start - 1;
  ListCallInStatement = true;
  MatchNameCaseInEditor(facts.Name, routine.Name, StatementSelBeg, VariableNameKind,
                        StatementSelEnd);
  return true;
}

}  // namespace zol
