/*
 * Compiles one statement at a time into equation records. CompileStatement sends CALL lines to
 * CompileCall and lines outside a routine straight to CompileEquation; a line inside a routine is
 * first rewritten as text, loses its leading label, and then goes through CompileIfStatement,
 * which calls CompileEquation for the condition and for each branch. Results travel through
 * globals: CurrentEquation is the equation made last and ErrorState tells whether it worked, so
 * steps test ErrorState before going on. Where an IF continues is known only once a later
 * statement is compiled, so PendingIfTest carries the open test from one call to the next.
 */
#include "compiler/statement_compiler.h"

#include "compiler/code_arrays.h"
#include "compiler/compile_state.h"
#include "compiler/equation_records.h"
#include "compiler/if_conditions.h"
#include "compiler/name_scanning.h"
#include "compiler/postfix_code.h"
#include "compiler/subscripts.h"
#include "compiler/text_positions.h"
#include "compiler/tokeniser.h"
#include "compiler/variables.h"
#include "core/charsets.h"
#include "core/error_state.h"
#include "core/global_reset.h"
#include "core/held_value.h"
#include "core/message_ids.h"
#include "core/settings.h"
#include "core/slash_options.h"
#include "core/text_helpers.h"
#include "core/types.h"

namespace zol {

TestInfoRec* PendingIfTest = nullptr;
bool PendingIfHasElse = false;
std::vector<int> RepeatList;
int RepeatCount = 0;
bool LabelRangeLifted = false;

void StartStatementCompilerPass() {
  PendingIfTest = nullptr;
  PendingIfHasElse = false;
  RepeatList.clear();
  LabelRangeLifted = false;
}

static void ResetStatementCompiler() {
  StartStatementCompilerPass();
  RepeatCount = 0;
}
ZOL_RESET_HOOK(ResetStatementCompiler)

namespace {

constexpr int HighestUserLabel = 30000;
constexpr int RoutineEndLabel = 99999;
constexpr size_t MaxLabelText = 50;

// The statement being compiled was written by PRINT as an assignment.
bool GeneratedAssignment = false;

// Empty text is refused, so a line that begins with a colon has no label and std::stol is not
// handed an empty string.
bool AllDigits(const std::string& text) {
  return !text.empty() && text.find_first_not_of("0123456789") == npos;
}

// Value of a label text of digits; -1 when it is too long to be one.
long LabelValue(const std::string& digits) { return digits.size() > 9 ? -1 : std::stol(digits); }

void AdjustKeyword(const std::string& keyword, std::int32_t position) {
  MatchNameCaseInEditor(keyword, keyword, position, KeywordKind, StatementSelEnd);
}

// GOTO label: the whole code is -4 and the label.  True when the line was a
// GOTO statement (compiled or refused).
bool CompileGotoStatement(const std::string& line) {
  if (!StartsWithNoCase(line, "GOTO ")) return false;
  AdjustKeyword(line.substr(0, 4), StatementSelBeg);
  std::string label = TrimBlanks(line.substr(5));
  std::erase(label, '\r');
  // Five digits at most keep std::stol in range. The limit of 32766 admits the generated labels
  // too: the UNTIL of REPEAT number 1 jumps to 32001 and RETURN to 32766 itself.
  if (label.size() <= 5 && AllDigits(label)) {
    const long value = std::stol(label);
    if (value >= 1 && value <= ReturnLabel) {
      EmitCode(-4);
      EmitCode(static_cast<std::int32_t>(value));
      return true;
    }
    // A number out of range falls through to the same error as a label that is no number, but with
    // its own help context.
    ErrorHelpContext = 324;
  }
  ErrorState = ErrGotoWithoutLabel;
  return true;
}

// Turns "x:=3" into "x=3" by erasing the colon. This has to run before CompileStatementLabel,
// which takes everything left of the "=" as the name and would otherwise check "x:".
void CheckAssignmentOperator(std::string& line) {
  const size_t assign = line.find(":=");
  if (assign != npos) {
    line.erase(assign, 1);
    return;
  }
  if (line.find('=') != npos && !FormatInfo.AllowEqual && !LoadingLibrary && !GeneratedAssignment) {
    ErrorHelpContext = 210;
    ErrorState = ErrAssignmentNeedsColonEqual;
  }
}

bool IsStatementLabel(const std::string& line, size_t colon) {
  return colon != npos && AllDigits(line.substr(0, colon));
}

void CompileStatementLabel(std::string& line, bool isCondition) {
  const size_t colon = line.find(':');
  if (IsStatementLabel(line, colon)) {
    const long label = LabelValue(line.substr(0, std::min(colon, MaxLabelText)));
    // With two REPEATs so far the ordinary limit is 30002. The labels REPEAT writes start at 32001
    // and pass only because RewriteRepeatUntil sets LabelRangeLifted first.
    const bool accepted = LabelRangeLifted || label == RoutineEndLabel ||
                          (label >= 1 && label <= HighestUserLabel + RepeatCount);
    if (!accepted) {
      ErrorHelpContext = 324;
      ErrorState = ErrBadLabel;
      return;
    }
    CurrentEquation->EqnLabel = static_cast<std::int32_t>(label);
    line.erase(0, colon + 1);
  }
  if (isCondition) return;

  const std::string name = line.substr(0, std::min(line.find('='), MaxLabelText));
  CheckVariableName(name);
  const std::string upper = UpperCase(name);
  if (ErrorState == 0 || ErrorState == ErrSubscriptNotSet || ErrorState == ErrPreparedText) {
    // A subscript that uses a local value is known only when the routine runs, so that is no error
    // here. ErrPreparedText stays set, and CompileEquation then skips the tokeniser.
    if (ErrorState == ErrSubscriptNotSet) ErrorState = 0;
    return;
  }
  // A target such as X[1..3] fails as a plain name but is legal: the range is expanded later,
  // which CompileEquation sees as ErrRangeCompiled.
  if (ErrorState == ErrBadSubscript && name.find("..") != npos && name.find(']') != npos) {
    ErrorState = 0;
  } else if (StartsWithNoCase(upper, "LOOKUP(") || StartsWithNoCase(upper, "LOOKUP$") ||
             UpperCase(line).find("LOOKUPCOLNAME$(") != npos) {
    ErrorState = 0;
  } else {
    ErrorHelpContext = 147;
    ErrorState = ErrRoutineEquationSyntax;
  }
}

// REPEAT becomes a label statement, UNTIL a test that jumps back to it.
void RewriteRepeatUntil(std::string& line) {
  if (StartsWithNoCase(line, "REPEAT")) {
    RepeatCount += 1;
    RepeatList.push_back(RepeatCount);
    // The first REPEAT becomes "32001:". The number is also pushed on RepeatList, which works as a
    // stack, so an UNTIL closes the innermost open REPEAT.
    line = std::to_string(RepeatLabelBase + RepeatCount) + ":";
    LabelRangeLifted = true;
  } else if (StartsWithNoCase(line, "UNTIL")) {
    if (RepeatList.empty()) {
      ErrorHelpContext = 177;
      ErrorState = ErrUnbalancedRepeat;
      return;
    }
    const int k = RepeatList.back();
    RepeatList.pop_back();
    // "UNTIL (x>3)" closing REPEAT 1 becomes "IFNOT  (x>3) THEN GOTO 32001": the loop goes on as
    // long as the condition is false.
    line = "IFNOT " + line.substr(5) + " THEN GOTO " + std::to_string(RepeatLabelBase + k);
  }
}

// Position of the first ArgSeparator or blank outside single quotes; npos
// when there is none.  quoteOpen tells whether a quote was left open.
size_t FilePartEnd(const std::string& text, bool& quoteOpen) {
  quoteOpen = false;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\'') quoteOpen = !quoteOpen;
    if (!quoteOpen && (text[i] == ArgSeparator || text[i] == ' ')) return i;
  }
  return npos;
}

