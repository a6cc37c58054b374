#include "core/external_programs.h"

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>
#include <vector>

#include "core/alerts.h"
#include "core/error_state.h"
#include "core/file_names.h"
#include "core/folders.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/text_helpers.h"
#include "core/types.h"
#include "core/user_interface.h"
#include "core/user_interrupt.h"
#include "platform/codepage.h"

extern char** environ;

namespace zol {

namespace {

std::string Trim(const std::string& text) {
  size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  size_t last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

// Words separated by blanks; double quotes group blanks into a word.
std::vector<std::string> SplitCommandLine(const std::string& command) {
  std::vector<std::string> words;
  std::string word;
  bool quoted = false, inWord = false;
  for (char c : command) {
    if (c == '"') {
      quoted = !quoted;
      inWord = true;
    } else if ((c == ' ' || c == '\t') && !quoted) {
      if (inWord) words.push_back(word);
      word.clear();
      inWord = false;
    } else {
      word += c;
      inWord = true;
    }
  }
  if (inWord) words.push_back(word);
  return words;
}

bool IsExecutableFile(const std::filesystem::path& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
         ::access(path.c_str(), X_OK) == 0;
}

// Starts a process in CurrentFolder; the error number (0 on success) and its id.
int Spawn(std::vector<std::string> args, pid_t* pid) {
  if (args.empty()) return ENOENT;
  // A program named with a folder is found like every other file name.
  if (args[0].find_first_of("/\\") != std::string::npos)
    args[0] = ResolveFilePath(args[0]).string();
  else
    args[0] = Cp1252ToUtf8(args[0]);
  for (size_t i = 1; i < args.size(); ++i) args[i] = Cp1252ToUtf8(args[i]);
  std::vector<char*> argv;
  for (auto& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (FolderExistsAnyCase(CurrentFolder.empty() ? "." : CurrentFolder)) {
    const std::string folder = ResolveFilePath(CurrentFolder.empty() ? "." : CurrentFolder);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
  }
  int error = posix_spawnp(pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  return error;
}

// Opens a document with the desktop's associated program, not waited for.
bool OpenDocument(const std::filesystem::path& document) {
  std::vector<std::string> args = {"xdg-open", document.string()};
  std::vector<char*> argv = {args[0].data(), args[1].data(), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv.data(), environ) != 0) return false;
  // Reap the opener in the background so it leaves no zombie.
  std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
  return true;
}

// The window stays alive and Esc is honoured, but only the program's end
// ends the wait.
void WaitForProcess(pid_t pid) {
  for (;;) {
    UI().ProcessMessages();
    PollUserInterrupt();
    int status = 0;
    pid_t done = waitpid(pid, &status, WNOHANG);
    if (done == pid || (done < 0 && errno != EINTR)) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}
}  // namespace

bool RunExternalProgram(const std::string& given) {
  std::string command = Trim(given);

  // Anything but a program is opened as a document.
  const std::string file = FilePart(command);
  const size_t dot = file.rfind('.');
  const std::string extension = dot == std::string::npos ? "" : UpperCase(file.substr(dot));
  if (extension != ".EXE" && FileExistsAnyCase(command)) {
    const auto path = ResolveFilePath(command);
    if (!IsExecutableFile(path) && OpenDocument(path)) return true;
  }

  pid_t pid = 0;
  int error = Spawn(SplitCommandLine(command), &pid);
  if (error != 0 && command.find('\'') != std::string::npos) {
    StripQuoteMarks(command);  // an odd count of quotes is error 343
    error = Spawn(SplitCommandLine(command), &pid);
  }
  if (error == 0) {
    WaitForProcess(pid);
    return true;
  }

  if (error == ENOENT) {
    SetErrorArg(1, command);
    ShowAlert(GetMessageText(ErrFileNotFound), AlertError, true);
  } else {
    SetErrorArg(1, std::to_string(error));
    SetErrorArg(2, command);
    ShowAlert(GetMessageText(ErrProgramCallFailed), AlertError, true);
  }
  return false;
}

}  // namespace zol
