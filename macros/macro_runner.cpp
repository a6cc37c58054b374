#include "macros/macro_runner.h"

#include "core/alerts.h"
#include "core/charsets.h"
#include "core/error_state.h"
#include "core/file_names.h"
#include "core/folders.h"
#include "core/global_reset.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/model.h"
#include "core/model_file_reading.h"
#include "core/number_text.h"
#include "core/program_flags.h"
#include "core/progress_window.h"
#include "core/text_helpers.h"
#include "core/types.h"
#include "core/user_interrupt.h"
#include "core/windows/parametric_table_window.h"
#include "core/windows/solution_window.h"
#include "macros/macro_dispatch.h"
#include "macros/macro_helpers.h"
#include "macros/macro_log_file.h"
#include "macros/macro_run_state.h"
#include "macros/macro_statement.h"
#include "macros/macro_window_seam.h"
#include "macros/model_commands.h"
#include "platform/codepage.h"

namespace zol {

bool RepeatPassRunning = false;

namespace {

constexpr const char* MacroWindowSource = "MACROWINDOW";

void ResetRunner() { RepeatPassRunning = false; }
ZOL_RESET_HOOK(ResetRunner)

// Cuts a "//" comment; quoted text may hold "//" (a web address).
void CutLineComment(std::string& line) {
  bool quoted = false;
  for (size_t i = 0; i + 1 < line.size(); ++i) {
    if (line[i] == '\'') quoted = !quoted;
    if (quoted || line[i] != '/' || line[i + 1] != '/') continue;
    line.erase(i);
    if (line.empty()) line = " ";
    return;
  }
}

// Replaces each "%%n" by argument n, going on after the inserted text, so an
// argument that holds "%%" is inserted once.
void SubstituteArguments(std::string& line) {
  const std::vector<std::string>& arguments = *MacroArguments;
  size_t from = 0;
  while (true) {
    const size_t at = line.find("%%", from);
    if (at == std::string::npos) return;
    size_t end = line.size();
    for (const std::string& stop :
         {std::string(" "), std::string(1, ArgSeparator), std::string("..")}) {
      const size_t found = line.find(stop, at + 2);
      if (found != std::string::npos && found < end) end = found;
    }
    std::int32_t n = 0;
    if (!TextToInt(line.substr(at + 2, end - at - 2), n) || n <= 0 ||
        n > static_cast<std::int32_t>(arguments.size()))
      return;
    const std::string& argument = arguments[n - 1];
    line.replace(at, end - at, argument);
    from = at + argument.size();
  }
}

void ResetRunState() {
  MacroShowsProgress = false;
  FileSearchStatus = 0;
  SearchedFileLines.clear();
  SavedMacroVariables.clear();
  InterruptRequested = false;
  MinMaxActive = false;
  CompileOnlyMode = true;
  MacroLabels.clear();
  UntilCondition.reset();
  AssignedMacroVariables.clear();
  // A branch queued by an earlier run or a data-exchange line must not run first.
  PendingMacroLines.clear();
  RepeatBody.clear();
  RepeatActive = false;
  RepeatPassRunning = false;
  FailedMacroLine = 0;
  MacroQuitRequested = false;
}

// Reads the file into MacroLines; messages name it as the source gave it.
bool ReadMacroFile(const std::string& source, const std::string& file) {
  if (!LocateFile(file)) {
    SetError(ErrNotFound, "File " + source);
    return false;
  }
  std::string bytes;
  if (!ReadModelFileBytes(ResolveFilePath(LocatedFileName(file)), source, bytes)) return false;
  // Macro files are UTF-8 as models are (a byte-order mark is no text); the
  // lines run in the program's 8-bit text.
  if (bytes.starts_with("\xEF\xBB\xBF")) bytes.erase(0, 3);
  MacroLines = SplitLines(Utf8ToCp1252(bytes));
  return true;
}

// One more line or pass of the budget; the run stops when it is used up.
void CountAgainstBudget() {
  if (MacroLinesLeft < 0) return;
  if (MacroLinesLeft == 0) MacroStopRequested = true;
  if (MacroLinesLeft > 0) --MacroLinesLeft;
}

void RunLine(const std::string& line) {
  CountAgainstBudget();
  // Esc, or Ctrl+C without a display, stops the run before its next line.
  PollUserInterrupt();
  CheckStopRequest();
  if (ErrorState == ErrUserCancelled) return;
  bool handled = false;
  ExecuteMacroLine(line, handled, true);
}

bool PassGoesOn() { return ErrorState <= 0 && !MacroStopRequested && FileSearchStatus == 0; }

// The REPEAT loop: the body, pass after pass, until its condition holds.
void RunRepeatLoop() {
  RepeatActive = true;
  WindowOf<SolutionWindow>().Hide();
  WindowOf<ParametricTableWindow>().Hide();
  RepeatPassRunning = true;
  do {
    CountAgainstBudget();
    for (const RepeatBodyLine& body : RepeatBody) {
      if (body.Text.empty() || body.Text[0] == ';') continue;
      CurrentRoutine = 0;
      RunLine(body.Text);
      if (ErrorState > 0) FailedMacroLine = body.LineNumber;
      if (!PassGoesOn()) break;
    }
    if (UntilCondition && PassGoesOn()) {
      CurrentBlock = MainBlock;
      const Extended x = EvaluateMacroStatement(*UntilCondition);
      if (ErrorState <= 0 && ComparisonHolds(UntilComparison, x)) RepeatActive = false;
    }
  } while (RepeatActive && PassGoesOn());
  RepeatPassRunning = false;
  RepeatBody.clear();
}

void RunLines() {
  MacroLineIndex = 0;
  RepeatBody.clear();
  do {
    InterruptRequested = false;
    std::string line;
    ReadMacroLine(MacroLineIndex, line);
    line = TrimBlanks(line);
    if (!line.empty() && line[0] != ';') {
      RunLine(line);
    } else {
      WriteMacroLog(line);
    }
    if (ErrorState > 0) FailedMacroLine = MacroLineIndex;
    if (!RepeatBody.empty() && ErrorState <= 0) RunRepeatLoop();
    if (ErrorState > 0 && FailedMacroLine == 0) FailedMacroLine = MacroLineIndex;
  } while (MacroLineIndex < static_cast<std::int32_t>(MacroLines.size()) && ErrorState <= 0 &&
           !MacroStopRequested);
}

void ReportRunError() {
  if (ErrorState <= 0) return;
  if (ErrorState != ErrPreparedText) ErrorMessageText = GetMessageText(ErrorState);
  if (MacroWindowRun) {
    // The line that failed, not the next one the counter has moved to.
    MacroWindow().SelectLine(FailedMacroLine > 0 ? FailedMacroLine - 1 : MacroLineIndex);
    ShowAlert(ErrorMessageText, AlertError, true);
  } else if (ErrorState == ErrUserCancelled) {
    WriteMacroLog(MacroFileName + " line " + std::to_string(FailedMacroLine) + ": " +
                  ErrorMessageText);
  } else {
    WriteMacroLog(MacroStopErrorPrefix + ErrorMessageText);
  }
}

}  // namespace

void RunLoadedMacro() {
  MacroLines.push_back(" ");
  ErrorState = 0;
  CollectMacroLabels();
  if (ErrorState <= 0) RunLines();
  // QUIT stops the run on purpose: it ended well, and nothing is left to stop.
  if (MacroQuitRequested && ErrorState == ErrUserCancelled) {
    ErrorState = 0;
    InterruptRequested = false;
  }
  ReportRunError();
}

bool MacroAtEnd(std::int32_t index) {
  const std::int32_t count =
      MacroWindowRun ? MacroWindow().LineCount() : static_cast<std::int32_t>(MacroLines.size());
  // Without lines (a data-exchange line) there is nothing further to read.
  return MacroLines.empty() || index >= count;
}

void ReadMacroLine(std::int32_t& index, std::string& line) {
  ErrorState = 0;
  if (!PendingMacroLines.empty()) {
    line = PendingMacroLines.front();
    PendingMacroLines.pop_front();
    return;
  }
  line.clear();
  if (index < 0 || index >= static_cast<std::int32_t>(MacroLines.size())) {
    ++index;
    return;
  }
  line = MacroLines[index++];
  CutLineComment(line);
  if (MacroArguments) SubstituteArguments(line);
}

void RegisterMacroLabel(const std::string& line, std::int32_t index) {
  std::string text = TrimBlanks(UpperCase(line));
  if (text.starts_with("LABEL ")) {
    text = TrimBlanks(text.substr(6));
    if (text.find(':') == std::string::npos) text += ':';
  } else {
    text = TrimBlanks(line);
  }
  // The colon is found after the indentation is gone, so "  10: X" is label 10.
  const size_t colon = text.find(':');
  if (colon == std::string::npos) return;
  const std::string label = text.substr(0, std::min<size_t>(colon, 255));
  if (label.empty() || !IsNumberStart(label[0])) return;
  MacroLines[index] = text.substr(colon + 1);
  for (char c : label) {
    if (IsNumberStart(c)) continue;
    SetError(ErrGotoWithoutLabel);
    return;
  }
  std::int32_t number = 0;
  if (!TextToInt(label, number)) {
    SetError(ErrGotoWithoutLabel);
    return;
  }
  for (const MacroLabel& known : MacroLabels) {
    if (known.Number != number) continue;
    SetError(ErrDuplicateLabel, label);
    return;
  }
  if (MacroLabels.size() >= MaxMacroLabels) {
    SetPreparedError("The maximum number of labels in a macro command set is 100");
    return;
  }
  MacroLabels.push_back({number, index});
}

void CollectMacroLabels() {
  for (size_t i = 0; i < MacroLines.size() && ErrorState <= 0; ++i) {
    RegisterMacroLabel(MacroLines[i], static_cast<std::int32_t>(i));
    if (ErrorState > 0) FailedMacroLine = static_cast<std::int32_t>(i) + 1;
  }
}

void RunMacro(const std::string& source) {
  ResetRunState();
  const bool fromWindow = UpperCase(source) == MacroWindowSource;
  std::string file = source;
  if (!fromWindow && !FolderPart(source).empty()) {
    // A relative name counts from the current folder: it is resolved before
    // its folder becomes the current one.
    file = PathText(ResolveFilePath(source).lexically_normal());
    CurrentFolder = FolderPart(file);
  }
  std::string reason;
  if (!OpenMacroLog(CurrentFolder, reason)) {
    // The model stays: the run only does not start.
    const std::string log =
        CurrentFolder.empty() ? MacroLogName : CurrentFolder + "/" + MacroLogName;
    SetError(ErrMacroLogNotCreated, log, reason);
    ErrorMessageText = GetMessageText(ErrMacroLogNotCreated);
    return;
  }
  WriteMacroLog("Starting execution of " + source + " at: " + MacroLogTimeText());
  // Names in the macro count from its folder, also after a command has
  // entered another one.
  if (!fromWindow) RememberFolder(PathText(ResolveFilePath(file).parent_path()));
  ErrorState = 0;
  bool read = true;
  if (!fromWindow) {
    MacroFileName = source.substr(0, 255);
    MacroWindowRun = false;
    read = ReadMacroFile(source, file);
  } else {
    MacroWindowRun = true;
    MacroLines = MacroWindow().Lines();
  }
  if (read) {
    RunLoadedMacro();
  } else {
    ReportRunError();
  }
  MacroShowsProgress = false;
  MacroLines.clear();
  SearchedFileLines.clear();
  SavedMacroVariables.clear();
  WriteMacroLog("Stopping at: " + MacroLogTimeText());
  CloseMacroLog();
}

}  // namespace zol