// PRINT[/A] file, values: a call of the PRINT built-in whose value goes to
// the local print@.
void RewritePrint(std::string& line) {
  // The character after the word is tested so that an assignment to a name such as printed is not
  // taken for a PRINT.
  const bool printWord =
      StartsWithNoCase(line, "PRINT") && line.size() > 5 && (line[5] == ' ' || line[5] == '/');
  if (!printWord) return;
  std::string rest = line.substr(5);
  const int mode = TakeSlashOption(rest, "A") ? 1 : 0;
  rest = TrimBlanks(rest);
  bool quoteOpen = false;
  const size_t end = FilePartEnd(rest, quoteOpen);
  if (end == npos) {
    ErrorState = quoteOpen ? ErrMissingSingleQuote : ErrSyntaxOrUnknownFunction;
    return;
  }
  std::string values = TrimBlanks(rest.substr(end));
  // A blank alone may separate the file from the values; when an ArgSeparator is there as well, it
  // is dropped here, as the call below writes its own.
  if (!values.empty() && values[0] == ArgSeparator) values = TrimBlanks(values.substr(1));
  if (values.empty()) {
    ErrorState = ErrSyntaxOrUnknownFunction;
    return;
  }
  const std::string sep(1, ArgSeparator);
  // With a comma as ArgSeparator, "PRINT/A 'a b.txt', x, y" becomes "print@=print(1,'a b.txt',x,
  // y)".
  line = "print@=print(" + std::to_string(mode) + sep + rest.substr(0, end) + sep + values + ")";
  // Lets the plain "=" written above pass CheckAssignmentOperator; CompileStatement clears the
  // flag when the statement is done.
  GeneratedAssignment = true;
}

