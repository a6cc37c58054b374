/*
 * Drives the real Qt message boxes, the error dialog, the file dialog, sound and the clipboard
 * through a QtUserInterface. A modal call does not return until its dialog closes, so a test first
 * hands its checks and clicks to WhenShown, then makes the call, and afterwards compares the
 * answer and what the check stored. Tests that go through ShowAlert or UI() install their local
 * QtUserInterface globally and put the fake one back before it goes out of scope.
 */
#include <gtest/gtest.h>

#include <QTest>

#include <QElapsedTimer>
#include <QFileDialog>
#include <QSoundEffect>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QClipboard>
#include <fstream>
#include <functional>

#include "core/alerts.h"
#include "core/binary_io.h"
#include "core/model.h"
#include "core/qt/alert_dialogs.h"
#include "core/qt/qt_user_interface.h"
#include "core/windows/debug_window.h"
#include "tests/support/fixture.h"
#include "tests/support/qt_application.h"
#include "tests/support/recording_windows.h"
#include "tests/support/temp_folder.h"

namespace zol {
namespace {

class QtAlerts : public ::testing::Test {
 protected:
  // Widgets need an application object, so it has to exist before a test body creates its first
  // dialog.
  void SetUp() override { test::EnsureQtApplication(); }
  // Runs check on the modal dialog once it shows (the alert lets pending
  // events through before it opens, so wait for it).
  static void WhenShown(std::function<void(QWidget*)> check) {
    // On the heap because WhenShown returns before the timer first fires. The check is copied into
    // the handler, but what it captures by reference must live until the modal call returns. Call
    // this before the call that opens the dialog; the timer keeps polling until a modal widget
    // appears.
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, check] {
      if (QWidget* dialog = QApplication::activeModalWidget()) {
        // Stopped before the check runs, so that events handled during the check cannot start it a
        // second time. The timer is still emitting its signal here, hence deleteLater and not
        // delete.
        timer->stop();
        timer->deleteLater();
        check(dialog);
      }
    });
    timer->start();
  }
  // Leaves out buttons that are hidden themselves, whether or not the dialog is on screen. The
  // captions keep their "&" marks.
  static QStringList Captions(QWidget* dialog) {
    QStringList captions;
    for (auto* button : dialog->findChildren<QPushButton*>())
      if (button->isVisibleTo(dialog)) captions << button->text();
    return captions;
  }
  static void Click(QWidget* dialog, const QString& caption) {
    for (auto* button : dialog->findChildren<QPushButton*>()) {
      if (button->text() == caption) {
        button->click();
        // Leaves at once, since the click may have closed the dialog.
        return;
      }
    }
    ADD_FAILURE() << "no button " << caption.toStdString();
  }
};

TEST_F(QtAlerts, MessageBoxShowsTheKindsButtonsAndAnswersTheOnePressed) {
  QtUserInterface ui;
  SetUserInterface(&ui);
  QStringList captions;
  QString title;
  WhenShown([&](QWidget* dialog) {
    captions = Captions(dialog);
    title = dialog->windowTitle();
    Click(dialog, "No");
  });
  // Blocks until the armed click on No; captions and title are filled by the time it returns.
  EXPECT_EQ(ShowAlert("Save the changes?", 8, false), mrNo);
  EXPECT_EQ(captions, (QStringList{"Yes", "No", "Cancel"}));
  EXPECT_EQ(title, "Information");

  WhenShown([&](QWidget* dialog) {
    captions = Captions(dialog);
    Click(dialog, "All");
  });
  EXPECT_EQ(ShowAlert("Replace?", 7, false), mrAll);
  EXPECT_EQ(captions, (QStringList{"Yes", "No", "All"}));

  WhenShown([](QWidget* dialog) { static_cast<QDialog*>(dialog)->reject(); });
  EXPECT_EQ(ShowAlert("Go on?", 2, false), mrCancel);  // Esc
  SetUserInterface(&test::FakeUI());
}

