/*
 * Turns one request line into one reply. HandleRequestLine clears ErrorState, picks a handler by
 * the leading bracket or first word, and the handler does its work through AutomationServices, so
 * a caller can put its own object in place of the real functions. Outcomes come back mainly
 * through ErrorState, which OutcomeReply turns into reply text once the calls are made. Handlers
 * also set MacroRunning while they work, and the outer function flattens the text to one line.
 */
#include "macros/automation_requests.h"

#include <filesystem>

#include "compiler/solve_command.h"
#include "core/error_state.h"
#include "core/file_names.h"
#include "core/folders.h"
#include "core/held_value.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/program_flags.h"
#include "core/report_error.h"
#include "core/text_helpers.h"
#include "core/types.h"
#include "files/model_document.h"
#include "files/solution_text.h"
#include "macros/macro_dispatch.h"
#include "macros/macro_runner.h"

namespace zol {

bool AutomationServices::LocateFile(const std::string& name) { return zol::LocateFile(name); }

void AutomationServices::ExecuteMacroLine(const std::string& line) {
  bool handled = false;
  zol::ExecuteMacroLine(line, handled, false);
}

void AutomationServices::PlayMacro(const std::string& file) { RunMacro(file); }

bool AutomationServices::OpenModel(const std::string& file) { return OpenModelDocument(file); }

void AutomationServices::Solve() { SolveCommand(); }

void AutomationServices::SaveSolution(const std::string& file) { zol::SaveSolution(file, false); }

std::string AutomationServices::DocumentName() { return DocumentFileName; }

namespace {

// A file name shown in a message is cut to this length.
constexpr std::size_t MaxMessageNameLength = 120;

AutomationReply ErrorReply(const std::string& text) { return {true, false, "Error\t" + text}; }

AutomationReply MessageReply(int number, const std::string& argument) {
  SetErrorArg(1, argument);
  return ErrorReply(GetMessageText(number));
}

// The reply once the work is done: ErrorState decides.
AutomationReply OutcomeReply() {
  // Zero and negative states both count as done; a positive state is reported as an error.
  if (ErrorState > 0) return ErrorReply(ErrorReportText(ErrorState));
  return {true, false, CalcsDoneReply};
}

// A macro line's first command word, upper-cased.
std::string FirstWord(const std::string& line) {
  std::string rest = line;
  std::string word;
  NextToken(rest, word);
  // A bracket attached to the word is cut off, so "IF(x>1)" is refused just as "IF" is.
  const std::size_t paren = word.find('(');
  if (paren != std::string::npos) word.resize(paren);
  return UpperCase(word);
}

AutomationReply MacroLineRequest(const std::string& request, AutomationServices& services) {
  // Drops the first and last characters: "[SOLVE]" has 7, so 5 are taken from position 1. A lone
  // "[" gives an empty line, since position 1 is then the end of the text, which substr accepts.
  const std::string line = request.substr(1, request.size() >= 2 ? request.size() - 2 : 0);
  const std::string word = FirstWord(line);
  // Branches and loops need the lines of a macro file around them.
  if (word == "IF" || word == "GOTO" || word == "GO" || word == "REPEAT" || word == "UNTIL")
    return ErrorReply(GetMessageText(ErrAutomationNeedsMacroFile));
  const Held<bool> shown(MacroRunning, false);
  services.ExecuteMacroLine(line);
  return OutcomeReply();
}

AutomationReply PlayRequest(const std::string& file, AutomationServices& services) {
  const Held<bool> running(MacroRunning, true);
  if (FolderExistsAnyCase(file)) return ErrorReply(file + " is a folder, not a macro file.");
  if (!services.LocateFile(file)) return MessageReply(ErrNotFound, file);
  // A bare name is searched for again by the macro reader; a folder part
  // would now count from the folder the search entered.
  services.PlayMacro(FolderPart(file).empty() ? file
                                              : PathText(ResolveFilePath(LocatedFileName(file))));
  return OutcomeReply();
}

AutomationReply SolveRequest(AutomationServices& services) {
  const Held<bool> running(MacroRunning, true);
  services.Solve();
  return OutcomeReply();
}

AutomationReply RunRequest(const std::string& file, AutomationServices& services) {
  if (!services.LocateFile(file)) {
    // A folder is there, but it is no model.
    std::error_code error;
    // The error_code form does not throw; a path that cannot be examined counts as no folder and
    // gets the not-found message.
    if (std::filesystem::is_directory(ResolveFilePath(file), error))
      return MessageReply(ErrModelIsFolder, file.substr(0, MaxMessageNameLength));
    return MessageReply(ErrFileNotFound, file.substr(0, MaxMessageNameLength));
  }
  // Messages name the file as given, folder and all.
  const std::string found = LocatedFileName(file);
  services.OpenModel(FolderPart(file).empty() ? found : PathText(ResolveFilePath(found)));
  // A model that failed to open must not be solved: the reply carries the opening error instead.
  if (ErrorState > 0) return OutcomeReply();
  const Held<bool> running(MacroRunning, true);
  services.Solve();
  // The name comes from the open document, not from the request. After a failed solve nothing is
  // written, so an earlier solution text stays as it was.
  if (ErrorState <= 0) services.SaveSolution(RunSolutionFileName(services.DocumentName()));
  return OutcomeReply();
}

}  // namespace

// "/m/tank.zol" gives "/m/tank.TXT" and a bare "tank.zol" gives "tank.TXT". For "/tank.zol" the
// folder part may be empty, so the leading slash is tested to keep the result in the root.
std::string RunSolutionFileName(const std::string& modelPath) {
  const std::string folder = FolderPart(modelPath);
  std::string name = FilePart(modelPath);
  const std::size_t zol = UpperCase(name).find(".ZOL");
  if (zol != std::string::npos) name.resize(zol);
  return (folder.empty() && !modelPath.starts_with("/") ? "" : folder + "/") + name + ".TXT";
}

namespace {

AutomationReply HandleRequestLine(const std::string& request, AutomationServices& services) {
  // An error left by an earlier request would otherwise be reported as the outcome of this one.
  ErrorState = 0;
  std::string text = request;
  TrimLeft(text);
  if (text.starts_with("[")) return MacroLineRequest(text, services);
  // The split is at the first blank, so "play my file" gives PLAY and "my file", and file names
  // may hold blanks. Without a blank the whole text is the word and the argument is empty.
  const std::size_t blank = text.find(' ');
  const std::string word = UpperCase(TrimBlanks(text.substr(0, blank)));
  const std::string argument =
      blank == std::string::npos ? std::string() : TrimBlanks(text.substr(blank + 1));
  if (word == "PLAY") return PlayRequest(argument, services);
  if (word == "SOLVE") return SolveRequest(services);
  if (word == "RUN") return RunRequest(argument, services);
  if (word == "QUIT") return {false, true, {}};
  return MessageReply(ErrUnknownCommand, TrimBlanks(text.substr(0, blank)));
}

}  // namespace

AutomationReply HandleAutomationRequest(const std::string& request, AutomationServices& services) {
  AutomationReply reply = HandleRequestLine(request, services);
  // One reply, one line: message texts and echoed requests may hold breaks.
  for (char& c : reply.text)
    if (c == '\r' || c == '\n') c = ' ';
  return reply;
}

AutomationReply HandleAutomationRequest(const std::string& request) {
  AutomationServices services;
  // This overload alone raises the flag; a caller that passes its own services runs without it.
  DDECommandRunning = true;
  AutomationReply reply = HandleAutomationRequest(request, services);
  DDECommandRunning = false;
  return reply;
}

}  // namespace zol