// Where the keyword of an IF statement ends: 2 for IF, 5 for IFNOT; npos
// for any other line.
size_t IfKeywordEnd(const std::string& upper, bool& negated) {
  // Without this test a variable such as IFLOW would start an IF statement.
  const auto followedByCondition = [&](size_t at) {
    return upper.size() > at && (upper[at] == ' ' || upper[at] == '(');
  };
  negated = upper.compare(0, 5, "IFNOT") == 0 && followedByCondition(5);
  if (negated) return 5;
  if (upper.compare(0, 2, "IF") == 0 && followedByCondition(2)) return 2;
  return npos;
}

// Position of "THEN " preceded by a blank or ")"; npos when there is none.
size_t FindThen(const std::string& upper, size_t from) {
  // The search goes on past a match inside a longer word: in "IF (lengthen > 2) THEN" the first
  // "THEN " follows a G and is skipped.
  for (size_t p = upper.find("THEN ", from); p != npos; p = upper.find("THEN ", p + 1)) {
    if (p > 0 && (upper[p - 1] == ' ' || upper[p - 1] == ')')) return p;
  }
  return npos;
}

void CompileIfStatement(const std::string& line, std::int32_t selBeg, std::int32_t selEnd,
                        std::int32_t lineNo) {
  const std::string upper = UpperCase(line);
  bool negated = false;
  const size_t conditionStart = IfKeywordEnd(upper, negated);
  if (conditionStart == npos) {
    CompileEquation(line, selBeg, selEnd, lineNo, false);
    LinkPendingIfTargets(PendingIfTest);
    return;
  }
  const size_t then = FindThen(upper, conditionStart);
  if (then == npos) {
    ErrorState = ErrMissingThen;
    return;
  }

  // The new test replaces PendingIfTest before anything is compiled, so the test of the IF before
  // this one is kept aside until the condition's equation exists.
  TestInfoRec* earlier = PendingIfTest;
  auto ownedTest = std::make_unique<TestInfoRec>();
  TestInfoRec* test = ownedTest.get();
  test->Negated = negated;
  PendingIfTest = test;
  std::string condition = WrapCondition(line.substr(conditionStart, then - conditionStart));
  ConditionToEquation(condition, negated);
  EquationRec* const before = CurrentEquation;
  if (ErrorState == 0) CompileEquation(condition, selBeg, selEnd, lineNo, true);
  // The condition's equation is where the earlier IF goes on. This must happen before the branches
  // change CurrentEquation and before PendingIfHasElse, which still describes the earlier IF, is
  // overwritten.
  LinkPendingIfTargets(earlier);
  EquationRec* const conditionEquation = CurrentEquation;
  // A condition that cleans to empty text makes no equation and sets no error; the unchanged
  // CurrentEquation gives it away.
  if (ErrorState != 0 || conditionEquation == before) {
    if (ErrorState == 0) ErrorState = ErrIfSyntax;
    // ownedTest is destroyed on this return, so the global must not keep pointing at it.
    PendingIfTest = nullptr;
    return;
  }
  // The condition's equation owns the test from here on; the raw pointers test and PendingIfTest
  // stay valid as long as it lives.
  conditionEquation->TestHndl = std::move(ownedTest);

  const std::string afterThen = line.substr(then + 5);
  const size_t elsePart = UpperCase(afterThen).find(" ELSE ");
  PendingIfHasElse = elsePart != npos;
  const std::int32_t thenSelBeg = selBeg + static_cast<std::int32_t>(then);
  CompileEquation(afterThen.substr(0, elsePart), thenSelBeg, selEnd, lineNo, false);
  if (ErrorState != 0) return;
  test->ThenEqnHndl = CurrentEquation;
  if (PendingIfHasElse) {
    CompileEquation(afterThen.substr(elsePart + 6), thenSelBeg, selEnd, lineNo, false);
    if (ErrorState != 0) return;
    test->ElseEqnHndl = CurrentEquation;
  }
  AdjustKeyword(line.substr(0, 2), selBeg);
  AdjustKeyword(line.substr(then, 4), selBeg + static_cast<std::int32_t>(then));
  if (PendingIfHasElse) {
    // In "IF (a>b) THEN x:=1 ELSE x:=2" THEN is at 9 and " ELSE " at 4 of the text after it, so
    // ELSE is at 9 + 5 + 4 + 1 = 19.
    const size_t elseAt = then + 5 + elsePart + 1;
    AdjustKeyword(line.substr(elseAt, 4), selBeg + static_cast<std::int32_t>(elseAt));
  }
  // The ELSE equation may follow the THEN equation in the chain, yet THEN must not run into it.
  // The link is cut, ElseOffChain takes ownership of the ELSE equation the chain no longer
  // reaches, and LinkPendingIfTargets later joins THEN to the next statement.
  EquationRec* const skipped = test->ThenEqnHndl ? test->ThenEqnHndl->NextEqn : nullptr;
  if (PendingIfHasElse && skipped && skipped == test->ElseEqnHndl)
    test->ElseOffChain.reset(skipped);
  if (test->ThenEqnHndl) test->ThenEqnHndl->NextEqn = nullptr;
}

