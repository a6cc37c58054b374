/*
 * Compiles FUNCTION and PROCEDURE headers and recognises the END that closes them. Both headers go
 * through CompileRoutineHeader: a PROCEDURE is rewritten as a FUNCTION whose last parameters are
 * the outputs, which are split off afterwards. An unchanged routine offers its old statements to
 * the new body; otherwise its record is built anew. While the body compiles, CurrentRoutine is set
 * and the main program's chains wait in SavedReusableEquations and HeldMainLastEquation, until
 * CompileRoutineEnd or AbandonHeader puts them back.
 */
#include "compiler/routine_headers.h"

#include "compiler/call_arguments.h"
#include "compiler/code_arrays.h"
#include "compiler/compile_state.h"
#include "compiler/duplicate_loops.h"
#include "compiler/if_blocks.h"
#include "compiler/name_scanning.h"
#include "compiler/routine_end.h"
#include "compiler/routine_names.h"
#include "compiler/statement_compiler.h"
#include "compiler/text_positions.h"
#include "compiler/tokeniser.h"
#include "compiler/variables.h"
#include "core/charsets.h"
#include "core/error_state.h"
#include "core/global_reset.h"
#include "core/message_ids.h"
#include "core/routine_disposal.h"
#include "core/text_helpers.h"