// A letter alone presses the button it starts or marks, as in "File
// Changed" (N is No); a box with captions of its own shows them.
TEST_F(QtAlerts, ALetterPressesItsButtonAndCaptionsMayBeTheCallers) {
  QtUserInterface ui;
  SetUserInterface(&ui);
  // Both upper and lower case are tried, so the match must not depend on Shift.
  const struct {
    char key;
    int answer;
  } keys[] = {{'n', mrNo}, {'Y', mrYes}, {'c', mrCancel}};
  for (const auto& k : keys) {
    SCOPED_TRACE(k.key);
    WhenShown([&](QWidget* dialog) { QTest::keyClick(dialog, k.key); });
    EXPECT_EQ(UI().ShowTitledMessageBox("File Changed", "File x has changed.  Save?",
                                        AlertIcon::Question, ButtonYes | ButtonNo | ButtonCancel),
              k.answer);
  }
  QStringList captions;
  WhenShown([&](QWidget* dialog) {
    captions = Captions(dialog);
    test::SaveScreenshot(*dialog, "save-as-document-question");
    // The t is the letter marked in "Save as &text". That caption sits on ButtonNo, so the answer
    // is mrNo: new captions do not change what a button answers, and Cancel, which has none, keeps
    // its usual text.
    QTest::keyClick(dialog, 't');
  });
  EXPECT_EQ(UI().ShowCaptionedMessageBox(
                "Save", "This model has a plot that a text file cannot hold.", AlertIcon::Question,
                ButtonYes | ButtonNo | ButtonCancel,
                {{ButtonYes, "Save as ZOL &document..."}, {ButtonNo, "Save as &text"}}),
            mrNo);
  EXPECT_EQ(captions, (QStringList{"Save as ZOL &document...", "Save as &text", "Cancel"}));
  SetUserInterface(&test::FakeUI());
}

TEST_F(QtAlerts, HelpButtonOpensTheTopicAndStaysOpen) {
  int topic = 0;
  MessageBoxDialog box("text", AlertIcon::Error, ButtonOK | ButtonHelp, 418,
                       [&](int t) { topic = t; });
  bool stillOpen = false;
  WhenShown([&](QWidget* dialog) {
    Click(dialog, "Help");
    // Read between the two clicks, because the box is closed once Ask returns.
    stillOpen = dialog->isVisible();
    Click(dialog, "OK");
  });
  EXPECT_EQ(box.Ask(), mrOk);
  EXPECT_EQ(topic, 418);
  EXPECT_TRUE(stillOpen);
}

TEST_F(QtAlerts, ErrorDialogHasItsLayoutAndSplitsLines) {
  // This dialog is never run, so its parts are checked with isVisibleTo, which does not need the
  // dialog on screen. The double bar in the text makes one line break, not an empty line.
  TAlert2 dialog("First line||second line", true, false, 0, nullptr);
  EXPECT_EQ(dialog.windowTitle(), "Error");
  EXPECT_EQ(dialog.size(), QSize(571, 123));
  EXPECT_EQ(dialog.OKBtn->geometry(), QRect(78, 73, 94, 27));
  EXPECT_EQ(dialog.HelpBtn->geometry(), QRect(239, 73, 94, 27));
  EXPECT_EQ(dialog.TracebackBtn->geometry(), QRect(399, 73, 94, 27));
  EXPECT_EQ(dialog.TracebackBtn->text(), "Traceback");
  EXPECT_EQ(dialog.AlertMemo->geometry(), QRect(10, 6, 551, 57));
  EXPECT_EQ(dialog.AlertMemo->toPlainText(), "First line\nsecond line");
  EXPECT_FALSE(dialog.HelpBtn->isVisibleTo(&dialog));
  EXPECT_TRUE(dialog.Warnings->isVisibleTo(&dialog));
  EXPECT_EQ(dialog.Warnings->pos(), QPoint(13, 108));
  EXPECT_TRUE(test::SaveScreenshot(dialog, "error_dialog"));

  TAlert2 shown("x", true, true, 12, nullptr);  // warnings shown anyway: no label
  EXPECT_FALSE(shown.Warnings->isVisibleTo(&shown));
  EXPECT_TRUE(shown.HelpBtn->isVisibleTo(&shown));
}

TEST_F(QtAlerts, TracebackAnswersSix) {
  QtUserInterface ui;
  test::RecordingDebugWindow debug;
  // The window that records tracebacks has to be in place before the alert, as the button leads to
  // it; the alert then answers 6.
  SetWindow<DebugWindow>(&debug);
  SetUserInterface(&ui);
  CallStack.resize(2);
  WhenShown([&](QWidget* dialog) { Click(dialog, "Traceback"); });
  EXPECT_EQ(ShowAlert("nested failure", 0, false), 6);
  EXPECT_EQ(debug.tracebacks, 1);
  SetUserInterface(&test::FakeUI());
}

