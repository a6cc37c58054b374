// Test main: every test starts from the start-up state, with the core's user
// interface routed to a fresh recording fake (see tests/support/fixture.h).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "core/defaults_file.h"
#include "core/folders.h"
#include "core/global_reset.h"
#include "core/settings.h"
#include "tests/support/fixture.h"
#include "tests/support/temp_folder.h"

namespace zol::test {

RecordingUserInterface* CurrentFakeUI = nullptr;

namespace {
class ResetListener : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override {
    delete CurrentFakeUI;
    CurrentFakeUI = new RecordingUserInterface;
    SetUserInterface(CurrentFakeUI);
    ResetAllGlobalState();
  }
  void OnTestEnd(const ::testing::TestInfo&) override {
    SetUserInterface(nullptr);
    delete CurrentFakeUI;
    CurrentFakeUI = nullptr;
  }
};
}  // namespace

}  // namespace zol::test

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // The user's own settings files play no part: start-up reads the factory
  // defaults from a configuration folder of the run.
  zol::test::TempFolder config;
  ::setenv("XDG_CONFIG_HOME", config.Text().c_str(), 1);
  // The automation socket of a windowed start-up is the run's own.
  zol::test::TempFolder runtime;
  std::filesystem::permissions(runtime.Path(), std::filesystem::perms::owner_all);
  ::setenv("XDG_RUNTIME_DIR", runtime.Text().c_str(), 1);
  zol::SetFactoryDefaults();
  zol::WriteDefaultsFile();
  ::testing::UnitTest::GetInstance()->listeners().Append(new zol::test::ResetListener);
  return RUN_ALL_TESTS();
}