namespace zol {

// The end of the main program's equation chain, held here while MainBlock->LastEqnHndl serves the
// routine's body.
EquationRec* HeldMainLastEquation = nullptr;

static void ResetRoutineHeaders() { HeldMainLastEquation = nullptr; }
ZOL_RESET_HOOK(ResetRoutineHeaders)

namespace {

constexpr size_t FunctionKeywordLength = 8;     // "FUNCTION"
constexpr size_t ProcedureKeywordLength = 9;    // "PROCEDURE"
constexpr std::int32_t CallRefArgBytes = 1200;  // ArgArraySize of a routine's own call record

void AdjustKeyword(const std::string& keyword, std::int32_t position) {
  MatchNameCaseInEditor(keyword, keyword, position, KeywordKind, StatementSelEnd);
}

// A new record as a header of this name makes it.
std::unique_ptr<UserFunctionRec> NewRoutineRecord(const std::string& name,
                                                  const std::string& header,
                                                  const std::string& commonList) {
  auto routine = std::make_unique<UserFunctionRec>();
  routine->Name = CutName(name);
  routine->UCName = UpperCase(routine->Name);
  routine->HeaderLine = header;
  routine->FromLibrary = LoadingLibrary;
  if (LoadingLibrary) routine->LibraryFile = LoadingLibraryFile;
  routine->CommonList = commonList;
  FunctionRefRec& ref = routine->CallRef;
  ref.FuncName = routine->Name;
  ref.theFuncNo = -1;
  ref.ArgArraySize = CallRefArgBytes;
  // ArgArraySize counts bytes, the vector counts numbers: 1200 bytes make 300 entries.
  ref.ArgArray.assign(CallRefArgBytes / sizeof(std::int32_t), 0);
  return routine;
}

// The statement's place, given again each time the header is met.
void NoteHeaderPlace(UserFunctionRec& routine) {
  routine.HeaderSelBeg = routine.TextStart = StatementSelBeg;
  routine.HeaderSelEnd = StatementSelEnd;
  routine.HeaderLineNo = SetUpLineNo;
  routine.LoopLabelCount = 0;
}

void AppendParRec(UserFunctionRec& routine, ParRec* par) {
  // Walks the links rather than the records, so an empty list needs no case of its own.
  ParRec** link = &routine.FirstParHndl.Head();
  while (*link) link = &(*link)->next;
  *link = par;
}

// Reads the parameter list (after the "(", every argument followed by the
// separator) into the routine's records and its own call record.
void ReadParameters(UserFunctionRec& routine, std::int32_t n, std::string list) {
  // Each ".." shrinks to one marker character before the list is split, as in "X[1..3]".
  for (size_t p; (p = list.find("..")) != npos;) list.replace(p, 2, 1, RangeMarker);
  TextList pending;
  // One argument can expand to several names; those not yet delivered wait in pending, so the loop
  // goes on after the text is used up.
  while (!list.empty() || !pending.empty()) {
    std::int32_t id = 0;
    const std::string name = NextCallArgument(pending, MaxShortString, id, list);
    if (ErrorState != 0 && ErrorState != ErrSubscriptNotSet) return;
    ErrorState = 0;
    if (name.empty()) continue;
    AppendCode(routine.CallRef, id);
    CheckVariableName(name);
    if (ErrorState == ErrSubscriptNotSet) {
      // A dimension whose value is not known yet, in one dimension only.
      ErrorState = name.find(ArgSeparator) != npos ? ErrRangeNotOneDimensional : 0;
    } else if (ErrorState != 0) {
      SetError(ErrRoutineArgumentListSyntax, name);
    }
    if (ErrorState != 0) return;
    auto* par = new ParRec;
    // The result holds number 0, so parameters count from 1. A Procedure's outputs are numbered
    // and counted in NIns here too, until CompileProcedureHeader takes them off.
    NewParRec(*par, n, routine.NIns + 1, name);
    AppendParRec(routine, par);
    routine.NIns += 1;
  }
}

// Compares each parameter with those before it, leaving out the result record. It runs while NIns
// still includes the outputs, so an output named like an input is caught as well.
void CheckDuplicateParameters(const UserFunctionRec& routine) {
  const ParRec* first = routine.FirstParHndl ? routine.FirstParHndl->next : nullptr;
  for (const ParRec* a = first; a; a = a->next) {
    if (a->ParVarNo > routine.NIns) break;
    for (const ParRec* b = first; b != a; b = b->next) {
      if (b->UCName != a->UCName) continue;
      SetError(ErrRepeatedParameter, a->Name, routine.Name);
      return;
    }
  }
}

// A header that failed leaves no routine behind, and the main program
// compiles on as before it.
void AbandonHeader(std::int32_t n) {
  DisposeUserFunction(n);
  while (NUserFunctions > 0 && !UserFunctions[NUserFunctions]) --NUserFunctions;
  CurrentRoutine = 0;
  ReusableEquations = SavedReusableEquations;
  SavedReusableEquations = nullptr;
  MainBlock->LastEqnHndl = HeldMainLastEquation;
}

// "END", "END " and "END{" count; a longer word such as "ENDX" does not.
bool IsEndStatement(const std::string& upper) {
  return upper.starts_with("END") && (upper.size() == 3 || upper[3] == ' ' || upper[3] == '{');
}

// Finds an empty argument before the colon, as in "P(a,:b)"; text between single quotes is passed
// over.
bool SeparatorBeforeColon(const std::string& statement) {
  if (statement.find(':') == npos) return false;  // most statements: one quick search
  bool quoted = false;
  for (size_t i = 0; i + 1 < statement.size(); ++i) {
    if (statement[i] == '\'') quoted = !quoted;
    if (!quoted && statement[i] == ArgSeparator && statement[i + 1] == ':') return true;
  }
  return false;
}

// Separators between the output arguments, outside brackets.
int OutputSeparators(const std::string& outputs) {
  // For "X[1,2],Y)" the result is 1: the separator between the subscripts stands inside brackets.
  int count = 0;
  int brackets = 0;
  for (const char c : outputs) {
    if (c == '[') ++brackets;
    if (c == ']') --brackets;
    if (c == ArgSeparator && brackets == 0) ++count;
  }
  return count;
}

// A header may stand only outside routines and blocks, above the main
// program's equations: error 31 or 36 elsewhere.
bool HeaderAllowedHere() {
  if (CurrentRoutine > 0 || CurrentModuleTag > 0) {
    ErrorState = ErrNestedRoutines;
  } else if (MainEquationsSeen) {
    ErrorState = ErrRoutineBelowModules;
  }
  // An error pending from before refuses the header too.
  return ErrorState == 0;
}

// Returns true even on failure: the statement was a header and is dealt with, and ErrorState tells
// how it went.
bool CompileFunctionHeader(const std::string& statement, bool fromProcedure) {
  if (!HeaderAllowedHere()) return true;
  RepeatCount = 0;
  // A rewritten PROCEDURE no longer starts with the word that was typed, so its caller adjusts the
  // keyword itself.
  if (!fromProcedure) AdjustKeyword(statement.substr(0, FunctionKeywordLength), StatementSelBeg);
  if (CompileRoutineHeader(statement)) {
    UserFunctions[CurrentRoutine]->Compiled = true;
    // The body starts with no IF open; CompileRoutineEnd takes an entry left on this stack for a
    // missing ENDIF.
    IfBlockStack.clear();
    IfBlockCount = 0;
  }
  return true;
}

}  // namespace

// "20 : X=1" gives the label "20:" and leaves "X=1". A prefix with anything but digits and blanks
// is no label, and the statement then stays as it was.
bool SplitStatementLabel(std::string& statement, std::string& label) {
  label.clear();
  const size_t colon = statement.find(':');
  if (colon == npos || colon == 0) return false;
  const std::string prefix = statement.substr(0, colon);
  if (prefix.find_first_not_of("0123456789 ") != npos || prefix.find_first_of("0123456789") == npos)
    return false;
  label = TrimBlanks(prefix) + ":";
  statement.erase(0, colon + 1);
  TrimLeft(statement);
  return true;
}

// The statement must begin with the eight letters of the keyword. Until a number is reserved, a
// failed check can simply return; once CurrentRoutine is set, a failure has to go through
// AbandonHeader to give the main program its chains back.
bool CompileRoutineHeader(const std::string& statement) {
  const std::int32_t headerStart = StatementSelBeg;
  std::string text = statement.substr(FunctionKeywordLength);
  CleanEquationLine(text);
  StatementSelBeg = headerStart;  // the cleaning counts the blanks it drops from the start
  if (ErrorState != 0) return false;
  const size_t open = text.find('(');
  const std::string name = open == npos ? std::string() : text.substr(0, open);
  if (name.empty() || text.back() != ')') {
    ErrorState = ErrRoutineHeaderSyntax;
    return false;
  }
  CheckVariableName(name);
  if (ErrorState != 0) {
    SetError(ErrRoutineHeaderSyntax);
    return false;
  }
  // The closing ")" turns into a separator, so the last parameter ends like the others: "F(a,b)"
  // is read as "a,b,".
  text.back() = ArgSeparator;
  CheckRoutineName(name, false);
  if (ErrorState != 0) {
    SetError(ErrNameInUse, name, "ZOL function");
    return false;
  }

  bool isNew = true;
  std::string commonList;
  const std::int32_t n = FindOrReserveRoutine(name, statement, isNew, commonList);
  if (n == 0) return false;
  CurrentRoutine = n;
  RoutineOrder.push_back("FuncProc " + std::to_string(n));
  // Saved before the branches below, since both give ReusableEquations a new value.
  SavedReusableEquations = ReusableEquations;
  HeldMainLastEquation = MainBlock->LastEqnHndl;
  MainBlock->LastEqnHndl = nullptr;  // the body's first statement starts the routine's chain
  const std::int32_t namePosition =
      StatementSelBeg + static_cast<std::int32_t>(statement.find_first_not_of(' ', 8));

  if (!isNew && !RebuildRoutines) {
    // Unchanged: its statements may be taken over by the body's statements.
    UserFunctionRec& routine = *UserFunctions[n];
    ReusableEquations = routine.FirstEqnHndl;
    // The old statements now belong to ReusableEquations alone; what the body leaves over is freed
    // at its END.
    routine.FirstEqnHndl.Head() = nullptr;
    // The body must assign the result again, or CompileRoutineEnd reports it as missing.
    routine.ResultAssigned = false;
    NoteHeaderPlace(routine);
    MatchNameCaseInEditor(name, routine.Name, namePosition, FunctionNameKind, StatementSelEnd);
    return true;
  }
  DisposeUserFunction(n);  // an unchanged routine that must be rebuilt
  UserFunctionRec& routine =
      *UserFunctions.Replace(static_cast<size_t>(n), NewRoutineRecord(name, statement, commonList));
  NoteHeaderPlace(routine);
  ReusableEquations = nullptr;
  MatchNameCaseInEditor(name, routine.Name, namePosition, FunctionNameKind, StatementSelEnd);
  auto* result = new ParRec;
  NewParRec(*result, n, 0, routine.Name);
  result->IsStringVar = false;
  routine.FirstParHndl = result;

  ReadParameters(routine, n, text.substr(open + 1));
  if (ErrorState == 0) CheckDuplicateParameters(routine);
  if (ErrorState != 0) {
    AbandonHeader(n);
    return false;
  }
  // Counts all arguments as inputs, which is right for a Function; CompileProcedureHeader corrects
  // it for a Procedure.
  routine.NInTexts = routine.CallRef.NActualArgs;
  return true;
}

// Works on a copy, so when it returns false the caller's text still has its label and blanks.
bool CompileFunctionStatement(const std::string& input, std::int32_t selBeg, std::int32_t selEnd) {
  std::string statement = input;
  TrimLeft(statement);
  if (statement.empty()) return false;
  if (StartsWithNoCase(statement, "FUNCTION")) return CompileFunctionHeader(statement, false);

  std::string label;
  SplitStatementLabel(statement, label);
  // "END" and the character after it decide: only those are upper-cased.
  if (!IsEndStatement(UpperCase(statement.substr(0, 4)))) return false;
  if (DuplicateLoopOpen()) return false;  // the END of the loop
  if (CurrentRoutine > 0) {
    CompileRoutineEnd(label, statement.substr(0, 3), selBeg, selEnd);
    return true;
  }
  if (CurrentModuleTag > 0) return false;  // the END of the Module or Subprogram
  ErrorState = ErrMisplacedEnd;
  return true;
}

bool CompileProcedureHeader(const std::string& input) {
  const std::string statement = TrimBlanks(input);
  // Tested before the keyword, so it refuses such a colon in other statements too, not just in
  // headers.
  if (SeparatorBeforeColon(statement)) {
    ErrorState = ErrSyntax;
    return true;
  }
  if (!StartsWithNoCase(statement, "PROCEDURE")) return false;
  if (!HeaderAllowedHere()) return true;
  AdjustKeyword(statement.substr(0, ProcedureKeywordLength), StatementSelBeg);
  std::string rewritten = "FUNCTION" + statement.substr(ProcedureKeywordLength);
  const size_t colon = rewritten.find(':');
  if (colon == npos) {
    ErrorState = ErrProcedureColonMissing;
    return true;
  }
  // "PROCEDURE P(a,b:c)" is now "FUNCTION P(a,b,c)"; colon keeps the place where the outputs
  // begin.
  rewritten[colon] = ArgSeparator;
  const std::string outputs = rewritten.substr(colon + 1);
  if (outputs.find(')') == npos) {
    ErrorHelpContext = 0;
    ErrorState = ErrMissingDelimiter;
    return true;
  }
  if (outputs.find_first_not_of(' ') == outputs.find(')')) {
    // No output after the colon: the last input would silently become one.
    ErrorState = ErrRoutineHeaderSyntax;
    return true;
  }
  CompileFunctionHeader(rewritten, true);
  if (ErrorState != 0 || CurrentRoutine == 0) return true;
  UserFunctionRec& routine = *UserFunctions[CurrentRoutine];
  // A new record has no outputs yet, while a reused one had them split off before; a second split
  // would take them from NIns twice.
  if (routine.NOuts != 0) return true;  // reused as it was
  // The outputs are the last parameters: as many names as their arguments
  // expanded to.
  const FunctionRefRec& ref = routine.CallRef;
  // For "P(a,b:c,X[1..3])" there are 4 arguments and 6 names. One separator outside brackets gives
  // NOutTexts 2 and NInTexts 2; arguments 3 and 4 hold 1 and 3 names, so NOuts is 4 and NIns drops
  // from 6 to 2.
  routine.NOutTexts = OutputSeparators(outputs) + 1;
  routine.NInTexts = ref.NActualArgs - routine.NOutTexts;
  for (std::int32_t k = std::max(routine.NInTexts, 0) + 1; k <= ref.NActualArgs; ++k)
    routine.NOuts += ref.ArgCount[k];
  routine.NIns -= routine.NOuts;
  routine.RequiredOuts = 0;
  // Counted in the text after the keyword: in "FUNCTION P(a:b)" the colon stands at 12, which
  // gives 4.
  routine.ColonPos = static_cast<std::int32_t>(colon - FunctionKeywordLength);
  return true;
}

}  // namespace zol
