/*
 * Checks that a rejected number is refused with a zero value, a selected text and a beep that is
 * limited in rate, and that a good one is stored silently.
 */
#include <gtest/gtest.h>

#include <QLineEdit>

#include "core/qt/read_real_control.h"
#include "core/settings.h"
#include "core/sounds.h"
#include "core/ticks.h"
#include "tests/support/fixture.h"
#include "tests/support/qt_application.h"

namespace zol {
namespace {

TEST(ReadRealFromControl, RejectedEntrySoundsAndSelectsItsText) {
  test::EnsureQtApplication();
  FormatInfo.Sounds[1] = 1;  // the beep
  // Set back far enough that the first rejection is not silenced by the one-a-second limit.
  LastBeepTime = TickCount() - 5000;
  QLineEdit field;
  Extended value = 7;

  field.setText("0.1");
  EXPECT_TRUE(ReadRealFromControl(&field, 0, 0, 1, value));
  EXPECT_EQ(value, 0.1L);
  EXPECT_TRUE(test::FakeUI().sounds.empty());

  for (const char* rejected : {"0", "-3", "abc"}) {
    field.setText(rejected);
    field.deselect();
    EXPECT_FALSE(ReadRealFromControl(&field, 0, 0, 1, value)) << rejected;
    EXPECT_EQ(value, 0);
    EXPECT_EQ(field.selectedText(), QString(rejected));
  }
  EXPECT_EQ(test::FakeUI().sounds.size(), 1u);  // one beep a second at most
}

}  // namespace
}  // namespace zol
