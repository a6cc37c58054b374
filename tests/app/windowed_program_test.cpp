#include "app/windowed_program.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "core/folders.h"
#include "tests/support/temp_folder.h"

namespace zol {
namespace {

// The file of the loaded C math library: a shared object that is no
// windowed program.
std::string MathLibraryFile() {
  Dl_info info{};
  double (*cosine)(double) = &::cos;
  return ::dladdr(reinterpret_cast<void*>(cosine), &info) && info.dli_fname ? info.dli_fname : "";
}

// What lies where zol looks for the windowed program.
enum class Module { Missing, NotASharedObject, WithoutTheEntry };

// A windowed program that cannot be opened is named with the loader's reason,
// and zol ends with a failure instead of crashing.
TEST(StartWindowedProgram, ReportsAModuleItCannotRun) {
  struct Case {
    Module module;
    const char* reason;  // part of the loader's own words
  };
  const Case cases[] = {{Module::Missing, "No such file"},
                        {Module::NotASharedObject, "invalid ELF header"},
                        {Module::WithoutTheEntry, WindowedProgramEntry}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    test::TempFolder folder;
    ProgramFileOverride = folder.Write("zol");
    const std::filesystem::path module = folder.Path() / WindowedProgramName;
    if (c.module == Module::NotASharedObject)
      folder.Write(WindowedProgramName, std::string(256, 'x'));
    if (c.module == Module::WithoutTheEntry) {
      ASSERT_FALSE(MathLibraryFile().empty());
      std::filesystem::create_symlink(MathLibraryFile(), module);
    }
    char program[] = "zol";
    char* argv[] = {program, nullptr};
    testing::internal::CaptureStderr();
    EXPECT_EQ(StartWindowedProgram(1, argv), 1);
    const std::string message = testing::internal::GetCapturedStderr();
    EXPECT_NE(message.find("The windowed program " + module.string() + " could not be started: "),
              std::string::npos)
        << message;
    EXPECT_NE(message.find(c.reason), std::string::npos) << message;
  }
}

}  // namespace
}  // namespace zol