// "10: statement": the label gets an equation of its own.
void CompileLabelledIf(std::string& line, std::int32_t selBeg, std::int32_t selEnd,
                       std::int32_t lineNo) {
  const size_t colon = line.find(':');
  if (colon == npos) return;
  const std::string label = line.substr(0, colon);
  if (label.find_first_not_of(" 0123456789") != npos || !AllDigits(TrimBlanks(label))) return;
  // Going through CompileIfStatement makes the label's equation the continuation of an IF that is
  // still open. For a REPEAT line nothing is left afterwards, and CompileStatement skips its
  // remaining steps.
  CompileIfStatement(line.substr(0, colon + 1), selBeg, selEnd, lineNo);
  line.erase(0, colon + 1);
  TrimLeft(line);
}

}  // namespace

void LinkPendingIfTargets(TestInfoRec*& pending) {
  if (!pending) return;
  // After an error the test gets no targets here, but the handle is still cleared so that no later
  // statement is linked to it.
  if (ErrorState == 0) {
    if (!PendingIfHasElse) pending->ElseEqnHndl = CurrentEquation;
    if (pending->ThenEqnHndl) pending->ThenEqnHndl->NextEqn = CurrentEquation;
  }
  pending = nullptr;
}

void CompileEquation(const std::string& line, std::int32_t selBeg, std::int32_t selEnd,
                     std::int32_t lineNo, bool isCondition) {
  FreePendingFunctionRefs();
  if (!CompilingDetached) CurrentBlock->LastEqnHndl = CurrentEquation;
  ErrorState = 0;
  StatementSelBeg = selBeg;
  StatementSelEnd = selEnd;

  std::string text = line;
  CleanEquationLine(text);
  if (ErrorState != 0 || text.empty()) return;
  // Counted before the record exists. When a range statement gives way to its elements,
  // RemoveCurrentEquation takes this one back and each element counts itself.
  if (!CompilingDetached && CurrentRoutine == 0) CurrentBlock->NEqns += 1;

  const bool takenOver = NewEquationRec(text, lineNo);
  if (ErrorState != 0) return;
  EquationRec* const eqn = CurrentEquation;
  if (!takenOver) {
    UserFunctionRec* routine = CurrentRoutine > 0 ? UserFunctions[CurrentRoutine] : nullptr;
    if (CompileOnlyMode && routine && routine->NOuts == 0) routine->ResultAssigned = true;
    eqn->PEqn = text;
    eqn->FirstPropFunc = nullptr;

    if (CurrentRoutine > 0) {
      // RETURN is a jump to the label 32766, so the GOTO compiler handles both.
      if (UpperCase(text) == "RETURN") text = "GOTO " + std::to_string(ReturnLabel);
      if (CompileGotoStatement(text)) return;
      if (!isCondition) CheckAssignmentOperator(text);
      if (ErrorState == 0) CompileStatementLabel(text, isCondition);
      if (ErrorState == 0 && text.empty()) return;  // a label alone: a jump target
    }
    if (ErrorState == 0) {
      TokeniseEquation(text);
      if (ErrorState == 0) ToPostfix(text);
    }
    if (ErrorState == ErrRangeCompiled) {
      // The statement became one equation per element; its own record is
      // gone, also when an element failed.
      ErrorState = RangeElementError;
      RangeElementError = 0;
      return;
    }
  }
  if (ErrorState != 0) eqn->Skip = false;
  FinishEquationCode();
}

