#include "compiler/setup_pass.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <new>

#include "compiler/alpha_order.h"
#include "compiler/comments.h"
#include "compiler/compile_driver.h"
#include "compiler/compile_state.h"
#include "compiler/compiling_window.h"
#include "compiler/conditional_text.h"
#include "compiler/directive_parser.h"
#include "compiler/equations_text.h"
#include "compiler/name_scanning.h"
#include "compiler/reusable_equations.h"
#include "compiler/solve_model.h"
#include "compiler/solve_step_services.h"
#include "compiler/statement_compiler.h"
#include "compiler/statement_separation.h"
#include "core/alerts.h"
#include "core/charsets.h"
#include "core/check_summary.h"
#include "core/desktop.h"
#include "core/error_state.h"
#include "core/file_names.h"
#include "core/folders.h"
#include "core/global_reset.h"
#include "core/io_errors.h"
#include "core/memory.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/model.h"
#include "core/number_text.h"
#include "core/string_pool.h"
#include "solver/single_unknown.h"
#include "core/program_flags.h"
#include "core/report_error.h"
#include "core/settings.h"
#include "core/sounds.h"
#include "core/text_helpers.h"
#include "core/ticks.h"
#include "core/user_interface.h"
#include "core/user_interrupt.h"

namespace zol {

std::int32_t LastStatementStart = 0;
std::vector<std::pair<std::string, std::int32_t>> IncludedFiles;
SetUpPassHooks SetUpHooks;

namespace {

constexpr int HelpDuplicate = 102;
constexpr int HelpConditionalText = 432;
constexpr int HelpDoLast = 464;
constexpr int UnexpectedSound = 5;
constexpr size_t IncludeNameStart = 9;  // after "$INCLUDE "

// Where the line being set up came from.
enum class LineSource { Editor, Outside, VarInfo, DoLast, IncludedFile };

struct PassState {
  std::string text;          // the Equations text with a CR appended
  size_t pos = 0;            // reading position in text
  std::int32_t posLine = 0;  // 0-based line of the reading position
  // The statement being set up.
  LineSource source = LineSource::Editor;
  LinePlacement place;
  std::int32_t lineEnd = 0;  // editor position after its last character
  bool isRest = false;       // the text after a statement separator
  std::string statement;     // as it came, before comments were removed
  // The text after a statement separator, waiting to be set up.
  bool hasRest = false;
  std::string rest;
  LinePlacement restPlace;
  std::int32_t restEnd = 0;
  LineSource restSource = LineSource::Editor;
  // Variable-information lines of the block being compiled.
  BlockRec* varInfoBlock = nullptr;
  size_t varInfoNext = 0;
  int keptError = 0;
  // The last number given to an equation solved as it was read (-1, -2, ...),
  // so that those equations show in solution order.
  std::int32_t singleUnknownCounter = 0;
};
PassState Pass;

void ResetSetUpPass() {
  Pass = PassState{};
  LastStatementStart = 0;
  IncludedFiles.clear();
  SetUpHooks = {};
}
ZOL_RESET_HOOK(ResetSetUpPass)

// The text from its first non-blank character on.
std::string LeadingBlanksRemoved(const std::string& text) {
  return text.substr(std::min(text.size(), text.find_first_not_of(' ')));
}

bool InEditor(LineSource source) { return source == LineSource::Editor; }

void StopReading() { InterruptRequested = true; }

// Colours the text from start to end in the editor; nothing for a line from
// outside it.
void ColourText(std::int32_t start, std::int32_t end, int style) {
  if (EquationsEditor && start >= 0) EquationsEditor->SetComment(start, end, style);
}
void ColourLine(int style) { ColourText(Pass.place.SelStart, Pass.lineEnd, style); }

// ---------------------------------------------------------------------------
// Start of the pass.

void ResetBlocksForPass() {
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
    if (SetUpPassNo == 1) block->inEqnWindow = block->inUse = false;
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
      v.Value = UnsetGuess;
    }
  }
  CurrentBlock = MainBlock;
  MainBlock->inUse = MainBlock->inEqnWindow = true;
}

