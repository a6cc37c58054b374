#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>

#include "core/qt/read_real_control.h"
#include "core/settings.h"
#include "core/sounds.h"
#include "core/ticks.h"
#include "tests/support/fixture.h"

namespace zol {
namespace {

// Widgets need a QApplication; another test of this program may have made a
// plain QGuiApplication first, and then the test cannot run.
bool HaveWidgetApplication() {
  static int argc = 1;
  static char name[] = "core_qt_tests";
  static char* argv[] = {name, nullptr};
  if (QCoreApplication::instance() == nullptr) new QApplication(argc, argv);
  return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}

TEST(ReadRealFromControl, RejectedEntrySoundsAndSelectsItsText) {
  if (!HaveWidgetApplication()) GTEST_SKIP() << "a GUI application without widgets exists";
  FormatInfo.Sounds[1] = 1;  // the beep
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
