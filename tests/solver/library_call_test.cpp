// Libraries as the routines' records hold them: opened by absolute path with
// the loader's reason for a refusal, closed with the last record, and a
// fault inside a routine reported before the process ends.
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <signal.h>

#include <cstdio>
#include <cstdlib>

#include <filesystem>
#include <fstream>
#include <string>

#include "solver/external_routines.h"
#include "solver/library_call_guard.h"
#include "tests/support/temp_folder.h"

namespace zol {
namespace {

const std::string Libraries = std::string(ZOL_BINARY_DIR) + "/tests/userlib/";

bool StillOpen(const std::string& path) {
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
  if (handle) dlclose(handle);
  return handle != nullptr;
}

TEST(LibraryCall, ALibraryThatDoesNotLoadSaysWhy) {
  test::TempFolder folder;
  const std::string broken = folder.Text() + "/broken.dlf";
  std::ofstream(broken) << std::string(2048, 'z');
  const std::string tiny = folder.Text() + "/tiny.dlf";
  std::ofstream(tiny) << "0123456789";
  const std::string lonely = folder.Text() + "/NEEDSGONE.dlf";
  std::filesystem::copy_file(std::string(ZOL_BINARY_DIR) + "/tests/userlib-deps/NEEDSGONE.dlf",
                             lonely);
  const struct {
    std::string path, reason;
  } cases[] = {
      {broken, "invalid ELF header"},
      {tiny, "file too short"},
      {lonely, "libzolgone.so: cannot open shared object file: No such file or directory"},
      {"POLYVAL.dlf", "POLYVAL.dlf: not an absolute path"},
  };
  for (const auto& c : cases) {
    const auto library = OpenRoutineLibrary(c.path);
    EXPECT_FALSE(library->Loaded()) << c.path;
    EXPECT_EQ(library->FailureReason(), c.reason);
  }
}

TEST(LibraryCall, TheLibraryClosesWithItsLastRecord) {
  test::TempFolder folder;
  const std::string path = folder.Text() + "/testprocs.so";
  std::filesystem::copy_file(Libraries + "testprocs.so", path);
  {
    ExternalProcedureRec first, second;
    first.Library = OpenRoutineLibrary(path);
    ASSERT_TRUE(first.Library->Loaded()) << first.Library->FailureReason();
    second.Library = first.Library;
    auto names = reinterpret_cast<ZolNameList*>(first.Library->Symbol("DLPNames"));
    ASSERT_NE(names, nullptr);
    EXPECT_EQ(CallNameList(*first.Library, names, "DLPNames"), "RECT2POLAR,,THROWER,CRASHER");
    first = ExternalProcedureRec();
    EXPECT_TRUE(StillOpen(path));
  }
  EXPECT_FALSE(StillOpen(path));
}

TEST(LibraryCallDeathTest, AFaultInARoutineIsReportedAndEndsTheProgram) {
  const std::string path = Libraries + "testprocs.so";
  EXPECT_DEATH(
      {
        const auto library = OpenRoutineLibrary(path);
        auto crasher = reinterpret_cast<ZolListProcedure*>(library->Symbol("CRASHER"));
        char text[ExternalTextBuffer] = {};
        ParamRec node;
        GuardedLibraryCall("", path, "CRASHER",
                           [&] { crasher(text, CalculateMode, &node, &node); });
      },
      "ZOL stopped: the library " + path + " caused a fault \\(SIGSEGV\\) in CRASHER\\.");
}

// Deep enough to run off the stack; the array keeps each frame real.
volatile bool NeverTrue = false;
int RunOffTheStack(int depth) {
  if (NeverTrue) return 0;
  volatile char frame[512];
  frame[0] = static_cast<char>(depth);
  return RunOffTheStack(depth + 1) + frame[0];
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool Sanitized = true;  // the sanitizer's report ends the process itself
#else
constexpr bool Sanitized = false;
#endif

// Each fault inside a routine names the library and the routine, and the
// process still dies of its own signal; the report runs on its own stack,
// so a routine that overflows the stack is reported too.  A fault outside a
// routine goes to the earlier handler without a word.
TEST(LibraryCallDeathTest, FaultsEndTheProgramWithTheirOwnSignal) {
  const std::string path = Libraries + "testprocs.so";
  struct Case {
    const char* routine;
    int signal;
    void (*fault)();
  };
  const Case cases[] = {
      {"DEEP", SIGSEGV, [] { RunOffTheStack(0); }},
      {"ABORTS", SIGABRT, [] { std::abort(); }},
  };
  for (const Case& c : cases) {
    const std::string said = "ZOL stopped: the library " + path + " caused a fault \\(" +
                             (c.signal == SIGSEGV ? "SIGSEGV" : "SIGABRT") + "\\) in " + c.routine +
                             "\\.";
    auto run = [&] {
      const auto library = OpenRoutineLibrary(path);
      GuardedLibraryCall("", path, c.routine, c.fault);
    };
    if (Sanitized)
      EXPECT_DEATH(run(), said) << c.routine;
    else
      EXPECT_EXIT(run(), testing::KilledBySignal(c.signal), said) << c.routine;
  }
  const std::string crashesAtLoad =
      std::string(ZOL_BINARY_DIR) + "/tests/userlib-deps/CRASHESATLOAD.dlf";
  EXPECT_DEATH(OpenRoutineLibrary(crashesAtLoad),
               "ZOL stopped: the library " + crashesAtLoad +
                   " caused a fault \\(SIGSEGV\\) in its start-up code\\.");
  if (Sanitized) return;
  EXPECT_EXIT(
      {
        const auto library = OpenRoutineLibrary(path);
        GuardedLibraryCall("", path, "QUIET", [] {});
        std::fputs("outside every routine\n", stderr);
        raise(SIGSEGV);
      },
      testing::KilledBySignal(SIGSEGV), "outside every routine\n$");
}

}  // namespace
}  // namespace zol