void StartPass() {
  CheckUnitsEnabled = true;
  UnitDependentCall = false;  // set again by the angle and property functions evaluated
  // Routines kept from a library count their calls afresh.
  for (UserFunctionRec* routine : UserFunctions) {
    if (!routine) continue;
    routine->CallCount = 0;
    routine->PrintFiles.clear();
  }
  MacroSubscripts = false;  // a macro's statement sets it around its own compile
  if (!DoLastPassRunning) UI().SetupForWarnings();
  CompileStartTick = TickCount();
  if (SetUpPassNo == 1) IntegralTableDirectiveText.clear();
  CurrentBlock = MainBlock;
  ResidualsAvailable = false;
  MainBlock->NEqnIntegralVars = 0;
  MainBlock->LastEqnHndl = nullptr;
  if (!LoadingLibrary) {
    IncludedFiles.clear();
    IncludedTextMode = false;
    // The post-solve directives are collected again by this pass.
    ExportDirectiveList.clear();
    CopyToLookupList.clear();
  }
  KeepCommentOffsets();
  ResetCommentState();
  DropLeftoverReusableEquations();
  ReusableEquations = MainBlock->FirstEqnHndl;
  PruneReusableEquations();
  SolvingStarted = false;
  CurrentRoutine = 0;
  CurrentModuleTag = 0;
  MainEquationsSeen = false;
  MainBlock->FirstBlock = 0;
  CompilingDetached = false;
  StartStatementCompilerPass();
  OpenCompilingWindow();
  InterruptRequested = false;
  ResetBlocksForPass();
  CurrentEquation = nullptr;
  Pass = PassState{};
  Pass.keptError = ErrorState;
  ErrorState = 0;
  StatementSelBeg = StatementSelEnd = 0;
  SetUpLineNo = 0;
}

// ---------------------------------------------------------------------------
// Statements.

void KeepRest(const std::string& line, size_t separator) {
  const auto cut = static_cast<std::int32_t>(separator + 1);
  Pass.hasRest = true;
  Pass.rest = line.substr(separator + 1);
  Pass.restEnd = Pass.lineEnd;
  Pass.restSource = Pass.source;
  Pass.restPlace = LinePlacement{};
  Pass.restPlace.SelStart = Pass.place.EditorPosition(cut);
  for (const JoinedLineStart& joined : Pass.place.JoinedLines)
    if (joined.Offset > cut) Pass.restPlace.JoinedLines.push_back({joined.Offset - cut, joined.EditorPos});
}

// Complex mode: a real equation gets its imaginary twin.
void AddImaginaryEquation(const std::string& line, std::int32_t selEnd) {
  EquationRec* real = CurrentEquation;
  if (!real || real->EType != realPart || ErrorState != 0 || real->RealonLeft) return;
  if (real->ImagonLeft) {
    real->EType = imagPart;
    return;
  }
  CompileStatement(line, StatementSelBeg, selEnd, real->LineNo);
  if (CurrentEquation && CurrentEquation != real) CurrentEquation->EType = imagPart;
}

void CompileOneStatement(const std::string& line, std::int32_t selBeg, std::int32_t selEnd) {
  bool isDirective = false;
  ParseDirective(line, isDirective);
  if (isDirective) ColourText(selBeg, selEnd, DirectiveStyle);
  if (isDirective || ErrorState != 0) return;
  if (SetUpHooks.RoutineStatement && SetUpHooks.RoutineStatement(line)) return;
  if (ErrorState != 0) return;

  CompileStatement(line, selBeg, selEnd, SetUpLineNo);
  EquationRec* eqn = CurrentEquation;
  if (eqn && Pass.source == LineSource::Outside) eqn->EHide = eqn->isDiagramEqn = true;
  if (eqn && Pass.source == LineSource::VarInfo) eqn->EHide = eqn->isVarInfoEqn = true;

  const bool inMain = CurrentRoutine == 0 && CurrentModuleTag == 0;
  if (inMain && eqn && ErrorState == 0 && !eqn->Skip && eqn->OneUnknown &&
      !(CheckOnlyMode && eqn->CallsFunction) && !CtrlKeyDown()) {
    bool solved = false;
    SolveEquationForUnknown(eqn, solved, Pass.singleUnknownCounter, false);
    CurrentRoutine = 0;
    CurrentModuleTag = 0;
    ErrorState = 0;
  }
  if (CurrentRoutine == 0 && CurrentBlock->doComplex) AddImaginaryEquation(line, selEnd);
}

