// The set-up pass itself: its start, and each statement from the line
// reader set up (separated, cleaned, compiled, solved at once when it has one
// unknown).  Lines, "$INCLUDE" and the pass's end have files of their own.
#include "compiler/setup_pass.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <string_view>

#include "compiler/block_call_directives.h"
#include "compiler/macro_assigned_variables.h"
#include "compiler/comments.h"
#include "compiler/compile_driver.h"
#include "compiler/compile_state.h"
#include "compiler/conditional_text.h"
#include "compiler/directive_parser.h"
#include "compiler/duplicate_loops.h"
#include "compiler/integral_table_setup.h"
#include "compiler/name_scanning.h"
#include "compiler/reference_directive.h"
#include "compiler/reusable_equations.h"
#include "compiler/routine_statements.h"
#include "compiler/settings_directives.h"
#include "compiler/setup_pass_state.h"
#include "compiler/solve_model.h"
#include "compiler/solve_step_services.h"
#include "compiler/statement_compiler.h"
#include "compiler/statement_separation.h"
#include "compiler/window_directives.h"
#include "core/bookmarks.h"
#include "core/desktop.h"
#include "core/error_state.h"
#include "core/global_reset.h"
#include "core/handler_slot.h"
#include "core/memory.h"
#include "core/message_ids.h"
#include "core/model.h"
#include "core/program_flags.h"
#include "core/settings.h"
#include "core/sounds.h"
#include "core/text_helpers.h"
#include "core/ticks.h"
#include "core/user_interrupt.h"
#include "core/windows/equations_window.h"
#include "core/windows/warnings_window.h"
#include "solver/single_unknown.h"
#include "core/compiling_window.h"