void CompileCall(const std::string& line) {
  std::string text = line.substr(std::min<size_t>(5, line.size()));
  CleanEquationLine(text);
  if (ErrorState != 0) return;
  const size_t open = text.find('(');
  if (open == npos || open == 0) {
    ErrorHelpContext = 148;
    SetError(ErrExternalProcedureNotFound, text);
    return;
  }
  const std::string name = UpperCase(text.substr(0, open));
  // A CALL inside a block or routine is tried as a Subprogram, one in the main program as a
  // Module; procedures come before either and external procedures last.
  const bool inBlockOrRoutine = CurrentRoutine > 0 || CurrentBlock != MainBlock;
  bool taken = CompileProcedureCall(text, name);
  if (!taken) {
    taken = inBlockOrRoutine ? CompileSubprogramCall(text, name) : CompileModuleCall(text, name);
  }
  if (!taken) taken = CompileExternalProcedureCall(text, name);
  if (taken) {
    AdjustKeyword(line.substr(0, 4), StatementSelBeg);
    return;
  }
  ErrorHelpContext = 148;
  SetError(ErrExternalProcedureNotFound, name);
}

void CompileStatement(const std::string& input, std::int32_t selBeg, std::int32_t selEnd,
                      std::int32_t lineNo) {
  ListCallInStatement = false;
  CallStatementCompiling = false;
  GeneratedAssignment = false;
  ErrorState = 0;
  StatementSelBeg = selBeg;
  StatementSelEnd = selEnd;
  std::string line = input;
  TrimLeft(line);

  if (StartsWithNoCase(line, "CALL ")) {
    BlockRec& block = *CurrentBlock;
    // The block's doComplex is off while the call is compiled and put back afterwards, also when
    // the call fails, since CompileCall reports through ErrorState.
    block.holdDoComplex = block.doComplex;
    block.doComplex = false;
    CompileCall(line);
    block.doComplex = block.holdDoComplex;
    block.holdDoComplex = false;
    return;
  }
  if (CurrentRoutine == 0) {
    CompileEquation(line, selBeg, selEnd, lineNo, false);
    return;
  }
  // The order matters: REPEAT and UNTIL turn into a label or an IFNOT line, which the label and IF
  // steps below then compile.
  RewriteRepeatUntil(line);
  if (ErrorState == 0) CompileLabelledIf(line, selBeg, selEnd, lineNo);
  if (ErrorState == 0 && !line.empty()) RewritePrint(line);
  if (ErrorState == 0 && !line.empty()) CompileIfStatement(line, selBeg, selEnd, lineNo);
  GeneratedAssignment = false;
}

OwnedEquation CompileDetachedStatement(const std::string& line, std::int32_t selBeg,
                                       std::int32_t selEnd, std::int32_t lineNo) {
  // While this is set, CompileEquation changes neither LastEqnHndl nor NEqns of the block.
  const Held<bool> detached(CompilingDetached, true);
  EquationRec* const before = CurrentEquation;
  DetachedEquation.clear();
  CompileStatement(line, selBeg, selEnd, lineNo);
  OwnedEquation equation(DetachedEquation.get());
  DetachedEquation = nullptr;  // owned by the caller now
  CurrentEquation = before;
  return equation;
}

}  // namespace zol
