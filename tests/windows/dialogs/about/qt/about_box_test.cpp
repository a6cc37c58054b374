// The About box on screen: its lines, and the wait that keys, the Continue
// button or seven seconds end.
#include "windows/dialogs/about/qt/about_box.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <functional>

#include "tests/support/manual_clock.h"
#include "tests/support/qt_application.h"
#include "windows/dialogs/preferences/qt/preferences_dialog.h"

namespace zol {
namespace {

// Fixed texts let the tests compare the labels literally. preferencesButton is on because the
// timeout test expects SETUPPRFButton not to be hidden.
AboutTexts Texts() {
  AboutTexts texts;
  texts.version = "9.068 (Dec 14 2026)";
  texts.id1 = "ZOL equation solver";
  texts.id2 = "Qt 6.4.2";
  texts.id3 = "/opt/zol/data";
  texts.user = "User: ana";
  texts.os = "Debian GNU/Linux 12 (bookworm) (kernel 6.1.0)";
  texts.newerVersion = "ZOL version 9.1 is now available on the Korvant Software web site.";
  texts.preferencesButton = true;
  return texts;
}

// Runs the wait with input from act once the box stands; whether it ended
// (false: still waiting after the test's own time limit).
bool Wait(TAboutBox& box, const std::function<void()>& act) {
  // Timers of this call only: none fires after it returned.
  QTimer input, limit;
  input.setSingleShot(true);
  limit.setSingleShot(true);
  QObject::connect(&input, &QTimer::timeout, act);
  QObject::connect(&limit, &QTimer::timeout, &box, &QDialog::reject);
  // A zero timeout fires only when an event loop runs, so act is carried out inside WaitEvent and
  // not before it.
  input.start(0);
  // The limit is one real second, while the box's own seven seconds are counted on the manual
  // clock. A rejected box therefore means that nothing in act ended the wait.
  limit.start(1000);
  box.WaitEvent();
  return box.result() == QDialog::Accepted;
}

TEST(AboutBox, ShowsItsLinesAndEndsOnEnterEscOrCButNotCtrlEnter) {
  test::EnsureQtApplication();
  test::UseManualClock(1000);
  {
    TAboutBox box(Texts());
    box.ShowLoading();
    EXPECT_TRUE(box.Loading->isVisible());
    EXPECT_FALSE(box.OKButton->isVisible());
    test::SaveScreenshot(box, "splash");
  }
  for (int key : {int(Qt::Key_Return), int(Qt::Key_Escape), int(Qt::Key_C)}) {
    TAboutBox box(Texts());
    EXPECT_TRUE(Wait(box, [&] { QTest::keyClick(box.OKButton, Qt::Key(key)); })) << key;
  }
  TAboutBox box(Texts());
  // Ctrl+Enter must leave the box waiting, so the expected false comes from the limit timer's
  // reject.
  EXPECT_FALSE(Wait(box, [&] {
    EXPECT_TRUE(box.OKButton->isVisible());
    EXPECT_FALSE(box.Loading->isVisible());
    EXPECT_EQ(box.VersionStr->text(), "9.068 (Dec 14 2026)");
    EXPECT_EQ(box.MemoryStr->text(), "User: ana");
    test::SaveScreenshot(box, "about");
    QTest::keyClick(box.OKButton, Qt::Key_Return, Qt::ControlModifier);
  }));
}

TEST(AboutBox, AClickOnContinueOrSevenSecondsEndTheWait) {
  test::EnsureQtApplication();
  test::UseManualClock(5000);
  {
    TAboutBox box(Texts());
    EXPECT_TRUE(Wait(box, [&] {
      ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
      QTest::mouseClick(box.OKButton, Qt::LeftButton);
    }));
  }
  TAboutBox box(Texts());
  // The clock jumps from 5000 to 12000 at once, and the box has to notice it before the real
  // one-second limit.
  EXPECT_TRUE(Wait(box, [] { test::ManualNow += 7000; }));
  // isHidden tells whether the button itself was hidden; isVisible would also depend on the box,
  // whose wait is over by now.
  EXPECT_FALSE(box.SETUPPRFButton->isHidden());
}

TEST(AboutBox, POpensThePreferencesOnTheirFirstPageAndEndsTheWait) {
  test::EnsureQtApplication();
  test::UseManualClock(0);
  TAboutBox box(Texts());
  QString page;
  bool boxHidden = false;
  // Answers the Preferences dialog once it stands.
  QTimer answer;
  answer.setSingleShot(true);
  QObject::connect(&answer, &QTimer::timeout, [&] {
    auto* dialog = dynamic_cast<TPreferencesDlg*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    page = dialog->Notebook->tabText(dialog->Notebook->currentIndex());
    boxHidden = !box.isVisible();
    dialog->CancelBtnClick();
  });
  EXPECT_TRUE(Wait(box, [&] {
    // Started before the key, so that the answer is already pending when the Preferences dialog
    // takes over the event loop.
    answer.start(50);
    QTest::keyClick(box.OKButton, Qt::Key_P);
  }));
  // page stays empty if the answer did not run, so this also proves that the Preferences dialog
  // was reached.
  EXPECT_EQ(page, "Unit System");
  EXPECT_TRUE(boxHidden);
}

}  // namespace
}  // namespace zol