// After a statement: forgive, or report and stop reading.
void HandleStatementError() {
  if (LenientCompile && ErrorState == ErrColumnIndicator) {
    ErrorState = 0;
    if (CurrentEquation) CurrentEquation->PEqn.clear();
  }
  if (ErrorState == 0) return;
  const bool outside = Pass.source == LineSource::Outside;
  if (SetUpPassNo == 1 && ErrorState != ErrRepeatedParameter &&
      (ErrorState == ErrExternalProcedureNotFound || outside || NeedSecondPass)) {
    ErrorState = 0;
    NeedSecondPass = true;
    return;
  }
  if (outside) {
    ErrorMessageText = "Diagram input error: " + Pass.statement + " " +
                       (CurrentEquation ? CurrentEquation->PEqn : std::string());
    StatementSelBeg = StatementSelEnd = 0;
  }
  HandleSetUpError();
  StopReading();
}

void SetUpStatement(std::string line) {
  Pass.statement = line;
  if (CommentDepth == 0 && LeadingBlanksRemoved(line).rfind("//", 0) == 0) {
    ColourLine(CommentLineStyle);
    Pass.hasRest = false;
    return;
  }
  std::int32_t selBeg = Pass.place.SelStart;
  std::int32_t selEnd = Pass.lineEnd;

  if (InDoLastSection && DoLastPresent && DoLastLines && ErrorState == 0) {
    const std::string lead = LeadingBlanksRemoved(line);
    if (StartsWithNoCase(lead, "$ENDDOLAST")) {
      InDoLastSection = false;
      ColourLine(DirectiveStyle);
    } else if (StartsWithNoCase(lead, "$DOLAST")) {
      ErrorState = ErrMissingEndDoLast;
      ErrorHelpContext = HelpDoLast;
    } else {
      StripComments(line, Pass.place);
      DoLastLines->push_back(line);
    }
  } else {
    const size_t separator = FindStatementSeparator(line);
    if (separator != std::string::npos) {
      KeepRest(line, separator);
      line.resize(separator);
      selEnd = Pass.place.EditorPosition(static_cast<std::int32_t>(separator));
    }
    if (!Pass.isRest && !IncludedTextMode) ++SetUpLineNo;
    CleanControlCharacters(line);
    // A quote comment at the start is left out of the statement's selection.
    const size_t first = line.find_first_not_of(' ');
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
        ReportOutOfMemory();
      } catch (...) {
        ErrorState = ErrUserCancelled;
        NeedSecondPass = true;
        if (SetUpPassNo == 2) PlaySoundNumber(FormatInfo.Sounds[UnexpectedSound]);
      }
    }
  }
  HandleStatementError();
  LastStatementStart = selBeg;
}

void ProcessSetUpLine(std::string line) {
  TrimRight(line);
  if (!IfActive) {
    const std::string lead = UpperCase(LeadingBlanksRemoved(line));
    const bool isElse = lead.rfind("$ELSE", 0) == 0;
    const bool isEndIf = lead.rfind("$ENDIF", 0) == 0;
    bool skipped = false;
    if (lead.rfind("$IF", 0) == 0) {
      ++SkippedIfDepth;
      skipped = true;
    }
    if (SkippedIfDepth > 0 && (isEndIf || isElse)) {
      if (isEndIf) --SkippedIfDepth;
      skipped = true;
    }
    if (!isElse && !isEndIf) {
      Pass.hasRest = false;
      ColourLine(InactiveTextStyle);
      if (CurrentBlock == MainBlock) SkippedLines.push_back(line);
      skipped = true;
    }
    if (skipped) return;
  }
  if (Pass.source == LineSource::Outside) Pass.place.SelStart = Pass.lineEnd = -1;
  SetUpStatement(line);
}

