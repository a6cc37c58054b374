// CALL statements of user Procedures and of external procedures, and CALL
// ERROR and CALL WARNING inside routines.  Each output of the call becomes
// one equation, output = call(arguments, k), which the evaluator answers
// with output k of one run of the procedure.

#include <memory>

#include "compiler/call_arguments.h"
#include "compiler/call_equations.h"
#include "compiler/code_arrays.h"
#include "compiler/compile_state.h"
#include "compiler/equation_records.h"
#include "compiler/name_scanning.h"
#include "compiler/statement_compiler.h"
#include "compiler/text_positions.h"
#include "compiler/tokeniser.h"
#include "core/charsets.h"
#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/model.h"
#include "solver/external_routines.h"

namespace zol {

namespace {

constexpr int HelpProcedureCalls = 148;
constexpr int HelpCallError = 168;
constexpr std::int32_t ExternalProcedureRecord = -1;  // theFuncNo of its description
constexpr std::int32_t DescriptionBytes = 200;
constexpr std::int32_t BlankStringEntry = -2;

// Arguments as written on each side of the colon (a range counts once).
struct WrittenCounts {
  int Inputs = 0;
  int Outputs = 0;
};

WrittenCounts CountWrittenArguments(const std::string& text, size_t start) {
  WrittenCounts counts;
  int count = 0;
  bool sawText = false;
  bool quoted = false;
  bool inOutputs = false;
  int depth = 1;
  int brackets = 0;
  const auto finishSide = [&] {
    (inOutputs ? counts.Outputs : counts.Inputs) = sawText ? count + 1 : 0;
    count = 0;
    sawText = false;
  };
  for (size_t i = start; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\'') quoted = !quoted;
    if (quoted || c == '\'') {
      sawText = true;
      continue;
    }
    if (c == '(') ++depth;
    if (c == ')' && --depth == 0) break;
    if (c != ' ') sawText = true;
    if (c == '[') ++brackets;
    if (c == ']') --brackets;
    if (depth != 1 || brackets != 0) continue;
    if (c == ArgSeparator) ++count;
    if (c == ':' && !inOutputs) {
      sawText = count > 0 || sawText;
      finishSide();
      inOutputs = true;
    }
  }
  finishSide();
  return counts;
}

// The description of the Procedure's call in the equation just compiled.
FunctionRefRec* FindCallDescription(EquationRec& eqn, const std::string& upperName) {
  for (FunctionRefRec* ref = eqn.FirstFuncRefHndl; ref; ref = ref->next)
    if (UpperCase(ref->FuncName) == upperName) return ref;
  return nullptr;
}

bool CompileErrorOrWarningCall(const std::string& callText, const std::string& name) {
  if (name != "ERROR" && name != "WARNING") return false;
  if (CurrentRoutine == 0) {
    ErrorHelpContext = HelpCallError;
    ErrorState = ErrCallErrorOutsideRoutine;
    return true;
  }
  CompileCallEquation(name + ":=" + callText);
  LinkPendingIfTargets(PendingIfTest);
  if (ErrorState != 0) return true;
  CurrentEquation->EType = realOnly;
  // The statement's result lands in a local of the procedure's name: it is
  // no variable of the routine and never shows as one.
  if (UserFunctionRec* routine = UserFunctions[CurrentRoutine])
    for (ParRec* par = routine->FirstParHndl; par; par = par->next)
      if (par->UCName == name) par->Show = 0;
  return true;
}

// Error 84 when the counts fit the header neither as names nor as written;
// with $REQUIREDOUT r a call may give r up to all of the outputs.
bool CountsFitProcedure(const UserFunctionRec& routine, const CallArgumentCounts& names,
                        const WrittenCounts& written) {
  if (names.Inputs != routine.NIns && written.Inputs != routine.NInTexts) return false;
  if (names.Outputs == routine.NOuts || written.Outputs == routine.NOutTexts) return true;
  const bool tooFew = routine.RequiredOuts > 0 && routine.RequiredOuts > names.Outputs;
  const bool tooMany = routine.NOutTexts < names.Outputs;
  const bool notAllowed = routine.RequiredOuts == 0 && names.Outputs != 0;
  return !(tooFew || tooMany || notAllowed);
}

// The outputs after the first share the first description's counts; the
// first description lists every output after the inputs and the output
// number, and so does the last.
void CompleteProcedureDescriptions(EquationRec& first, FunctionRefRec& description,
                                   const std::string& upperName, int outputs) {
  if (outputs == 1) {
    description.NOuts = 1;
    return;
  }
  FunctionRefRec* last = FindCallDescription(*CurrentEquation, upperName);
  if (!last) {
    ErrorState = ErrSyntax;
    return;
  }
  for (std::int32_t k = last->NIns + 1; k <= description.NArgs && ErrorState == 0; ++k)
    AppendCode(*last, description.ArgArray[k]);
  for (EquationRec* eqn = first.NextEqn; eqn; eqn = eqn->NextEqn) {
    FunctionRefRec* own = FindCallDescription(*eqn, upperName);
    if (own) {
      own->NActualArgs = description.NActualArgs;
      own->ArgCount = description.ArgCount;
      own->NOuts = outputs;
    }
    if (eqn == CurrentEquation) break;
  }
  description.NOuts = outputs;
}

// Output k of the Procedure holds a string: its records are the result,
// the inputs, then the outputs.
bool OutputIsString(const UserFunctionRec& routine, int k) {
  const ParRec* par = routine.FirstParHndl.get();
  for (int skip = 0; par && skip < routine.NIns + k; ++skip) par = par->next;
  return par && par->IsStringVar;
}

void CompileUserProcedureCall(const std::string& callText, const std::string& name,
                              const UserFunctionRec& routine) {
  const size_t open = callText.find('(');
  const CallArgumentCounts names = CountCallArguments(callText, open + 1, 0);
  if (ErrorState != 0) return;
  if (!CountsFitProcedure(routine, names, CountWrittenArguments(callText, open + 1))) {
    ErrorHelpContext = HelpProcedureCalls;
    ErrorState = ErrCallArgumentCount;
    return;
  }
  const size_t colon = FindCallColon(callText);
  if (colon == npos) {
    ErrorHelpContext = HelpProcedureCalls;
    ErrorState = ErrProcedureColonMissing;
    return;
  }
  // A colon with no output after it would compile a call that never runs.
  if (names.Outputs == 0) {
    ErrorHelpContext = HelpProcedureCalls;
    ErrorState = ErrCallArgumentCount;
    return;
  }
  const std::string call = callText.substr(0, colon) + ArgSeparator;
  std::string outputs = OutputsText(callText.substr(colon + 1));
  TextList pending;
  EquationRec* first = nullptr;
  FunctionRefRec* description = nullptr;
  for (int k = 1; k <= names.Outputs; ++k) {
    std::int32_t id = 0;
    const std::string output = NextOutputName(outputs, pending, id);
    if (ErrorState != 0) return;
    CompileOutputEquation(output, CallAssignment() + call + std::to_string(k) + ")",
                          OutputIsString(routine, k));
    if (ErrorState != 0) return;
    EquationRec& eqn = *CurrentEquation;
    if (CompilingDetached && eqn.FirstFuncRefHndl) eqn.FirstFuncRefHndl->NOuts = names.Outputs;
    MarkEquationText(&eqn);
    if (k == 1) {
      first = &eqn;
      description = FindCallDescription(eqn, name);
      if (!description) {
        ErrorState = ErrSyntax;
        return;
      }
    }
    AppendCode(*description, id);
    if (ErrorState != 0) return;
    eqn.OneUnknown = false;
    eqn.EType = realOnly;
  }
  if (first) CompleteProcedureDescriptions(*first, *description, name, names.Outputs);
}

// A first argument that is no text gets a blank text in front of it: the
// procedure always receives its string argument first.
bool FirstArgumentIsText(const std::string& arguments) {
  if (!arguments.empty() && arguments[0] == '\'') return true;
  const size_t end = arguments.find_first_of(NameDelimiters);
  const size_t dollar = arguments.find('$');
  return dollar != npos && (end == npos || dollar < end);
}

void CompileExternalCall(std::string text, const ExternalProcedureRec& procedure) {
  auto description = std::make_unique<FunctionRefRec>();
  description->FuncName = procedure.Name;
  description->theFuncNo = ExternalProcedureRecord;
  description->ArgArraySize = DescriptionBytes;
  description->ArgArray.assign(DescriptionBytes / sizeof(std::int32_t), 0);
  const size_t open = text.find('(');
  const CallArgumentCounts counts = CountCallArguments(text, open + 1, 0, description.get());
  if (ErrorState != 0) return;
  int inputs = counts.Inputs;
  text.replace(0, open, 1, ExternalProcedureChar);
  if (!FirstArgumentIsText(text.substr(2))) {
    text.insert(2, std::string("' '") + ArgSeparator);
    inputs += 1;
    auto& entries = description->ArgArray;
    entries.insert(entries.begin() + 1, BlankStringEntry);
    entries.resize(description->ArgArraySize / sizeof(std::int32_t) + 1, 0);
    description->NArgs += 1;
  }
  const size_t colon = text.rfind(':');
  if (colon == npos) {
    ErrorHelpContext = HelpProcedureCalls;
    ErrorState = ErrProcedureColonMissing;
    return;
  }
  const std::string sep(1, ArgSeparator);
  const std::string call = CallAssignment() + text.substr(0, colon) + sep + std::to_string(inputs) +
                           sep + std::to_string(counts.Outputs) + sep +
                           std::to_string(procedure.RoutineNo) + sep;
  std::string outputs = OutputsText(text.substr(colon + 1));
  TextList pending;
  for (int k = 1; k <= counts.Outputs; ++k) {
    std::int32_t id = 0;
    const std::string output = NextOutputName(outputs, pending, id);
    if (ErrorState != 0) return;
    // What an external procedure gives is known only when it runs.
    CompileOutputEquation(output, call + std::to_string(k) + ")", true);
    if (ErrorState != 0) return;
    EquationRec& eqn = *CurrentEquation;
    MarkEquationText(&eqn);
    eqn.OneUnknown = false;
    eqn.EType = realOnly;
    if (k == counts.Outputs) {
      eqn.CallsFunction = true;
      AppendFunctionRef(description.release());
    }
  }
}

}  // namespace

bool CompileProcedureCall(const std::string& callText, const std::string& name) {
  for (std::int32_t n = 1; n <= NUserFunctions; ++n) {
    const UserFunctionRec* routine = UserFunctions[n];
    if (!routine || routine->UCName != name) continue;
    CompileUserProcedureCall(callText, name, *routine);
    return true;
  }
  return CompileErrorOrWarningCall(callText, name);
}

bool CompileExternalProcedureCall(const std::string& callText, const std::string& name) {
  for (ExternalProcedureRec& procedure : ExternalProcedures) {
    if (UpperCase(procedure.Name) != name) continue;
    const CallArgumentCounts counts = CountCallArguments(callText, callText.find('(') + 1, 0);
    if (ErrorState != 0) return true;
    procedure.NIns = counts.Inputs;
    procedure.NOuts = counts.Outputs;
    CompileExternalCall(callText, procedure);
    return true;
  }
  return false;
}

}  // namespace zol
