/*
 * Starts a program without a shell, waits for it by polling, and kills its process group at the
 * time limit; also searches PATH for an executable. The outcome separates a program that never
 * started, one that was stopped and one that ended by itself.
 */
#include "platform/process_run.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <sstream>
#include <thread>

extern char** environ;

namespace zol {

namespace {

// Waits for the child; false when the limit passed first.
bool WaitForExit(pid_t pid, std::chrono::milliseconds limit, int& status) {
  // The steady clock keeps the limit right when the system time is changed.
  const auto deadline = std::chrono::steady_clock::now() + limit;
  for (;;) {
    const pid_t done = waitpid(pid, &status, WNOHANG);
    // Any error but an interrupted call ends the wait too, since polling again would not help.
    if (done == pid || (done < 0 && errno != EINTR)) return true;
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

}  // namespace

ProcessOutcome RunProcessAndWait(const std::vector<std::string>& arguments,
                                 const std::string& folder, std::chrono::milliseconds limit) {
  ProcessOutcome outcome;
  if (arguments.empty()) {
    outcome.StartError = ENOENT;
    return outcome;
  }
  std::vector<char*> argv;
  // The pointers refer to the caller's strings, which must stay unchanged until the spawn returns.
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  if (!folder.empty()) posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
  // Its own process group, so that stopping it stops what it started.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
  // Group 0 means a new group whose number is the child's own pid; the kill below relies on that.
  posix_spawnattr_setpgroup(&attributes, 0);

  pid_t pid = 0;
  // The error number is the return value, not errno.
  const int error = posix_spawnp(&pid, argv[0], &actions, &attributes, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  if (error != 0) {
    outcome.StartError = error;
    return outcome;
  }
  outcome.Started = true;
  int status = 0;
  if (!WaitForExit(pid, limit, status)) {
    outcome.TimedOut = true;
    // A negative pid addresses the whole group.
    kill(-pid, SIGKILL);
    // Collects the killed child, which would otherwise remain as a zombie.
    waitpid(pid, &status, 0);
    return outcome;
  }
  // A program ended by a signal keeps the default -1.
  if (WIFEXITED(status)) outcome.ExitStatus = WEXITSTATUS(status);
  return outcome;
}

std::string FindProgramOnPath(const std::string& name) {
  const char* path = std::getenv("PATH");
  if (name.empty() || !path) return {};
  std::istringstream folders(path);
  std::string folder;
  while (std::getline(folders, folder, ':')) {
    // An empty entry is the working folder.
    const std::string candidate = (folder.empty() ? std::string(".") : folder) + "/" + name;
    struct stat info {};
    // The regular-file test is needed because a folder can pass the execute check as well.
    if (stat(candidate.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
        access(candidate.c_str(), X_OK) == 0)
      return candidate;
  }
  return {};
}

}  // namespace zol