TEST_F(QtAlerts, SoundsStartWithoutWaiting) {
  QtUserInterface ui;
  test::TempFolder folder;
  // A valid wave file: 8-bit mono, 8000 samples a second, 2 s.
  const int samples = 16000;
  ByteWriter wav;
  auto putText = [&](const char* text) {
    for (; *text; ++text) wav.PutByte(*text);
  };
  putText("RIFF");
  // The RIFF size counts what follows it: 4 bytes for WAVE, 24 for the format chunk, 8 for the
  // data header and then the samples, so 36 + 16000.
  wav.PutUInt32(36 + samples);
  putText("WAVEfmt ");
  wav.PutUInt32(16);
  wav.PutInt16(1);  // PCM
  wav.PutInt16(1);  // mono
  wav.PutUInt32(8000);
  // Bytes per second: 8000 samples of one channel and one byte. The next two values are the bytes
  // per sample frame and the bits per sample.
  wav.PutUInt32(8000);
  wav.PutInt16(1);
  wav.PutInt16(8);
  putText("data");
  wav.PutUInt32(samples);
  // 0x80 is the middle of unsigned 8-bit samples, so the file is silent.
  for (int i = 0; i < samples; ++i) wav.PutByte(0x80);
  const std::string file =
      folder.Write("Sounds/2.wav", std::string(wav.Bytes().begin(), wav.Bytes().end()));

  QElapsedTimer timer;
  timer.start();
  EXPECT_TRUE(ui.PlaySoundFile(file));
  // A call that waited for the sound would take at least 2000 ms.
  EXPECT_LT(timer.elapsed(), 1500);  // far less than the sound lasts
  EXPECT_FALSE(ui.PlaySoundFile(folder.Text() + "/Sounds/3.wav"));
  // Let the effect finish and remove itself: an audio thread still running
  // when the test program exits can abort it.
  while (!ui.findChildren<QSoundEffect*>().isEmpty() && timer.elapsed() < 8000) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // processEvents does not carry out deleteLater requests, so they are sent here by hand;
    // without this the effect would stay a child of ui until the 8 s limit.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  EXPECT_TRUE(ui.findChildren<QSoundEffect*>().isEmpty());
}

TEST_F(QtAlerts, ClipboardTakesAndGivesPlainText) {
  QtUserInterface ui;
  ASSERT_TRUE(ui.CopyTextToClipboard("T\t=\t25 C", true));
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "T\t=\t25 C");
  QGuiApplication::clipboard()->setText(QString::fromUtf8("'abc'\r\n2 \u00b0C"));
  // The literal is split because \xb0C would be read as one hex number, C being a hex digit.
  EXPECT_EQ(ui.ClipboardText(),
            "'abc'\r\n2 \xb0"
            "C");  // code page 1252
  QGuiApplication::clipboard()->clear();
  // A cleared clipboard gives no value at all, which differs from empty text.
  EXPECT_EQ(ui.ClipboardText(), std::nullopt);
}

// The open-file request: the filter entry asked for is selected, the chosen
// file is the answer, and Cancel answers nothing.
TEST_F(QtAlerts, FileOpenDialogAnswersTheChosenFileOrNothing) {
  QtUserInterface ui;
  test::TempFolder folder;
  const std::string file = folder.Write("table.lkt");
  // Pairs of description and pattern, separated by bars. The 2 passed below counts from 1 and so
  // selects the lookup files.
  const std::string filter =
      "Text files (.TXT)|*.TXT|ZOL Lookup files (.LKT)|*.LKT|All files(*.*)|*.*";
  WhenShown([&](QWidget* shown) {
    auto* dialog = qobject_cast<QFileDialog*>(shown);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), "Open Lookup File");
    EXPECT_EQ(dialog->selectedNameFilter(), "ZOL Lookup files (.LKT) (*.LKT)");
    EXPECT_TRUE(test::SaveScreenshot(*dialog, "file_open_dialog"));
    dialog->selectFile(QString::fromStdString(file));
    // QFileDialog declares accept as protected, so it is called through the base class; the
    // virtual call still runs the file dialog's own version.
    static_cast<QDialog*>(dialog)->accept();
  });
  EXPECT_EQ(ui.ChooseFileToOpen("Open Lookup File", filter, 2, file), file);

  WhenShown([](QWidget* shown) {
    auto* dialog = qobject_cast<QFileDialog*>(shown);
    // The pattern *.* is turned into *, which in Qt also matches names without a dot.
    EXPECT_EQ(dialog->selectedNameFilter(), "All types (*.*) (*)");
    dialog->reject();
  });
  EXPECT_EQ(ui.ChooseFileToOpen("Open Lookup File",
                                "ZOL Lookup files (*.LKT)|*.LKT|All types (*.*)|*.*", 2, ""),
            std::nullopt);
}

}  // namespace
}  // namespace zol