// ---------------------------------------------------------------------------
// Included text files.

void ReadIncludedTextFile(const std::string& name) {
  ++SetUpLineNo;
  std::ifstream file(ResolveFilePath(FilePart(name)), std::ios::binary);
  if (!file) {
    ReportIOError(2);
    StopReading();
    return;
  }
  const std::string content((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < content.size()) {
    size_t end = content.find_first_of("\r\n", start);
    if (end == std::string::npos) end = content.size();
    lines.push_back(content.substr(start, end - start));
    start = end + (content.compare(end, 2, "\r\n") == 0 ? 2 : 1);
  }
  const char keptSource = SourceDecimalChar;
  if (!lines.empty() && lines[0].rfind("{$DS", 0) == 0 && lines[0].size() > 4) {
    SourceDecimalChar = lines[0][4];
    lines[0] = lines[0].size() > 6 ? lines[0].substr(6) : std::string();
  }
  IncludedTextMode = true;
  const LineSource keptLineSource = Pass.source;
  for (size_t i = 0; i < lines.size() && ErrorState == 0 && !InterruptRequested; ++i) {
    std::string line = lines[i];
    // The first line too: the text starts right after the "{$DS" mark.
    ConvertSeparators(line);
    line = line.substr(0, line.find('\0'));
    if (line.empty()) continue;
    Pass.source = LineSource::IncludedFile;
    Pass.place = LinePlacement{-1, {}};
    Pass.lineEnd = -1;
    Pass.isRest = false;
    ProcessSetUpLine(line);
    while (Pass.hasRest && ErrorState == 0 && !InterruptRequested) {
      Pass.hasRest = false;
      Pass.isRest = true;
      ProcessSetUpLine(Pass.rest);
    }
  }
  Pass.source = keptLineSource;
  SourceDecimalChar = keptSource;
  IncludedTextMode = false;
}

// Replaces the included file's name in the Equations text by the one the
// user browsed to.
void ReplaceIncludedName(const std::string& oldName, const std::string& newName) {
  const size_t lineStart = static_cast<size_t>(std::max(0, Pass.place.SelStart));
  const size_t at = EquationsText.find(oldName, lineStart);
  if (at == std::string::npos) return;
  EquationsText.replace(at, oldName.size(), newName);
  Pass.text = EquationsText + '\r';
  Pass.pos += newName.size() - oldName.size();
}

void IncludeFile(const std::string& line) {
  std::string name = line.size() > IncludeNameStart ? line.substr(IncludeNameStart) : "";
  name.erase(std::remove(name.begin(), name.end(), '\''), name.end());
  name = name.substr(0, name.find_first_of("{\""));
  name = TrimBlanks(name);
  if (!LocateFile(name)) {
    SetErrorArg(1, name);
    if (ShowAlert(GetMessageText(MsgBrowseForInclude), AlertWarningYesNo, true) != mrYes) {
      StopReading();
      return;
    }
    const std::string chosen = SetUpHooks.BrowseForFile ? SetUpHooks.BrowseForFile(name) : "";
    if (chosen.empty()) {
      StopReading();
      return;
    }
    RememberFolder(FolderPart(chosen));
    ReplaceIncludedName(name, chosen);
    name = chosen;
  }
  RememberFolder(FolderPart(name).empty() ? CurrentFolder : FolderPart(name));
  IncludedFiles.push_back({"$Include " + name, SetUpLineNo});
  const size_t dot = FilePart(name).rfind('.');
  const std::string extension = dot == std::string::npos ? "" : UpperCase(FilePart(name).substr(dot));
  if (extension == ".ZOL") {
    ReportError(ErrIncludeNotTextFile, StatementSelBeg, StatementSelEnd, SetUpLineNo);
    ErrorState = ErrIncludeNotTextFile;
    StopReading();
  } else if (extension == ".VAR" || extension == ".DLF" || extension == ".DLP" ||
             extension == ".FDL" || extension == ".DLL" || extension == ".LIB" ||
             extension == ".PRF" || extension == ".EMF" || extension == ".UNT") {
    if (SetUpHooks.IncludeOtherFile && !SetUpHooks.IncludeOtherFile(name, extension)) StopReading();
  } else {
    ReadIncludedTextFile(name);
  }
}

// ---------------------------------------------------------------------------
// Reading the text.

// The next line to set up; false at the end of the text.
bool NextSetUpLine(std::string& line) {
  BlockRec& block = *CurrentBlock;
  if ((&block != MainBlock || MainEquationsSeen) && Pass.varInfoNext < block.VarInfoEqnList.size()) {
    line = block.VarInfoEqnList[Pass.varInfoNext++];
    Pass.source = LineSource::VarInfo;
    Pass.place = LinePlacement{-1, {}};
    Pass.lineEnd = -1;
    return true;
  }
  if (Pass.pos >= Pass.text.size()) return false;
  Pass.source = LineSource::Editor;
  const size_t end = std::min(Pass.text.find('\r', Pass.pos), Pass.text.size());
  line = Pass.text.substr(Pass.pos, end - Pass.pos);
  Pass.place = LinePlacement{static_cast<std::int32_t>(Pass.pos), {}};
  SetUpLineNo = Pass.posLine;
  // Past the line and its CR LF.
  Pass.pos = end + 1;
  ++Pass.posLine;
  if (Pass.pos < Pass.text.size() && Pass.text[Pass.pos] == '\n') ++Pass.pos;
  Pass.lineEnd = static_cast<std::int32_t>(end);
  return true;
}

// Joins the lines that follow a line ending in "&".
void JoinContinuationLines(std::string& line) {
  for (;;) {
    const size_t last = line.find_last_not_of(' ');
    if (last == std::string::npos || line[last] != '&' || Pass.pos >= Pass.text.size()) return;
    line.resize(last);
    const auto nextStart = static_cast<std::int32_t>(Pass.pos);
    const size_t end = std::min(Pass.text.find('\r', Pass.pos), Pass.text.size());
    Pass.place.JoinedLines.push_back({static_cast<std::int32_t>(line.size()), nextStart});
    line += Pass.text.substr(Pass.pos, end - Pass.pos);
    Pass.pos = end + 1;
    ++Pass.posLine;
    if (Pass.pos < Pass.text.size() && Pass.text[Pass.pos] == '\n') ++Pass.pos;
    Pass.lineEnd = static_cast<std::int32_t>(end);
    ++SetUpLineNo;
  }
}

void ReadEquationsText() {
  Pass.text = EquationsText + '\r';
  Pass.pos = 0;
  Pass.posLine = 0;
  while ((Pass.pos < Pass.text.size() || Pass.hasRest) && ErrorState == 0 && !InterruptRequested) {
    if (CurrentBlock != Pass.varInfoBlock) {
      Pass.varInfoBlock = CurrentBlock;
      Pass.varInfoNext = 0;
    }
    std::string line;
    Pass.isRest = Pass.hasRest;
    if (Pass.hasRest) {
      Pass.hasRest = false;
      line = Pass.rest;
      Pass.place = Pass.restPlace;
      Pass.lineEnd = Pass.restEnd;
      Pass.source = Pass.restSource;
    } else {
      if (!NextSetUpLine(line)) break;
      if (InEditor(Pass.source)) {
        if (line.empty()) continue;
        JoinContinuationLines(line);
      }
    }
    if (CommentDepth == 0 && InEditor(Pass.source) &&
        StartsWithNoCase(LeadingBlanksRemoved(line), "$INCLUDE")) {
      StatementSelBeg = Pass.place.SelStart;
      StatementSelEnd = Pass.lineEnd;
      IncludeFile(TrimBlanks(line));
    } else {
      ProcessSetUpLine(line);
    }
  }
}

void ReadDoLastLines() {
  CurrentBlock = MainBlock;
  for (const std::string& saved : *DoLastLines) {
    if (ErrorState != 0) break;
    Pass.source = LineSource::DoLast;
    Pass.place = LinePlacement{-1, {}};
    Pass.lineEnd = -1;
    Pass.isRest = false;
    ProcessSetUpLine(saved);
    while (Pass.hasRest && ErrorState == 0) {
      Pass.hasRest = false;
      Pass.isRest = true;
      ProcessSetUpLine(Pass.rest);
    }
  }
}

// ---------------------------------------------------------------------------
// End of the pass.

void ReportPassError(int number, int helpContext) {
  ErrorState = number;
  ErrorHelpContext = helpContext;
  HandleSetUpError();
}

void ShowCheckSummary() {
  if (SetUpHooks.CountIntegrals) SetUpHooks.CountIntegrals();
  const std::string text = CheckSummaryText(CurrentBlock, 0);
  if (MacroRunning) {
    SetPreparedError(text);
  } else {
    ShowAlert(text, AlertInformation, false);
  }
}

void FinishPass(bool showSummary, bool setUpIntegrals) {
  CompileEndTick = TickCount();
  HideCompilingWindow();
  if (!IfStack.empty() && ErrorState == 0) {
    SetErrorArg(1, IfStack.back().Text);
    ReportPassError(ErrMissingEndIfDirective, HelpConditionalText);
    return;
  }
  if (InDoLastSection && ErrorState == 0) {
    ReportPassError(ErrMissingEndDoLast, HelpDoLast);
    return;
  }
  const bool stopped = InterruptRequested;
  if (ErrorState == 0 && !stopped && SetUpHooks.DuplicateLoopOpen && SetUpHooks.DuplicateLoopOpen()) {
    StatementSelBeg = StatementSelEnd = LastStatementStart;
    ReportPassError(ErrDuplicateWithoutEnd, HelpDuplicate);
  }
  if (ErrorState == 0) FreeReusableEquations();
  if (!CheckOnlyMode)
    for (EquationRec* eqn = CurrentBlock->FirstEqnHndl; eqn; eqn = eqn->NextEqn)
      if (!eqn->Skip) eqn->Res = UnsetValue;
  if (SetUpHooks.FinishDuplicateLoops) SetUpHooks.FinishDuplicateLoops();

  if (ErrorState == 0 && !InterruptRequested) {
    if (SetUpPassNo == 1 && NeedSecondPass) return;
    if (CommentDepth > 0) {
      StatementSelBeg = CommentStart;
      StatementSelEnd = static_cast<std::int32_t>(EquationsText.size());
      ReportPassError(ErrUnmatchedComment, 0);
    } else {
      if (!CheckOnlyMode) ModelReady = true;
      if (CurrentBlock->NAlphaVar > 0) {
        SortAlphaVar(1, CurrentBlock->NAlphaVar);
        if (setUpIntegrals && SetUpHooks.SetUpIntegralTable) {
          SetUpHooks.SetUpIntegralTable();
          if (ErrorState != 0) {
            StatementSelBeg = StatementSelEnd = 0;
            HandleSetUpError();
            ModelReady = false;
            return;
          }
        }
      }
      if (CheckOnlyMode) {
        if (showSummary) ShowCheckSummary();
      } else if (!LoadingLibrary) {
        SolveModel();
      }
    }
  }
  if (ErrorState != 0) {
    ModelReady = false;
    ModelCompiled = false;
  } else {
    ModelCompiled = true;
  }
}

}  // namespace

void SetUpPass(bool showSummary, bool setUpIntegrals) {
  StartPass();
  if (DoLastPassRunning && DoLastLines) {
    if (Pass.keptError > 0) {
      ErrorState = Pass.keptError;
      return;
    }
    ReadDoLastLines();
  } else {
    ReadEquationsText();
  }
  FinishPass(showSummary, setUpIntegrals);
  // After a failure the old equations that no statement took over are of no
  // further use.
  if (ErrorState != 0) DropLeftoverReusableEquations();
}

}  // namespace zol
