/*
 * Checks when beeps and numbered sounds reach the user interface, which here is a fake that
 * records each sound's path, with an empty one for a beep. The clock moves only when a test moves
 * it, so the one-second limit on beeps can be checked to the millisecond.
 */
#include <gtest/gtest.h>

#include "core/folders.h"
#include "core/sounds.h"
#include "core/user_interface.h"
#include "tests/support/fixture.h"
#include "tests/support/manual_clock.h"
#include "tests/support/temp_folder.h"

namespace zol {
namespace {

class SoundsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::UseManualClock(100000);
    ProgramFolder = program.Text();
  }
  test::TempFolder program;
};

TEST_F(SoundsTest, BeepSoundsAtMostOnceASecond) {
  auto& sounds = test::FakeUI().sounds;
  Beep();
  test::ManualNow += 300;
  Beep();
  EXPECT_EQ(sounds.size(), 1u);
  test::ManualNow += 1000;  // 1000 ms after the first beep is still too soon
  test::ManualNow -= 300;
  Beep();
  EXPECT_EQ(sounds.size(), 1u);
  // Now 1001 ms after the first beep. The refused beep at 300 ms did not restart the wait.
  test::ManualNow += 1;
  Beep();
  EXPECT_EQ(sounds.size(), 2u);
}

TEST_F(SoundsTest, NumberedSoundsPlayTheirFilesOrBeep) {
  program.Write("Sounds/3.wav");
  auto& sounds = test::FakeUI().sounds;
  // The clock stands still in this test, so the beep for 7 below also shows that playing a file
  // does not start the wait between beeps.
  PlaySoundNumber(3);
  ASSERT_EQ(sounds.size(), 1u);
  EXPECT_EQ(sounds[0], program.Text() + "/Sounds/3.wav");

  sounds.clear();
  // Numbers out of range are dropped without even a beep.
  for (int n : {0, 16, -1}) PlaySoundNumber(n);
  EXPECT_TRUE(sounds.empty());

  PlaySoundNumber(7);  // no such file: one beep
  EXPECT_EQ(sounds, std::vector<std::string>{""});
  PlaySoundNumber(1);  // a beep, but within the second
  EXPECT_EQ(sounds.size(), 1u);
}

TEST_F(SoundsTest, AFileThatCannotPlayBeepsInstead) {
  program.Write("sounds/12.WAV");
  test::FakeUI().soundsPlay = false;
  PlaySoundNumber(12);
  EXPECT_EQ(test::FakeUI().sounds, std::vector<std::string>{""});
}

TEST_F(SoundsTest, WithoutADisplaySoundsWriteNoBellByte) {
  program.Write("Sounds/3.wav");
  SetUserInterface(nullptr);  // the headless interface
  testing::internal::CaptureStderr();
  PlaySoundNumber(3);
  test::ManualNow += 300;
  PlaySoundNumber(3);
  const std::string rung = testing::internal::GetCapturedStderr();
  // The fake goes back in before the check, so code that runs later finds it again.
  SetUserInterface(&test::FakeUI());
  EXPECT_EQ(rung, "");
}

}  // namespace
}  // namespace zol