namespace zol {

// One run of SetUpPass clears what the last pass left, has the reader feed lines to
// ProcessSetUpLine, and ends in FinishPass. ProcessSetUpLine drops text in an inactive "$IF"
// branch; SetUpStatement cuts one statement off the line, strips its comments and compiles it. The
// text after a separator is not handled here: it waits in Pass, and the reading loop must call
// again while Pass.hasRest is set. Faults travel through ErrorState, and StopReading ends the
// reading loops through InterruptRequested. An equation of the main program with one unknown is
// solved as soon as it is compiled.
std::int32_t LastStatementStart = 0;
std::vector<std::pair<std::string, std::int32_t>> IncludedFiles;
static HandlerSlot<SetUpPassHandler> LaterWork;
SetUpPassHandler& SetUpPassWork() { return LaterWork.Get(); }
void SetSetUpPassHandler(SetUpPassHandler* handler) { LaterWork.Set(handler); }

void SetUpPassHandler::SetUpIntegralTable() { zol::SetUpIntegralTable(); }

namespace setup_pass {

PassState Pass;

namespace {

constexpr int UnexpectedSound = 5;

void ResetSetUpPass() {
  Pass = PassState{};
  LastStatementStart = 0;
  IncludedFiles.clear();
  LaterWork.Set(nullptr);
}
ZOL_RESET_HOOK(ResetSetUpPass)

}  // namespace

// The text from its first non-blank character on.
std::string_view LeadingBlanksRemoved(std::string_view text) {
  // For blank or empty text the search gives npos, which min turns into the text's size, so the
  // result is empty instead of an out-of-range error.
  return text.substr(std::min(text.size(), text.find_first_not_of(' ')));
}

// The view points into Pass.restLine, so that string must not be assigned while a statement taken
// from it is still being read.
std::string_view PendingRest() { return std::string_view(Pass.restLine).substr(Pass.restStart); }

bool InEditor(LineSource source) { return source == LineSource::Editor; }

void StopReading() {
  // An interrupt that is already pending is not counted as a stop by error.
  if (!InterruptRequested) Pass.errorStopped = true;
  InterruptRequested = true;
}

void ColourText(std::int32_t start, std::int32_t end, int style) {
  EquationsEditorLines* editor = WindowOf<EquationsWindow>().Editor();
  // The editor counts from 1.
  if (editor && start >= 0) editor->SetComment(start + 1, end + 1, style);
}
void ColourLine(int style) { ColourText(Pass.place.SelStart, Pass.lineEnd, style); }

namespace {

// ---------------------------------------------------------------------------
// Start of the pass.

void ResetBlocksForPass() {
  // These two kinds of pass add to a model that is already set up, so variables, equation counts
  // and values stay; only the call data above the "continue" is cleared.
  const bool keepCounts = DoLastPassRunning || LoadingLibrary;
  for (size_t i = 0; i < BlockList.size(); ++i) {
    BlockRec* block = BlockList[i];
    CurrentBlock = block;
    block->CallNo = 0;
    block->NCalls = 0;
    block->AccumulatedTime = 0;
    block->Occurence = 0;
    block->AutoUpdateGuesses = false;
    block->CallStatementList.clear();
    block->CommonVarList.clear();
    if (keepCounts || block->isExternal) continue;
    // Only the first pass clears the use marks, so a second pass still has what the first one
    // found.
    if (SetUpPassNo == 1) {
      block->inEqnWindow = block->inUse = false;
      block->DocumentHead.clear();
    }
    block->NVarRefNo = block->NAlphaVar = block->NEqns = 0;
    for (int n = 1; n <= block->NVars; ++n) {
      VariableRec& v = *block->Variable[n];
      v.InUse = 0;
      if (v.AutoSetUnits) {
        v.Units.clear();
        v.AutoSetUnits = false;
      }
      if (i != 0) continue;
      // Every main variable starts the pass unset; HandleSetUpError gives the
      // values back after a failure.
      if (v.Value != UnsetGuess) v.HoldValue = std::isnan(v.Value) ? v.Guess : v.Value;
      // A value of 3.5 is now in HoldValue, and a NaN has been replaced there by the guess. A
      // variable still unset from the pass before skips that step, so its HoldValue is not
      // overwritten by the marker.
      v.Value = UnsetGuess;
    }
  }
  // This has to follow the loop, which would unset the main variables again.
  if (!keepCounts) RestoreMacroAssignedVariables();
  CurrentBlock = MainBlock;
  MainBlock->inUse = MainBlock->inEqnWindow = true;
}

void StartPass() {
  RegisterBlockCallDirectives();
  CheckUnitsEnabled = true;
  MaxCallsDirectiveUsed = false;
  ClearWindowRequests();
  // The "$DOLAST" lines are computed in the reference states of the text they follow.
  if (!DoLastPassRunning) ResetReferenceStates();
  UnitDependentCall = false;  // set again by the angle and property functions evaluated
  StartRoutinesForPass();
  MacroSubscripts = false;  // a macro's statement sets it around its own compile
  if (!DoLastPassRunning) WindowOf<WarningsWindow>().Clear();
  CompileStartTick = TickCount();
  PostSolveSaveList.clear();
  // The second pass still sees the text that the first one collected.
  if (SetUpPassNo == 1) IntegralTableDirectiveText.clear();
  CurrentBlock = MainBlock;
  ResidualsAvailable = false;
  MainBlock->NEqnIntegralVars = 0;
  MainBlock->LastEqnHndl = nullptr;
  if (!LoadingLibrary) {
    IncludedFiles.clear();
    IncludedTextMode = false;
    // The bookmarks and post-solve directives are collected again by this pass.
    BookMarkList.clear();
    ExportDirectiveList.clear();
    CopyToLookupList.clear();
  }
  KeepCommentOffsets();
  ResetCommentState();
  DropLeftoverReusableEquations();
  // The main block's equations of the last pass become the stock that statements may take over.
  // Leftovers of an earlier stock are dropped first, because this assignment replaces the pointer
  // to them.
  ReusableEquations = MainBlock->FirstEqnHndl;
  PruneReusableEquations();
  SolvingStarted = false;
  CurrentRoutine = 0;
  CurrentModuleTag = 0;
  MainEquationsSeen = false;
  MainBlock->FirstBlock = 0;
  CompilingDetached = false;
  DisposeDuplicateLoops();
  StartStatementCompilerPass();
  OpenCompilingWindow();
  // A request left from an earlier run would end the reading loop before its first line.
  InterruptRequested = false;
  ResetBlocksForPass();
  CurrentEquation = nullptr;
  Pass = PassState{};
  // Saved after Pass is reset, which would wipe it, and before ErrorState is cleared so that the
  // loops can run. SetUpPass gives it back when a "$DOLAST" pass follows a failure.
  Pass.keptError = ErrorState;
  ErrorState = 0;
  StatementSelBeg = StatementSelEnd = 0;
  SetUpLineNo = 0;
}

// ---------------------------------------------------------------------------
// Statements.

// line is the pending rest itself while Pass.isRest is set.
void KeepRest(std::string_view line, size_t separator) {
  const auto cut = static_cast<std::int32_t>(separator + 1);
  Pass.hasRest = true;
  // The caller goes on reading line after this call, and for a rest it is a view into restLine, so
  // only the start moves. With "a=1;b=2;c=3" cut at offset 3, restLine becomes "b=2;c=3" with
  // start 0; the next cut, again at 3, moves the start to 4, which leaves "c=3".
  if (Pass.isRest) {
    Pass.restStart += separator + 1;
  } else {
    Pass.restLine.assign(line.substr(separator + 1));
    Pass.restStart = 0;
  }
  Pass.restEnd = Pass.lineEnd;
  Pass.restSource = Pass.source;
  Pass.restPlace = LinePlacement{};
  Pass.restPlace.SelStart = Pass.place.EditorPosition(cut);
  // Offsets count from the start of the rest: a joined line at 10 with a cut of 4 goes to 6. One
  // that begins at or before the cut is already covered by SelStart.
  for (const JoinedLineStart& joined : Pass.place.JoinedLines)
    if (joined.Offset > cut)
      Pass.restPlace.JoinedLines.push_back({joined.Offset - cut, joined.EditorPos});
}

// The order matters: directives, then statements of routines, then those of duplicate loops, and
// what none of them takes is compiled as an equation. Each step ends the work when it takes the
// line or sets an error.
void CompileOneStatement(const std::string& line, std::int32_t selBeg, std::int32_t selEnd) {
  bool isDirective = false;
  ParseDirective(line, isDirective);
  if (isDirective) ColourText(selBeg, selEnd, DirectiveStyle);
  if (isDirective || ErrorState != 0) return;
  if (CompileRoutineStatement(line, selBeg, selEnd) || ErrorState != 0) return;
  if (CompileDuplicateStatement(line, selBeg, selEnd) || ErrorState != 0) return;

  CompileStatement(line, selBeg, selEnd, SetUpLineNo);
  EquationRec* eqn = CurrentEquation;
  if (eqn && Pass.source == LineSource::Outside) eqn->EHide = eqn->isDiagramEqn = true;
  if (eqn && Pass.source == LineSource::VarInfo) eqn->EHide = eqn->isVarInfoEqn = true;

  FinishStatementEquation(eqn, line, selEnd);
}

// After a statement: forgive, or report and stop reading.
void HandleStatementError() {
  // The statement is forgiven, but its partly compiled equation must not be evaluated, so its code
  // is emptied.
  if (LenientCompile && ErrorState == ErrColumnIndicator) {
    ErrorState = 0;
    if (CurrentEquation) CurrentEquation->PEqn.clear();
  }
  if (ErrorState == 0) return;
  const bool outside = Pass.source == LineSource::Outside;
  // While another pass may follow, such an error is put off: reading goes on and the statement is
  // compiled again in the second pass. A repeated parameter is reported at once.
  if (SecondPassMayFollow() && ErrorState != ErrRepeatedParameter &&
      (ErrorState == ErrExternalProcedureNotFound || outside || NeedSecondPass)) {
    ErrorState = 0;
    NeedSecondPass = true;
    return;
  }
  // The reporter names a failed Diagram input itself.
  if (outside) StatementSelBeg = StatementSelEnd = 0;
  HandleSetUpError();
  StopReading();
}

void SetUpStatement(std::string_view whole) {
  if (CommentDepth == 0 && IsLineComment(whole)) {
    ColourLine(CommentLineStyle);
    Pass.hasRest = false;
    return;
  }
  std::int32_t selBeg = Pass.place.SelStart;
  std::int32_t selEnd = Pass.lineEnd;

  // Lines of the section are stored whole, separators included, and are split and compiled when
  // ReadDoLastLines passes them through here again.
  if (InDoLastSection && DoLastPresent && DoLastLines && ErrorState == 0) {
    const std::string_view lead = LeadingBlanksRemoved(whole);
    if (StartsWithNoCase(lead, "$ENDDOLAST")) {
      InDoLastSection = false;
      ColourLine(DirectiveStyle);
    } else if (StartsWithNoCase(lead, "$DOLAST")) {
      ErrorState = ErrMissingEndDoLast;
      ErrorHelpContext = HelpDoLast;
    } else {
      // Comments go now, while the line's place in the editor is known; when it is read back its
      // position is -1.
      std::string line(whole);
      StripComments(line, Pass.place);
      DoLastLines->push_back(line);
    }
  } else {
    const size_t separator = FindStatementSeparator(whole);
    if (separator != std::string::npos) {
      KeepRest(whole, separator);
      selEnd = Pass.place.EditorPosition(static_cast<std::int32_t>(separator));
    }
    std::string line(whole.substr(0, separator));
    Pass.statement = line;
    // The reader sets the number counting from 0, so the first line becomes 1 here. A rest belongs
    // to a line already counted, and lines of an included text keep the number of their "$INCLUDE"
    // line.
    if (!Pass.isRest && !IncludedTextMode) ++SetUpLineNo;
    CleanControlCharacters(line);
    // A quote comment at the start is left out of the statement's selection.
    const size_t first = line.find_first_not_of(' ');
    // In "note" x=1, with its quotes, the closing quote is at offset 5, so the selection starts at
    // 6. Inside an open comment a quote means nothing, and without a closing one the start stays.
    const size_t closing = CommentDepth == 0 && first != std::string::npos && line[first] == '"'
                               ? line.find('"', first + 1)
                               : std::string::npos;
    if (closing != std::string::npos && selBeg >= 0)
      selBeg = Pass.place.EditorPosition(static_cast<std::int32_t>(closing + 1));
    StripComments(line, Pass.place);
    TrimLeft(line);
    if (ErrorState == 0 && !line.empty()) {
      StatementSelBeg = selBeg;
      StatementSelEnd = selEnd;
      UpdateCompilingWindow(SetUpLineNo);
      try {
        if (ErrorState == 0) CompileOneStatement(line, selBeg, selEnd);
      } catch (const std::bad_alloc&) {
        // The exception may have left a duplicate loop half built, and later statements would be
        // added to it.
        DisposeDuplicateLoops();
        ReportOutOfMemory();
      } catch (...) {
        DisposeDuplicateLoops();
        // With NeedSecondPass set, HandleStatementError can drop this error in the first pass and
        // let the second try again; otherwise it stops the reading.
        ErrorState = ErrUserCancelled;
        NeedSecondPass = true;
        if (SetUpPassNo == 2) PlaySoundNumber(FormatInfo.Sounds[UnexpectedSound]);
      }
    }
  }
  HandleStatementError();
  LastStatementStart = selBeg;
}

}  // namespace

void ProcessSetUpLine(std::string_view line) {
  line = line.substr(0, line.find_last_not_of(' ') + 1);  // all blanks: npos + 1 is 0
  if (!IfActive) {
    const std::string_view lead = LeadingBlanksRemoved(line);
    const bool isElse = StartsWithNoCase(lead, "$ELSE");
    const bool isEndIf = StartsWithNoCase(lead, "$ENDIF");
    bool skipped = false;
    if (StartsWithNoCase(lead, "$IF")) {
      ++SkippedIfDepth;
      skipped = true;
    }
    // SkippedIfDepth counts "$IF" lines met inside the inactive text. One nested "$IF" raises it
    // from 0 to 1, so its "$ELSE" is skipped and its "$ENDIF" brings it back to 0. The next
    // "$ELSE" or "$ENDIF" then belongs to the outer "$IF" and goes on as a directive.
    if (SkippedIfDepth > 0 && (isEndIf || isElse)) {
      if (isEndIf) --SkippedIfDepth;
      skipped = true;
    }
    if (!isElse && !isEndIf) {
      Pass.hasRest = false;
      ColourLine(InactiveTextStyle);
      if (CurrentBlock == MainBlock) SkippedLines.emplace_back(line);
      skipped = true;
    }
    if (skipped) return;
  }
  if (Pass.source == LineSource::Outside) {
    Pass.place.SelStart = Pass.lineEnd = -1;
    // The reader handles "$INCLUDE" only for editor lines, so a Diagram line is tested here,
    // wherever in the line the word stands.
    if (UpperCase(std::string(line)).find("$INCLUDE ") != std::string::npos) {
      IncludeDiagramFile(std::string(line));
      return;
    }
  }
  SetUpStatement(line);
}

}  // namespace setup_pass

namespace {

// Complex mode: a real equation gets its imaginary twin.
void AddImaginaryEquation(const std::string& line, std::int32_t selEnd) {
  EquationRec* real = CurrentEquation;
  if (!real || real->EType != realPart || ErrorState != 0 || real->RealonLeft) return;
  // With ImagonLeft set, the one equation is itself the imaginary part and gets no twin.
  if (real->ImagonLeft) {
    real->EType = imagPart;
    return;
  }
  CompileStatement(line, StatementSelBeg, selEnd, real->LineNo);
  // If the second compile made no new equation, CurrentEquation may still be the real one, which
  // must keep its type.
  if (CurrentEquation && CurrentEquation != real) CurrentEquation->EType = imagPart;
}

}  // namespace

void FinishStatementEquation(EquationRec* eqn, const std::string& line, std::int32_t selEnd) {
  using setup_pass::Pass;
  const bool inMain = CurrentRoutine == 0 && CurrentModuleTag == 0;
  // A check-only pass must not run functions, so an equation that calls one is left unsolved;
  // holding Ctrl leaves all of them unsolved.
  if (inMain && eqn && ErrorState == 0 && !eqn->Skip && eqn->OneUnknown &&
      !(CheckOnlyMode && eqn->CallsFunction) && !CtrlKeyDown()) {
    bool solved = false;
    SolveEquationForUnknown(eqn, solved, Pass.singleUnknownCounter, false);
    // Solving may enter routines and change these two; both were 0 on entry. A failure to solve
    // now is no fault of the statement, so its error is dropped.
    CurrentRoutine = 0;
    CurrentModuleTag = 0;
    ErrorState = 0;
  }
  if (CurrentRoutine == 0 && CurrentBlock->doComplex) AddImaginaryEquation(line, selEnd);
}

void SetUpPass(bool showSummary, bool setUpIntegrals) {
  using namespace setup_pass;
  StartPass();
  if (DoLastPassRunning && DoLastLines) {
    // The failure came before this pass, so it is handed back and neither the lines nor FinishPass
    // run.
    if (Pass.keptError > 0) {
      ErrorState = Pass.keptError;
      return;
    }
    ReadDoLastLines();
  } else {
    ReadEquationsText(showSummary);
  }
  FinishPass(showSummary, setUpIntegrals);
  CloseRoutineLeftOpen(false);
  // After a failure the old equations that no statement took over are of no
  // further use.
  if (ErrorState != 0) DropLeftoverReusableEquations();
}

}  // namespace zol
