// The "Message from Macro" dialog of MESSAGEDIALOG, its buttons clicked as a
// user would.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDesktopServices>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include "tests/macros/macro_test_support.h"
#include "tests/support/qt_application.h"
#include "windows/dialogs/macro_message/qt/macro_message_dialog.h"

namespace zol {
namespace {

// Waits for the dialog, then hands it to act.
void WhenShown(std::function<void(TMacroMessage&)> act) {
  // The zero timer fires once an event loop runs, so act has to be queued before the macro starts
  // and blocks in its modal dialog. The wait lasts at most 200 tries of 10 ms, about two seconds;
  // if no TMacroMessage becomes modal by then, act is not called and its expectations do not run.
  QTimer::singleShot(0, [act] {
    for (int tries = 0; tries < 200; ++tries) {
      if (auto* dialog = dynamic_cast<TMacroMessage*>(QApplication::activeModalWidget())) {
        act(*dialog);
        return;
      }
      QTest::qWait(10);
    }
  });
}

// Records the addresses the desktop is asked to open.
class OpenedUrls : public QObject {
  Q_OBJECT
 public:
  std::vector<QString> opened;
  // QDesktopServices calls its handler by method name, "open", through the meta-object, which is
  // why this needs Q_INVOKABLE, Q_OBJECT and the moc include at the end.
  Q_INVOKABLE void open(const QUrl& url) { opened.push_back(url.toString()); }
};

TEST(MacroMessageWindow, ButtonsAnswerAndLinksOpen) {
  test::EnsureQtApplication();
  InstallMacroMessageShower();
  test::TempFolder folder;
  for (const int pressed : {1, 2, 3}) {
    WhenShown([pressed](TMacroMessage& dialog) {
      EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Message from Macro"));
      EXPECT_EQ(dialog.Button1->text(), QStringLiteral("Yes"));
      EXPECT_EQ(dialog.Button2->text(), QStringLiteral("No"));
      EXPECT_EQ(dialog.Button3->text(), QStringLiteral("Maybe"));
      // From left to right the buttons stand as 1, 3, 2, that is Yes, Maybe, No, so a button's
      // number is not its position.
      EXPECT_LT(dialog.Button1->x(), dialog.Button3->x());
      EXPECT_LT(dialog.Button3->x(), dialog.Button2->x());
      if (pressed == 1) test::SaveScreenshot(dialog, "macro-message");
      QPushButton* buttons[] = {dialog.Button1, dialog.Button2, dialog.Button3};
      // The answers count from 1 and the array from 0: pressed = 3 clicks buttons[2], "Maybe", and
      // R becomes 3.
      QTest::mouseClick(buttons[pressed - 1], Qt::LeftButton);
    });
    test::RunMacroText(folder,
                       "R = MESSAGEDIALOG [Yes,No,Maybe] 'Go? See https://example.org/help'\n");
    const VariableRec* r = test::MainVariable("R");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->Value, pressed);
  }

  // One caption: one button, in the middle.
  WhenShown([](TMacroMessage& dialog) {
    EXPECT_FALSE(dialog.Button2->isVisible());
    EXPECT_FALSE(dialog.Button3->isVisible());
    // One pixel of slack covers the integer division of an odd width.
    EXPECT_NEAR(dialog.Button1->geometry().center().x(), dialog.width() / 2, 1);
    dialog.Button1->click();
  });
  test::RunMacroText(folder, "MESSAGEDIALOG [Go] 'x'\n");

  // A link in the text opens through the desktop; a program never does.
  OpenedUrls urls;
  QDesktopServices::setUrlHandler("https", &urls, "open");
  QDesktopServices::setUrlHandler("file", &urls, "open");
  const std::string program = folder.Write("run.sh", "#!/bin/sh\n");
  const std::string document = folder.Write("notes.pdf", "%PDF");
  TMacroMessage dialog({"see https://example.org/help", {"OK", "", ""}});
  // The signal is emitted by hand, so this dialog need not be shown.
  emit dialog.aMessage->anchorClicked(QUrl("https://example.org/help"));
  TMacroMessage::RichEditURLClick("file:" + program);
  TMacroMessage::RichEditURLClick("file:" + document);
  // The handlers point at the local urls, so they are removed before it goes out of scope and
  // before the ASSERT below, which may leave the test early.
  QDesktopServices::unsetUrlHandler("https");
  QDesktopServices::unsetUrlHandler("file");
  // Three addresses were requested and two arrive: run.sh is dropped, so notes.pdf is the second.
  ASSERT_EQ(urls.opened.size(), 2u);
  EXPECT_EQ(urls.opened[0], QStringLiteral("https://example.org/help"));
  EXPECT_TRUE(urls.opened[1].endsWith(QStringLiteral("notes.pdf")));
}

}  // namespace
}  // namespace zol

#include "message_dialog_window_test.moc"
